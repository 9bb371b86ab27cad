/*
 * Runs a card export from the panel's life cycle. OnShow() picks the folder and creates the
 * exporter, Update() advances it by one step a call, and CancelCallBack() stops a running export
 * or closes the window after the end. ShowProgress() follows each change and rebuilds the bar and
 * texts from the exporter, so the panel keeps no progress of its own.
 */
#include "works/CardExportPanel.h"

#include "dress/CardExport.h"
#include "dress/WorksData.h"
#include "frame/PanelController.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <ctime>

namespace {
// The name is exact to the second, so two calls within one second return the same name.
std::string FolderName() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "Zandoro cards %Y-%m-%d %H%M%S", &tm);
    return buf;
}
} // namespace

CardExportPanel::CardExportPanel() = default;
// Copies only the base part, because the exporter's unique_ptr cannot be copied. Inited() and
// OnShow() fill in the rest.
CardExportPanel::CardExportPanel(const CardExportPanel& o) : PanelBase(o) {}
CardExportPanel::~CardExportPanel() = default;

void CardExportPanel::OnInit() {
    isLoading = false;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    PanelPath = kTemplate;
}

void CardExportPanel::Inited() {
    PanelBase::Inited();
    text = Handle<Text>(Find<Text>("bg/Text"));
    if (GameObject* f = panelObject()->Find("bg/bar/Fill")) fill = Handle<GameObject>(f);
    cancelBtn = Handle<Button>(Find<Button>("bg/cancelBtn"));
    cancelText = Handle<Text>(Find<Text>("bg/cancelBtn/Text"));
    if (Button* b = cancelBtn.Get()) b->onClick.AddListener(this, [this] { CancelCallBack(); });
}

void CardExportPanel::OnShow(const PanelParams&) {
    folder = Device::Current().PicturesFolder() / FolderName();
    exporter = std::make_unique<CardExport>(folder, WorksData::WorkNumbers());
    ShowProgress();
}

void CardExportPanel::Update() {
    if (!exporter || exporter->Finished()) return;
    exporter->Step();
    ShowProgress();
}

void CardExportPanel::CancelCallBack() {
    // While the export runs, a press only cancels it and leaves the window open to show the
    // result.
    if (exporter && !exporter->Finished()) {
        exporter->Cancel();
        ShowProgress();
        return;
    }
    PanelController::Instance().Close("CardExportPanel");
}

void CardExportPanel::ShowProgress() {
    if (!exporter) return;
    // The bar grows through its right anchor: a progress of 0.25 ends it at a quarter of its
    // parent's width.
    if (GameObject* f = fill.Get()) f->transform().anchorMax = {exporter->Progress(), 1};
    // With one card written and two failures the text reads "Done: 1 card in", the folder's last
    // path part and "(2 failed)".
    const int written = static_cast<int>(exporter->Written().size());
    std::string line;
    if (!exporter->Finished())
        line = "Exporting work " + std::to_string(exporter->Done() + 1) + " of " +
               std::to_string(exporter->Total());
    else if (exporter->Total() == 0)
        line = "There are no works to export yet.";
    else
        line =
            std::string(exporter->Cancelled() ? "Stopped: " : "Done: ") + std::to_string(written) +
            (written == 1 ? " card" : " cards") + " in " + folder.filename().string() +
            (exporter->Failures().empty() ? ""
                                          : " (" + std::to_string(exporter->Failures().size()) + " failed)");
    if (Text* t = text.Get()) t->text = line;
    if (Text* t = cancelText.Get()) t->text = exporter->Finished() ? "Close" : "Cancel";
}
