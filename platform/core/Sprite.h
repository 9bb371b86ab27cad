#pragma once
// A named picture: a rectangle of a shared texture, with the untrimmed size the artist drew it at and
// where the (cropped) rectangle sits inside that box, so "native size" shows the picture as drawn.
#include "platform/core/Math.h"
#include "platform/core/Texture2D.h"

#include <memory>
#include <string>

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    // The pixels of the picture inside the texture (texel units, origin top-left).
    Rect textureRect;
    // The untrimmed box (W x H) and the top-left corner of textureRect inside it (X, Y; origin top-left).
    Vector2 size;
    Vector2 trimOffset;

    // A sprite showing a whole texture, untrimmed.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, std::string name = {});
};
