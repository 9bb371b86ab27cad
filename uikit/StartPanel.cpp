/*
 * Sets up the title panel, connects its template's elements and brings in the dress panel on a
 * tap. Inited() looks up each element by its path and skips those it does not find, so a reduced
 * template still opens. The background's click handler leads to StartGame(), which leaves both the
 * opening and the closing to PanelController.
 */
#include "uikit/StartPanel.h"

#include "frame/AssetPath.h"
#include "frame/GardenTools.h"
#include "frame/LanguageText.h"
#include "frame/PanelController.h"
#include "frame/Screen.h"
#include "frame/UIEventListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/TweenShortcuts.h"

void StartPanel::OnInit() {
    isLoading = false;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    PanelPath = AssetPath::StartPanel;
}

void StartPanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    if (GameObject* b = root->Find("bg")) {
        bg = Handle<Image>(b->GetComponent<Image>());
        UIEventListener::Get(b)->onClick.AddListener([this](GameObject*) { StartGame(); });
    }
    if (GameObject* text = root->Find("StartBtn/StartText")) {
        LanguageText::Attach(text, 10101);
        pulse_ = DOScale(text->transform(), 1.5f, 0.9f).SetLoops(-1, LoopType::Yoyo).SetTarget(text);
    }
    if (GameObject* image = root->Find("bg/Image")) {
        // The art scales with the screen height relative to 1920: a height of 2400 gives 1.25, a
        // height of 960 gives 0.5.
        const float k = Screen::height() / 1920.0f;
        image->transform().localScale = {k, k};
    }
}

void StartPanel::StartGame() {
    // The start screen goes only once the dress panel is up; if that fails it stays, so the window is
    // never left empty, and the user is told.
    PanelController::Instance().Replace(PanelName(), PanelType::Named("DressPanel"), {},
                                        [](const std::string&) {
                                            GardenTools::Instance().ShowToastTip(
                                                ToastType::Text, std::string("Sorry, this cannot open yet."));
                                        });
}
