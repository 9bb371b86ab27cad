#pragma once
// Test helpers of the dress screen's functions: the dress sandbox on a headless test host, with the
// live avatar drawn in a scaled canvas, the colour panel and function-button templates, and the stand-ins
// for what the dress panel does on the colour panel's events.
#include "dress/BodyItem.h"
#include "dress/ColorPanel.h"
#include "dress/DressData.h"
#include "dress/DressModule.h"
#include "dress/DressTestSupport.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

#include <memory>
#include <string>
#include <vector>

// The function buttons as the dress screen carries them, for tests that do not build the whole screen.
inline const char* kMiddleFunctionFixture = R"({"name": "MiddleFunction",
  "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-100, 300], "sizeDelta": [160, 720]},
  "components": [{"type": "MiddleFunction"}],
  "children": [
    {"name": "colorBtn", "rect": {"anchoredPosition": [0, 270], "sizeDelta": [140, 140]},
     "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "bg", "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "randomBtn", "rect": {"anchoredPosition": [0, 90], "sizeDelta": [140, 140]},
     "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "ad", "components": [{"type": "Image", "raycastTarget": false}]},
                  {"name": "bg", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
    {"name": "saveBtn", "rect": {"anchoredPosition": [0, -90], "sizeDelta": [140, 140]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "photoBtn", "rect": {"anchoredPosition": [0, -270], "sizeDelta": [140, 140]},
     "components": [{"type": "Image"}, {"type": "Button"}]}]})";

struct DressStage : DressSandbox {
    TestHost host{1080, 1920};
    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    std::unique_ptr<ColorPanel> colorPanel;

    // `colors`: the colour table's labels in order (the sandbox has one white swatch).
    explicit DressStage(const std::vector<FixtureRow>& rows = DefaultRows(),
                        const std::vector<std::string>& colors = {"FFFFFF", "FF0000", "00FF00", "0000FF"})
        : DressSandbox(rows) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < colors.size(); ++i)
            lines.push_back("{\"ID\":" + std::to_string(i + 1) + ",\"rowId\":" + std::to_string(i + 1) +
                            ",\"type\":0,\"colorLabel\":\"" + colors[i] + "\"}");
        WriteResource("Table/total_color.txt", TableText(lines));
        for (const char* name : {"ColorPanel", "ColorItem"})
            WriteResource(std::string("Prefabs/Dress/") + name + ".json",
                          ReadShipped(std::string("Resources/Prefabs/Dress/") + name + ".json"));
        WriteResource("Prefabs/Test/MiddleFunction.json", kMiddleFunctionFixture);
        RegisterDressModule();
        EventCenter::Clear();
        DressData::SetInstance(nullptr);
        DressData& dd = DressData::Instance();
        dd.Init();
        dd.SeedRandom(7);
        dd.SetInitialBodyData(true);
        dd.InitDressRoleColor();

        canvas = host.scene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        view = Instantiate(Resources::LoadTemplate("Prefabs/Dress/BodyItem"), canvas);
        view->transform().anchoredPosition = {0, 300};
        view->transform().localScale = {0.8f, 0.8f};
        dd.DressBodyItem = std::make_shared<BodyItem>(view);
        dd.DressBodyItem->UpdateBodyData(*dd.DressBodyDataDic);
        host.Frame();
    }

    BodyItem& body() { return *DressData::Instance().DressBodyItem; }

    // The colour panel at the bottom of the screen, opened and closed on its events as the dress panel
    // does it.
    void BuildColorPanel() {
        GameObject* instance = Instantiate(Resources::LoadTemplate("Prefabs/Dress/ColorPanel"), canvas);
        colorPanel = std::make_unique<ColorPanel>(instance);
        EventCenter::AddListener(EventType::OpenColorPanel, CallBack<>(instance, "open", [this] {
                                     colorPanel->InitType();
                                     DressData::Instance().UpdateColorItemSelect();
                                 }));
        EventCenter::AddListener(EventType::CloseColorPanel,
                                 CallBack<>(instance, "close", [this] { colorPanel->Hide(); }));
        host.Frame();
    }

    GameObject* BuildMiddleFunction() {
        GameObject* m = Instantiate(Resources::LoadTemplate("Prefabs/Test/MiddleFunction"), canvas);
        host.Frame();
        return m;
    }

    // What a category tab does when it is opened.
    void OpenCategory(BigEquipType t) {
        DressData::Instance().currentOpenGroup = t;
        EventCenter::Broadcast(EventType::UpdateDressGroup, t);
        EventCenter::Broadcast(EventType::UpdateDressColorBtn);
        host.Frame();
    }

    // What a grid item does when it puts a part on (-1: the remove item).
    void PutOn(BigEquipType t, int id) {
        DressData& dd = DressData::Instance();
        (*dd.DressBodyDataDic)[t] = id;
        body().isRandom = true;
        dd.DressColorDataDic[t].clear();
        body().UpdateBodyDataForDress(t, id);
        EventCenter::Broadcast(EventType::UpdateDressColorBtn);
        host.Frame();
    }

    // The path of an object under the canvas, for taps.
    static std::string PathOf(GameObject* o) {
        std::string path = o->name;
        for (GameObject* p = o->parent(); p; p = p->parent())
            path = p->name + "/" + path;
        return path;
    }
};
