#pragma once
// The one-time rating request: five stars and a close button. One to three stars close it. Four or
// five stars light up to the one pressed, report the rating ("wuz_praise"), grant the rating reward at
// once (the parts listed in the global row "praiseandreward" are recorded as new and unlocked and
// stored before anything else can happen: the user may close the panel or leave for the store page
// right away), open the store page, and half a second later replace the panel by the reward panel with
// those parts. Showing the panel clears the rating flag, so it comes after the first save only.
#include "frame/PanelBase.h"

#include <vector>

class Button;

class PraiseRewardPanel : public PanelBase {
public:
    static constexpr float ThanksDelay = 0.5f;
    ZD_COMPONENT_CLONE(PraiseRewardPanel)

    Handle<GameObject> star1, star2, star3, star4, star5;
    Handle<GameObject> closeBtn;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelParams& para) override;

    void OnStarGoGoogleShop(GameObject* obj);
    // Closes this panel and opens the reward panel with the granted parts.
    void GoodRewardCallBack();
    void OnCloseCallBack();

    // Records the listed parts as new and unlocked and stores them; returns them. A piece that is not a
    // number, or a part the catalogue does not know, is skipped and logged; the others are granted.
    static std::vector<int> GrantRatingReward();

private:
    std::vector<int> granted_;
    bool rated_ = false;
};
