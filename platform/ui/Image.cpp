#include "platform/ui/Image.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

void Image::SetNativeSize() {
    if (!sprite) return;
    auto& rt = transform();
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = sprite->size;
}

namespace {
constexpr float kPi = 3.14159265358979f;

// The part of a rectangle a radial fill shows: a fan from `centre` sweeping `sweep` degrees
// (negative: clockwise) from `start`, cut by the rectangle's edges.
void RadialFan(Rect r, Vector2 centre, float startDeg, float sweepDeg, std::vector<Vector2>& pts) {
    pts.push_back(centre);
    auto boundary = [&](float deg) {
        const float rad = deg * kPi / 180.0f;
        const float dx = std::cos(rad), dy = std::sin(rad);
        float t = 1e30f;
        if (dx > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (r.x - centre.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (r.y - centre.y) / dy);
        if (t > 1e29f) t = 0;
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    // Corner directions inside the sweep, so the fan follows the rectangle's outline.
    float angles[6] = {0};
    int n = 1;
    const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    for (const Vector2& c : corners) {
        float a = std::atan2(c.y - centre.y, c.x - centre.x) * 180.0f / kPi - startDeg;
        if (sweepDeg < 0) a = -a;
        a = std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
        if (a > 0 && a < std::fabs(sweepDeg)) angles[n++] = a;
    }
    angles[n++] = std::fabs(sweepDeg);
    std::sort(angles, angles + n);
    const float dir = sweepDeg < 0 ? -1.0f : 1.0f;
    for (int i = 0; i < n; ++i)
        pts.push_back(boundary(startDeg + dir * angles[i]));
}

// A filled image without a sprite fills with white, like one with a white picture.
const Sprite& WhiteSprite() {
    static const std::shared_ptr<Sprite> white =
        Sprite::FromTexture(std::make_shared<Texture2D>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}));
    return *white;
}

Rect Whole(const Rect& r) {
    return {static_cast<float>(static_cast<int>(r.x)), static_cast<float>(static_cast<int>(r.y)),
            static_cast<float>(static_cast<int>(r.width)), static_cast<float>(static_cast<int>(r.height))};
}

bool InsideClosed(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

// Whether `p` lies in the fan around fan[0] (edges included).
bool InsideFan(const std::vector<Vector2>& fan, Vector2 p) {
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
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

void Image::FillDrawList(DrawList& out, TextRaster*) const {
    out.Clear();
    const Rect rect = transform().resolvedRect;
    const Color color = DrawColor();
    const bool plain = !sprite || !sprite->texture;
    if (plain && (type == Type::Simple || FillAmount() >= 1)) {
        DrawQuad& q = out.Add();
        q.local = rect;
        q.color = color;
        return;
    }
    const Sprite& shown = plain ? WhiteSprite() : *sprite;
    const Rect dst = PictureRect(shown, rect);
    const Rect src = Whole(shown.textureRect);
    const float f = FillAmount();
    if (type == Type::Filled && f <= 0) return;
    DrawQuad& q = out.Add();
    q.source = DrawQuad::Source::Texture;
    q.texture = shown.texture;
    q.material = material;
    q.color = color;
    q.local = dst;
    q.texels = src;
    q.picture = dst;
    q.pictureTexels = src;
    if (type != Type::Filled) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        LinearFillPart(q.local, q.texels);
        q.texels = Whole(q.texels);
        q.part = true;
        // Without a sprite the share is a plain rectangle: cutting whole texels of the one-texel stand-in
        // would show nothing up to half (a loading bar that stays empty, then jumps).
        if (plain) {
            q.source = DrawQuad::Source::Solid;
            q.texture.reset();
            q.material.reset();
        }
        return;
    }
    if (f >= 1) return;
    const RadialSweep sweep = Radial(dst);
    RadialFan(dst, sweep.centre, sweep.start, sweep.sweep, q.fan);
    q.fanTexels.reserve(q.fan.size());
    for (const Vector2& p : q.fan) {
        const float u = dst.width > 0 ? (p.x - dst.x) / dst.width : 0;
        const float v = dst.height > 0 ? (dst.yMax() - p.y) / dst.height : 0;
        q.fanTexels.push_back({src.x + u * src.width, src.y + v * src.height});
    }
}

bool Image::IsRaycastLocationValid(Vector2 p) const {
    const float threshold = alphaHitTestMinimumThreshold;
    if (threshold <= 0) return true;
    // What is drawn is what is hit: the quads of the draw list, sampled where they are.
    DrawList list;
    FillDrawList(list, nullptr);
    for (const DrawQuad& q : list) {
        if (q.fan.empty() ? !InsideClosed(q.local, p) : !InsideFan(q.fan, p)) continue;
        if (q.source == DrawQuad::Source::Solid) return true;
        if (q.source != DrawQuad::Source::Texture || !q.texture) continue;
        // Sampled through the whole picture, so a fill's part reads the texels it shows.
        const Rect& dst = q.picture;
        const Rect& tr = q.pictureTexels;
        if (dst.width <= 0 || dst.height <= 0) continue;
        const Texture2D& tex = *q.texture;
        // Texel rows run top to bottom; a point on the far edge belongs to the last texel.
        const float u = (p.x - dst.x) / dst.width, v = (dst.yMax() - p.y) / dst.height;
        const int xLo = std::max(static_cast<int>(tr.x), 0), yLo = std::max(static_cast<int>(tr.y), 0);
        const int xHi = std::min(static_cast<int>(tr.xMax()), tex.Width()) - 1;
        const int yHi = std::min(static_cast<int>(tr.yMax()), tex.Height()) - 1;
        if (xHi < xLo || yHi < yLo ||
            tex.Pixels().size() <
                static_cast<std::size_t>(tex.Width()) * static_cast<std::size_t>(tex.Height()) * 4)
            continue;
        const int tx = std::clamp(static_cast<int>(std::floor(tr.x + u * tr.width)), xLo, xHi);
        const int ty = std::clamp(static_cast<int>(std::floor(tr.y + v * tr.height)), yLo, yHi);
        const std::uint8_t alpha =
            tex.Pixels()[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(tex.Width()) + tx) * 4 + 3];
        if (alpha / 255.0f >= threshold) return true;
    }
    return false;
}
