#pragma once
// One tile of the reward panel's row: shows the part's picture at its native size in the child image
// "spr". It keeps nothing once built.
class DressUpJsonObject;
class GameObject;

class RewardItem {
public:
    RewardItem(GameObject& tile, int id, const DressUpJsonObject& row);
};
