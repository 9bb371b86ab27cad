#pragma once
// Test helpers of the dress screen: the dress sandbox (a small catalogue, pictures as empty boxes) with a
// headless host at 540 x 960 (the 1080 x 1920 layout at half size; frames 0.05 s apart), the panel layers
// under a scaled canvas as the first scene has them, the shipped screen templates, and the dress panel opened
// and shown the way the start screen opens it. Taps go through the host like a user's, by path below the
// panel ("TypeScroll/Viewport/Content").
#include "dress/DressItem.h"
#include "dress/DressItemPool.h"
#include "dress/DressPanel.h"
#include "dress/DressTestSupport.h"
#include "dress/TypeItem.h"
#include "frame/PanelController.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <vector>

struct DressScreen {
    static constexpr const char* kPanelPath = "CanvasRoot/Canvas/DressPanel";

    DressSandbox box;
    TestHost host;
    DressPanel* panel = nullptr;

    explicit DressScreen(const std::vector<FixtureRow>& rows = DefaultRows(),
                         const std::string& initial = "220101#220201#220301#220401#220102")
        : box(rows, initial), host(540, 960, 0.05) {
        for (const char* name : {"DressPanel", "Public/LoadingPanel", "Dress/TypeItem", "Dress/DressItem",
                                 "Dress/DressItemScroll", "Dress/ColorPanel", "Dress/ColorItem"}) {
            const std::string file = std::string("Resources/Prefabs/") + name + ".json";
            const std::string text = DressSandbox::ReadShipped(file);
            if (!text.empty()) box.WriteResource(std::string("Prefabs/") + name + ".json", text);
        }
        BuildPanelStage(host.scene());
        GameObject* root = host.Find("CanvasRoot");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
        for (const auto& layer : root->Children())
            layer->transform().SetStretch();
    }

    // Replaces the swatch table (colour labels in order) and reloads the catalogue; before Open.
    void SetColours(const std::vector<std::string>& labels) {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < labels.size(); ++i)
            rows.push_back("{\"ID\":" + std::to_string(i + 1) + ",\"rowId\":" + std::to_string(i + 1) +
                           ",\"type\":0,\"colorLabel\":\"" + labels[i] + "\"}");
        box.WriteResource("Table/total_color.txt", TableText(rows));
        DressData::SetInstance(nullptr);
        DressData::Instance().Init();
        DressData::Instance().SeedRandom(7);
    }

    // Opens the panel through the manager (with its loading screen) and lets it build and show.
    DressPanel* Open() {
        PanelController::Instance().Open<DressPanel>();
        host.Wait(1.5);
        panel = PanelController::Instance().Get<DressPanel>();
        return panel;
    }

    static std::string Path(const std::string& below) { return std::string(kPanelPath) + "/" + below; }
    GameObject* Find(const std::string& below) const { return host.Find(Path(below)); }
    bool Tap(const std::string& below) {
        std::string error;
        const bool ok = host.Tap(Path(below), &error);
        host.Frames(2);
        return ok;
    }

    // The tab of a category, and a tap on it.
    TypeItem* Tab(BigEquipType t) const {
        for (const auto& h : panel->Tabs())
            if (TypeItem* tab = h.Get(); tab && tab->bigEquipType == t) return tab;
        return nullptr;
    }
    // Taps a tab, the tab row scrolled first when the tab lies beyond the screen's edge (as a finger
    // would drag it); false when the tab could not be tapped.
    bool TapTab(BigEquipType t) {
        TypeItem* tab = Tab(t);
        if (!tab) return false;
        const float x = host.CenterOf(*tab->gameObject()).x;
        if (x < 0 || x > host.host().ScreenSize().x) {
            if (auto* row = Find("TypeScroll")->GetComponent<ScrollRect>())
                row->SetHorizontalNormalizedPosition((static_cast<float>(t) - 1) / 15.0f);
            host.Frames(2);
        }
        const auto before = DressData::Instance().currentOpenGroup;
        if (!host.Tap(*tab->gameObject())) return false;
        host.Frames(4);
        return before == t || DressData::Instance().currentOpenGroup == t;
    }
    // The grid's items in grid order.
    std::vector<DressItem*> Items() const {
        std::vector<DressItem*> out;
        for (const auto& h : DressData::Instance().TargetDressList)
            if (auto* item = dynamic_cast<DressItem*>(h.Get())) out.push_back(item);
        return out;
    }
    DressItem* Item(int dressid) const {
        for (DressItem* item : Items())
            if (!item->colorData && item->dressid == dressid) return item;
        return nullptr;
    }
    // Taps the item's own click area (its "clickBtn"), as a finger on the item does.
    bool TapItem(DressItem& item, const char* part = "clickBtn") {
        GameObject* target = item.gameObject()->Find(part);
        return target && host.Tap(*target) && (host.Frames(2), true);
    }
    int Worn(BigEquipType t) const { return DressData::Instance().DressBodyDataDic->at(t); }
};
