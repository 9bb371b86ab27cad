/*
 * Sets up the loading screen: OnInit chooses its layer, template and cache type, and Inited starts
 * the bar and scales the background.
 */
#include "frame/LoadingPanel.h"

#include "frame/AssetsPath.h"
#include "frame/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/TweenShortcuts.h"

void LoadingPanel::OnInit() {
    panelOrder = PanelOrder::CanvasTips;
    PanelPath = AssetsPath::LoadingPanel;
    cacheType = CacheType::RealTime;
}

void LoadingPanel::Inited() {
    PanelBase::Inited();
    if (auto* fill = Find<Image>("Slider/fill")) DOFillAmount(fill, 1.0f, 1.0f);
    if (GameObject* root = panelObject())
        if (GameObject* bg = root->Find("bg/Image")) {
            // Scales with the screen height: 1920 gives 1, 2400 gives 1.25.
            const float k = Screen::height() / 1920.0f;
            bg->transform().localScale = {k, k};
        }
}
