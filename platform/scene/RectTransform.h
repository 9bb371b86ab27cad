#pragma once
// The rectangle of every UI object, in a y-up layout space.
//   anchorMin/anchorMax: where the rectangle's corners are tied to the parent's rectangle (0..1, (0,0)
//     is the parent's bottom-left);
//   pivot: the point of the rectangle (0..1) that position, rotation and scale are about;
//   anchoredPosition: from the anchor reference point (the anchors lerped by the pivot) to the pivot;
//   sizeDelta: the size minus the anchors' span of the parent's size;
//   localEulerAngles.z: rotation in degrees, counter-clockwise (x and y are kept but not used);
//   localScale: may be negative (mirroring).
// Local space of a rectangle has its origin at its pivot. World space is screen points (y up, origin
// bottom-left of the window) once Layout::Resolve has scaled the canvas. Everything is computed on
// demand from the fields, so values read right after a change are current.
#include "platform/core/Math.h"
#include "platform/scene/Affine2D.h"
#include "platform/scene/Component.h"

#include <array>

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector3 localEulerAngles{0, 0, 0};
    Vector2 localScale{1, 1};

    RectTransform() = default;
    // A copy has the layout settings; it is not laid out until the next Layout::Resolve.
    RectTransform(const RectTransform& o)
        : Component(o), anchorMin(o.anchorMin), anchorMax(o.anchorMax), anchoredPosition(o.anchoredPosition),
          sizeDelta(o.sizeDelta), pivot(o.pivot), localEulerAngles(o.localEulerAngles),
          localScale(o.localScale) {}
    ZD_COMPONENT_CLONE(RectTransform)

    RectTransform* parent() const;

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    Vector2 size() const { return {rect().width, rect().height}; }
    // Sets the size keeping the anchors (sizeDelta is adjusted for stretched anchors).
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vector2 size);

    Vector2 offsetMin() const { return anchoredPosition - sizeDelta.Scale(pivot); }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta.Scale(Vector2::One() - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Anchors and offsets both at once, e.g. stretching to the parent: SetStretch({0,0},{1,1}).
    void SetStretch(Vector2 min = {0, 0}, Vector2 max = {1, 1});

    // The pivot's position in the parent's local space (for a root: in world space).
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 p);
    // The pivot's position in world space.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const { return localEulerAngles.z; }
    void SetRotation(float degrees) { localEulerAngles.z = degrees; }

    // Local space to the parent's local space, and local space to world space.
    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;

    // Makes the pivot sit at `world` while anchors and size stay, used by SetParent(..., true).
    void SetWorldTransform(const Affine2D& world);

    // Layout::Resolve stores the world transform of every object here before drawing and raycasts;
    // the renderer and the event system read these instead of recomputing the chain per object.
    Affine2D resolvedWorld;
    Rect resolvedRect;      // rect() at resolve time
    Rect resolvedWorldRect; // WorldRect() at resolve time
    std::uint64_t resolvedFrame = 0;

protected:
    bool AllowDestroy() const override;
};

// Screen-space helpers (screen points are world space here; there is no camera).
namespace RectTransformUtility {
// The screen point in `rect`'s local space (origin at its pivot). False when the rectangle is collapsed
// (a zero scale), in which case `localPoint` is left unchanged.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
// The world point under a screen point on the rectangle's plane. With no camera the two coincide, so
// this fails only for a collapsed rectangle (`worldPoint` is then left unchanged).
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& worldPoint);
} // namespace RectTransformUtility
