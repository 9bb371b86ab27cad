#pragma once
// The thanks for granted parts: one large icon for a single part, or a scrolling row of tiles for
// several, over a burst; a single prize pops in. Opened with one argument, the list of part ids; every listed
// part that the catalogue knows is recorded as unlocked (again, harmlessly, when already granted), and
// an id it does not know is skipped and logged. The close button refreshes the dress grid's marks.
#include "frame/PanelBase.h"
#include "platform/time/Tween.h"

#include <vector>

class Image;
class RectTransform;
class ScrollRect;
class Template;

class RewardPanel : public PanelBase {
public:
    static constexpr float SeveralWidth = 977, SeveralHeight = 760;
    ZD_COMPONENT_CLONE(RewardPanel)

    Handle<RectTransform> bg;
    Handle<GameObject> closeBtn;
    Handle<GameObject> IconBan;
    std::shared_ptr<const Template> rewardItem;
    Handle<Image> spr;
    Handle<ScrollRect> ItemScroll;
    std::vector<int> arr;

    void OnInit() override;
    void Inited() override;
    // para[0]: std::vector<int>, the part ids.
    void OnShow(const PanelParams& para) override;
    void CloseCallBack();

    // The tiles built for the last list (the scroll view's content children).
    int TileCount() const;

private:
    void Build();
    Tween pop_;
};
