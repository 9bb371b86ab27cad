#include "frame/LoadingPanel.h"

#include "frame/AssetsPath.h"
#include "frame/Screen.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"

void LoadingPanel::OnInit() {
    panelOrder = PanelOrder::CanvasTips;
    PanelPath = AssetsPath::LoadingPanel;
    cacheType = CacheType::RealTime;
}

void LoadingPanel::Inited() {
    PanelBase::Inited();
    if (auto* fill = Find<Image>("Slider/fill")) {
        Handle<Image> img(fill);
        DOTween::To([img] { return img ? img->fillAmount : 1.0f; },
                    [img](float v) {
                        if (auto* i = img.Get()) i->fillAmount = v;
                    },
                    1.0f, 1.0f)
            .SetTarget(fill);
    }
    if (GameObject* root = panelObject())
        if (GameObject* bg = root->Find("bg/Image")) {
            const float k = Screen::height() / 1920.0f;
            bg->transform().localScale = {k, k};
        }
}
