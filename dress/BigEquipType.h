#pragma once
// The part categories of the avatar. Only Body to Background are keys of any map; Anim is never used.
#include "frame/EnumName.h"

ZD_ENUM(BigEquipType, int, Anim = 0, Body = 1, Ears = 2, Eyes = 3, Bangs = 4, Backhair = 5, Mouth = 6,
        Eyebrows = 7, Tattoo = 8, Picture = 9, Faceacc = 10, Headacc = 11, Clothes = 12, Hands = 13,
        Wings = 14, Dialog = 15, Background = 16)

// The categories that are used as keys, in their numeric order.
inline constexpr int kFirstBigEquipType = 1;
inline constexpr int kLastBigEquipType = 16;
