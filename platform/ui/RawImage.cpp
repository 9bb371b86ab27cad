/*
 * Turns the part of a texture chosen by uvRect into a single draw quad; TexelRect converts it to
 * whole texels, and FillDrawList uses that result to decide whether there is anything to draw.
 */
#include "platform/ui/RawImage.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

void RawImage::SetNativeSize() {
    if (!texture) return;
    auto& rt = transform();
    // With both anchors at one point, sizeDelta is the full size and not a difference from the
    // parent's size.
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = {std::round(texture->Width() * uvRect.width),
                    std::round(texture->Height() * uvRect.height)};
}

Rect RawImage::TexelRect() const {
    if (!texture) return {};
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    // Each edge is clamped, not the width: x 0.75 with width 0.5 ends at 1 and shows 0.25 of the
    // texture.
    const float u0 = std::clamp(uvRect.x, 0.0f, 1.0f), u1 = std::clamp(uvRect.x + uvRect.width, 0.0f, 1.0f);
    const float v0 = std::clamp(uvRect.y, 0.0f, 1.0f), v1 = std::clamp(uvRect.y + uvRect.height, 0.0f, 1.0f);
    // uvRect runs bottom-up, texel rows top-down.
    return {std::round(u0 * tw), std::round((1 - v1) * th), std::round((u1 - u0) * tw),
            std::round((v1 - v0) * th)};
}

void RawImage::FillDrawList(DrawList& out, TextRaster*) const {
    out.Clear();
    const Rect texels = TexelRect();
    if (texture && (texels.width <= 0 || texels.height <= 0)) return;
    DrawQuad& q = out.Add();
    q.local = transform().resolvedRect;
    q.color = DrawColor();
    if (!texture) return;
    q.source = DrawQuad::Source::Texture;
    q.texture = texture;
    q.material = material;
    q.texels = texels;
    q.picture = q.local;
    q.pictureTexels = texels;
}
