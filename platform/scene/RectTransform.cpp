/*
 * Turns anchors, pivot, offsets and scale into rectangles and matrices, and solves the same
 * equations backwards in the setters. rect() and localPosition() read the parent's current size
 * and rectangle, LocalMatrix() builds on the local position, and LocalToWorld() multiplies these
 * matrices up the parent chain. Nothing is cached here, so a query walks the ancestors again. The
 * world-space setters need an invertible parent matrix and otherwise leave the fields alone.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"

#include <cmath>

namespace {
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
} // namespace

RectTransform* RectTransform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

bool RectTransform::AllowDestroy() const {
    return false;
}

Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (RectTransform* p = parent()) parentSize = p->size();
    // With anchors 0 to 1 across a 400 wide parent, a sizeDelta of -20 gives 400 * 1 - 20 = 380.
    // With equal anchors the span is zero and sizeDelta is the size itself.
    Vector2 s = parentSize.Scale(anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    Vector2 parentSize;
    if (RectTransform* p = parent()) parentSize = p->size();
    if (axis == 0)
        sizeDelta.x = value - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = value - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetSize(Vector2 s) {
    SetSizeWithCurrentAnchors(0, s.x);
    SetSizeWithCurrentAnchors(1, s.y);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Both changes together leave offsetMax() as it was: the smaller sizeDelta lowers it by offset
    // * (1 - pivot), and the shift of anchoredPosition adds the same amount back. The offset must
    // be taken before either field changes.
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset.Scale(Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset.Scale(pivot);
}

void RectTransform::SetStretch(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vector2 RectTransform::localPosition() const {
    Rect pr;
    if (RectTransform* p = parent()) pr = p->rect();
    Vector2 ref{pr.x + pr.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
                pr.y + pr.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return ref + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 p) {
    anchoredPosition += p - localPosition();
}

Vector2 RectTransform::position() const {
    return LocalToWorld().Apply({0, 0});
}

void RectTransform::SetPosition(Vector2 p) {
    RectTransform* par = parent();
    Affine2D pw = par ? par->LocalToWorld() : Affine2D{};
    // A parent scaled to zero has no inverse, so the position stays as it is.
    if (!pw.Invertible()) return;
    SetLocalPosition(pw.Inverse().Apply(p));
}

Affine2D RectTransform::LocalMatrix() const {
    return Affine2D::TRS(localPosition(), localEulerAngles.z, localScale);
}

Affine2D RectTransform::LocalToWorld() const {
    RectTransform* p = parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine2D m = LocalToWorld();
    Rect r = rect();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.y})};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::fmin(x0, p.x), x1 = std::fmax(x1, p.x);
        y0 = std::fmin(y0, p.y), y1 = std::fmax(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetWorldTransform(const Affine2D& world) {
    RectTransform* par = parent();
    Affine2D pw = par ? par->LocalToWorld() : Affine2D{};
    if (!pw.Invertible()) return; // a collapsed parent: keep the local values
    Affine2D l = pw.Inverse() * world;
    // The image of the local x axis has the x scale as its length; near zero there is no direction
    // to take an angle from.
    float len = std::sqrt(l.a * l.a + l.b * l.b);
    if (len < 1e-12f) return;
    // Two decompositions describe the same matrix (a mirrored x, or a half turn with a mirrored y);
    // keep the one whose x mirroring matches the current scale, so a flipped picture stays flipped.
    float det = l.Determinant();
    float sx = localScale.x < 0 ? -len : len;
    // Dividing by the signed scale takes the mirroring out of the angle: a = -1, b = 0 with sx =
    // -1 gives 0 degrees, where a positive sx would give 180.
    float rot = std::atan2(l.b / sx, l.a / sx) * 180.0f / 3.14159265358979f;
    if (std::fabs(rot) < 1e-4f) rot = 0;
    localEulerAngles.z = rot;
    // The determinant is the product of both scales, so the division yields the y scale with its
    // sign. Shear has no field to go into and is lost.
    localScale = {sx, det / sx};
    SetLocalPosition({l.tx, l.ty});
}

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    Affine2D m = rect.LocalToWorld();
    if (!m.Invertible()) return false;
    localPoint = m.Inverse().Apply(screenPoint);
    return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& worldPoint) {
    if (!rect.LocalToWorld().Invertible()) return false;
    worldPoint = screenPoint;
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    Rect r = rect.rect();
    // The test runs in local space, so rotation and mirroring need no special case; points on the
    // edges count as inside.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

} // namespace RectTransformUtility
