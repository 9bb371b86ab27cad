#pragma once
// A whole texture (not a sprite of a group) drawn in the rectangle; uvRect picks the part shown, in
// 0..1 texture coordinates with (0,0) the bottom-left.
#include "platform/core/Texture2D.h"
#include "platform/ui/Graphic.h"

#include <memory>

class RawImage : public Graphic {
public:
    ZD_COMPONENT_CLONE(RawImage)

    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rectangle to the shown part of the texture, in texels.
    void SetNativeSize();
    // The texels uvRect shows (whole numbers, origin top-left), uvRect clamped to the texture; empty
    // without a texture.
    Rect TexelRect() const;
    // One quad of TexelRect() over the whole rectangle (a plain rectangle of the colour without a
    // texture; nothing when uvRect shows no texel).
    void FillDrawList(DrawList& out, TextRaster* raster) const override;

    float preferredWidth(const TextMeasurer&) const override {
        return texture ? texture->Width() * uvRect.width : 0;
    }
    float preferredHeight(const TextMeasurer&) const override {
        return texture ? texture->Height() * uvRect.height : 0;
    }
};
