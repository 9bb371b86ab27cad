#include "uikit/StartPanel.h"

#include "frame/AssetPath.h"
#include "frame/LanguageText.h"
#include "frame/PanelController.h"
#include "frame/Screen.h"
#include "frame/UIEventListener.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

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
        Handle<GameObject> t(text);
        pulse_ = DOTween::To([t] { return t ? t->transform().localScale : Vector2::One(); },
                             [t](Vector2 v) {
                                 if (auto* g = t.Get()) g->transform().localScale = v;
                             },
                             Vector2{1.5f, 1.5f}, 0.9f)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetTarget(text);
    }
    if (GameObject* image = root->Find("bg/Image")) {
        const float k = Screen::height() / 1920.0f;
        image->transform().localScale = {k, k};
    }
}

void StartPanel::StartGame() {
    auto& pc = PanelController::Instance();
    pc.Close<StartPanel>();
    try {
        pc.Open("DressPanel");
    } catch (const PanelError& e) {
        Log::Error(std::string("StartPanel: ") + e.what());
    }
}
