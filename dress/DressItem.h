#pragma once
// One item of the dress grid: a part of the open category (its icon, a video mark while locked, a new
// mark) or, on the Body tab, a body colour swatch. Items are toggles in the grid's toggle group; the
// chosen one shows the checked frame. Views are recycled by DressItemPool and re-initialised in place.
//
// A locked part never goes on without its reward: a tap on a locked item, wherever the template lets
// it land, asks for the rewarded video instead. The reward unlocks the part that was asked for (the id
// taken when the video was requested, whatever row the recycled view shows by then), stores the unlock
// at once and only then puts the part on and opens the reward panel.
#include "dress/BigEquipType.h"
#include "dress/DressItemBase.h"
#include "dress/DressModel.h"

class ColorJsonObject;
class DressUpJsonObject;
class GameObject;
class Image;
class Toggle;
class ToggleGroup;

class DressItem : public DressItemBase {
public:
    ZD_COMPONENT_CLONE(DressItem)

    Handle<Image> spr;
    Handle<Image> bg;
    Handle<Image> adsp;
    Handle<GameObject> newsp;
    Handle<Image> checkmark;
    Handle<GameObject> ad;
    Handle<GameObject> clickBtn;
    Handle<Toggle> toggle;
    int index = 0;
    int dressid = 0;
    DressUpJsonObject* data = nullptr;
    const ColorJsonObject* colorData = nullptr;
    DressModel type = DressModel::NoName;

    // Shows the part `dressid` (or, with `colorData`, the body swatch at position `dressid`) at `index`.
    void InitItem(int dressid, int index, const ColorJsonObject* colorData);
    void InitData();
    // Once per view: the frame pictures, the toggle group and the click handlers.
    void InitDefaultSpr(ToggleGroup* toggleGroup);
    void InitIcon();
    void InitADType();
    void InitBodyColor();
    void VideoCallBack();
    void ClickCallBack();
    void OnDeleteCallBack();
    void UpdateBodyData(BigEquipType bidID, int dressID);
    void OnSelect() override;
    void Clean();
    // The checked frame follows the toggle, whoever switched it.
    void LateUpdate() override;

    // A part that is neither free nor unlocked (never a swatch; nothing is locked with unlock-all).
    bool IsLocked() const;
    // Puts the unlocked part on the avatar as a tap on its item would, whether or not an item of the
    // grid shows it now, and refreshes the items that show it.
    static void WearUnlocked(BigEquipType bidID, int dressID);
};
