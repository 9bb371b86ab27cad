#pragma once
// A sprite drawn in the rectangle, tinted by the colour. Filled images show part of the sprite:
// fillAmount 0..1 of it, cut horizontally, vertically or radially from fillOrigin.
#include "platform/core/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
    // Radial360 0 = bottom, 1 = right, 2 = top, 3 = left; Radial90/180 the corner or edge in that order.
    enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };

    ZD_COMPONENT_CLONE(Image)

    // nullptr draws a plain rectangle of the colour.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Read it through FillAmount(): values outside 0..1 are clamped when drawn.
    float fillAmount = 1;
    // Keeps the sprite's proportions inside the rectangle (letterboxed, centred).
    bool preserveAspect = false;
    // Taps on see-through parts pass to what lies beneath: a point hits the image only where the
    // sprite's alpha there (0..1) is at least this. 0 hit-tests the whole rectangle; the cropped-away
    // margin of a trimmed sprite, the letterbox of preserveAspect and the unfilled part of a filled image
    // count as transparent. An image without a sprite is opaque.
    float alphaHitTestMinimumThreshold = 0;

    float FillAmount() const { return fillAmount < 0 ? 0 : fillAmount > 1 ? 1 : fillAmount; }
    // Sizes the rectangle to the sprite's untrimmed size (the anchors are joined at anchorMin).
    void SetNativeSize();
    // Whether a point, in the rectangle's local units (as RectTransform::resolvedRect, y up), is on the
    // picture as alphaHitTestMinimumThreshold asks. The event system asks only for points inside the
    // rectangle.
    bool IsRaycastLocationValid(Vector2 localPoint) const;

    // What the image draws: one quad of the picture where PictureRect puts it (a plain rectangle of
    // the colour without a sprite), cut to its share when filled (a clipped part of the picture for a
    // horizontal or vertical fill, a fan for a radial one); nothing when the fill is empty.
    void FillDrawList(DrawList& out, TextRaster* raster) const override;

    // What the settings mean for drawing, used by FillDrawList (and so by the hit test, which reads the
    // same quads):
    // Where the cropped pixels of `shown` (the sprite, or a stand-in) lie inside `rect` (local, y up):
    // its untrimmed box mapped onto the rectangle (letterboxed and centred with preserveAspect), the
    // cropped part at its trim offset. Zero-sized when the box or the rectangle is empty.
    Rect PictureRect(const Sprite& shown, const Rect& rect) const;
    // A radial fill of the picture rectangle `dst`: the fan from `centre` sweeping `sweep` degrees
    // (negative: clockwise) from the direction `start` (degrees counter-clockwise from +x).
    struct RadialSweep {
        Vector2 centre;
        float start = 0, sweep = 0;
    };
    RadialSweep Radial(const Rect& dst) const;
    // The part of the picture (local rectangle `dst`, texels `src` in whole numbers) a horizontal or
    // vertical fill shows: whole texels are cut, the rectangle in proportion. Other fill methods leave
    // both as they are.
    void LinearFillPart(Rect& dst, Rect& src) const;

    float preferredWidth(const TextMeasurer&) const override { return sprite ? sprite->size.x : 0; }
    float preferredHeight(const TextMeasurer&) const override { return sprite ? sprite->size.y : 0; }
};
