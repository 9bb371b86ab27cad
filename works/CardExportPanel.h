#pragma once
// Exporting every work as a character card, from the gallery: a window with a progress bar that exports
// one work a frame (CardExport) into a new folder of the pictures folder ("Zandoro cards <UTC time>"),
// never over a file. "Cancel" stops before the next work (the cards written stay) and becomes "Close"
// once the export has ended; the text says how many cards were written and where.
#include "frame/PanelBase.h"

#include <filesystem>
#include <memory>

class Button;
class CardExport;
class GameObject;
class Text;

class CardExportPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(CardExportPanel)
    CardExportPanel();
    CardExportPanel(const CardExportPanel& o);
    ~CardExportPanel() override;

    static constexpr const char* kTemplate = "Prefabs/Works/CardExportPanel";

    Handle<Text> text;
    Handle<GameObject> fill; // the bar's filled part, stretched to the progress
    Handle<Button> cancelBtn;
    Handle<Text> cancelText;
    std::unique_ptr<CardExport> exporter;
    std::filesystem::path folder;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelParams& para) override;
    void Update() override;

    void CancelCallBack();

private:
    void ShowProgress();
};
