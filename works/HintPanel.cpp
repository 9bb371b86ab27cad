/*
 * Runs a confirmation dialog whose meaning is set at opening: OnShow reads the function and the
 * work number from untyped parameters, and YesCallBack acts on them later. An opening with wrong
 * types, or without the number, falls back to DressPanel, under which "yes" only closes.
 */
#include "works/HintPanel.h"

#include "dress/DressData.h"
#include "dress/WorksData.h"
#include "frame/AssetPath.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void HintPanel::OnInit() {
    isLoading = false;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    PanelPath = AssetPath::HintPanel;
}

void HintPanel::Inited() {
    PanelBase::Inited();
    text = Handle<Text>(Find<Text>("bg/Text"));
    yesBtn = Handle<Button>(Find<Button>("bg/yesBtn"));
    closeBtn = Handle<Button>(Find<Button>("bg/closeBtn"));
    if (Button* b = yesBtn.Get()) b->onClick.AddListener(this, [this] { YesCallBack(); });
    if (Button* b = closeBtn.Get()) b->onClick.AddListener(this, [this] { CloseCallBack(); });
    // The template's second way out, beside "yes", so keeping the work is as easy as deleting it.
    if (Button* keep = Find<Button>("bg/keepBtn"))
        keep->onClick.AddListener(this, [this] { CloseCallBack(); });
}

void HintPanel::OnShow(const PanelParams& para) {
    try {
        // any_cast needs the exact type. An empty list leaves the function as it was.
        if (!para.empty()) functionNmae = std::any_cast<FunctionNmaeType>(para[0]);
        if (functionNmae == FunctionNmaeType::DelRole) {
            if (para.size() < 2) {
                // Without a number "yes" must not delete anything.
                Log::Error("HintPanel: DelRole without a work number");
                functionNmae = FunctionNmaeType::DressPanel;
            } else {
                // A number of another type throws here after DelRole has been stored, so the catch
                // has to set the function back.
                roleID = std::any_cast<int>(para[1]);
            }
        }
    } catch (const std::bad_any_cast&) {
        Log::Error("HintPanel: opened with arguments of the wrong type; it confirms nothing");
        functionNmae = FunctionNmaeType::DressPanel;
    }
}

void HintPanel::YesCallBack() {
    auto& panels = PanelController::Instance();
    if (functionNmae == FunctionNmaeType::DelRole) {
        const std::string file = LocalDataManager::fomatUrl(WorksData::WorkPath(roleID));
        if (!LocalDataManager::Instance().Store().DeleteFile(file))
            Log::Error("HintPanel: " + file + " could not be deleted");
        DressData& dress = DressData::Instance();
        // Editing ends only for the same number: while work 7 is edited, deleting 5 leaves isEdit
        // on and deleting 7 clears it.
        if (dress.isEdit && dress.MyAvararDressData.roleID == roleID) dress.isEdit = false;
        EventCenter::Broadcast(EventType::UpdateWorksAllItem);
        // From here on only the local controller reference is used, so nothing depends on this
        // panel outliving its own closing.
        panels.Close("HintPanel");
        panels.Close("EditWindows");
        return;
    }
    panels.Close("HintPanel");
}

void HintPanel::CloseCallBack() {
    PanelController::Instance().Close("HintPanel");
}
