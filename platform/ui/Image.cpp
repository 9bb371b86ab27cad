#include "platform/ui/Image.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

void Image::SetNativeSize() {
    if (!sprite) return;
    auto& rt = transform();
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = sprite->size;
}

namespace {
constexpr float kPi = 3.14159265358979f;

// Whether a point of the picture rectangle `dst` lies in the part a filled image shows, as the
// renderer cuts it.
bool InsideFill(const Image& image, const Rect& dst, Vector2 p) {
    const float f = image.FillAmount();
    if (f <= 0) return false;
    if (f >= 1) return true;
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
        return image.fillOrigin == Image::OriginRight ? p.x >= dst.xMax() - dst.width * f
                                                      : p.x <= dst.x + dst.width * f;
    case Image::FillMethod::Vertical:
        return image.fillOrigin == Image::OriginTop ? p.y >= dst.yMax() - dst.height * f
                                                    : p.y <= dst.y + dst.height * f;
    default:
        break;
    }
    const Image::RadialSweep r = image.Radial(dst);
    const Vector2 centre = r.centre;
    const float start = r.start, sweep = r.sweep;
    if (p.x == centre.x && p.y == centre.y) return true;
    float a = std::atan2(p.y - centre.y, p.x - centre.x) * 180.0f / kPi - start;
    if (sweep < 0) a = -a;
    a = std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
    return a <= std::fabs(sweep);
}
} // namespace

Rect Image::PictureRect(const Sprite& shown, const Rect& rect) const {
    Rect box = rect;
    const Rect& tr = shown.textureRect;
    const Vector2 full = shown.size.x > 0 && shown.size.y > 0 ? shown.size : Vector2{tr.width, tr.height};
    if (preserveAspect && full.x > 0 && full.y > 0 && box.width > 0 && box.height > 0) {
        const float aspect = full.x / full.y;
        if (box.width / box.height > aspect) {
            const float w = box.height * aspect;
            box.x += (box.width - w) / 2;
            box.width = w;
        } else {
            const float h = box.width / aspect;
            box.y += (box.height - h) / 2;
            box.height = h;
        }
    }
    const float kx = full.x > 0 ? box.width / full.x : 0, ky = full.y > 0 ? box.height / full.y : 0;
    return {box.x + shown.trimOffset.x * kx, box.yMax() - (shown.trimOffset.y + tr.height) * ky,
            tr.width * kx, tr.height * ky};
}

Image::RadialSweep Image::Radial(const Rect& dst) const {
    const float f = FillAmount();
    const int o = std::clamp(fillOrigin, 0, 3);
    RadialSweep r;
    r.centre = dst.center();
    float range = 360;
    if (fillMethod == FillMethod::Radial360) {
        const float starts[4] = {-90, 0, 90, 180};
        r.start = starts[o];
    } else if (fillMethod == FillMethod::Radial180) {
        // Origin bottom, left, top, right: the centre is that edge's middle.
        const Vector2 centres[4] = {{dst.center().x, dst.y},
                                    {dst.x, dst.center().y},
                                    {dst.center().x, dst.yMax()},
                                    {dst.xMax(), dst.center().y}};
        const float starts[4] = {180, 90, 0, -90};
        r.centre = centres[o];
        r.start = starts[o];
        range = 180;
    } else {
        // Origin bottom-left, top-left, top-right, bottom-right: the centre is that corner.
        const Vector2 centres[4] = {
            {dst.x, dst.y}, {dst.x, dst.yMax()}, {dst.xMax(), dst.yMax()}, {dst.xMax(), dst.y}};
        const float starts[4] = {90, 0, -90, 180};
        r.centre = centres[o];
        r.start = starts[o];
        range = 90;
    }
    // A counter-clockwise partial-circle fill starts from the other end of its range.
    if (!fillClockwise && fillMethod != FillMethod::Radial360) r.start -= range;
    // Clockwise fills sweep from the start direction the other way round.
    r.sweep = fillClockwise ? -range * f : range * f;
    return r;
}

void Image::LinearFillPart(Rect& dst, Rect& src) const {
    const float f = FillAmount();
    if (fillMethod == FillMethod::Horizontal) {
        const float cut = std::round(src.width * (1 - f));
        if (fillOrigin == OriginRight) {
            dst.x += dst.width * (1 - f);
            src.x += cut;
        }
        dst.width *= f;
        src.width -= cut;
    } else if (fillMethod == FillMethod::Vertical) {
        const float cut = std::round(src.height * (1 - f));
        if (fillOrigin == OriginTop)
            dst.y += dst.height * (1 - f);
        else
            src.y += cut;
        dst.height *= f;
        src.height -= cut;
    }
}

bool Image::IsRaycastLocationValid(Vector2 p) const {
    const float threshold = alphaHitTestMinimumThreshold;
    if (threshold <= 0) return true;
    const Rect rect = transform().resolvedRect;
    const bool hasPicture = sprite && sprite->texture;
    if (!hasPicture) return type != Type::Filled || InsideFill(*this, rect, p);
    const Rect& tr = sprite->textureRect;
    const Rect dst = PictureRect(*sprite, rect);
    if (dst.width <= 0 || dst.height <= 0 || p.x < dst.x || p.x > dst.xMax() || p.y < dst.y ||
        p.y > dst.yMax())
        return false;
    if (type == Type::Filled && !InsideFill(*this, dst, p)) return false;
    const Texture2D& tex = *sprite->texture;
    // Texel rows run top to bottom; a point on the far edge belongs to the last texel.
    const float u = (p.x - dst.x) / dst.width, v = (dst.yMax() - p.y) / dst.height;
    const int xLo = std::max(static_cast<int>(std::floor(tr.x)), 0);
    const int yLo = std::max(static_cast<int>(std::floor(tr.y)), 0);
    const int xHi = std::min(static_cast<int>(std::ceil(tr.xMax())), tex.Width()) - 1;
    const int yHi = std::min(static_cast<int>(std::ceil(tr.yMax())), tex.Height()) - 1;
    if (xHi < xLo || yHi < yLo) return false;
    const int tx = std::clamp(static_cast<int>(std::floor(tr.x + u * tr.width)), xLo, xHi);
    const int ty = std::clamp(static_cast<int>(std::floor(tr.y + v * tr.height)), yLo, yHi);
    const std::uint8_t alpha =
        tex.Pixels()[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(tex.Width()) + tx) * 4 + 3];
    return alpha / 255.0f >= threshold;
}
