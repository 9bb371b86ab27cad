#pragma once
// A saved position: the speech bubble's local position inside the avatar view.
struct AvatarVec2 {
    float x = 0;
    float y = 0;
};
