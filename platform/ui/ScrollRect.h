#pragma once
// Scrolls `content` inside `viewport` (default: this object) by dragging, from anywhere on it or on any
// child that does not take the drag itself. Elastic movement lets the content be pulled past its edges
// and springs back (elasticity: the spring's smoothing time in seconds); with inertia the content keeps
// moving after release and slows by decelerationRate per second. Motion runs in LateUpdate on
// the frame clock's unscaled delta (Time::unscaledDeltaTime()). normalizedPosition is (0,0) at the
// bottom-left of the content.
#include "platform/scene/Event.h"
#include "platform/scene/PointerHandlers.h"
#include "platform/scene/RectTransform.h"

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ZD_COMPONENT_CLONE(ScrollRect)

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<Vector2> onValueChanged;

    Vector2 velocity;
    bool isDragging() const { return t_.dragging; }
    void StopMovement() { velocity = {}; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    RectTransform* ViewRect() const;
    // Content and view bounds in the viewport's local space.
    void Bounds(Rect& view, Rect& contentBounds) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    void SetNormalized(float v, int axis);

    // Drag and change tracking belong to this instance: a clone starts at rest.
    struct Tracking {
        bool dragging = false;
        Vector2 pointerStartLocal;
        Vector2 contentStartPosition;
        Vector2 prevPosition;
        Rect prevView, prevContent;
        bool havePrev = false;
        Tracking() = default;
        Tracking(const Tracking&) {}
        Tracking& operator=(const Tracking&) { return *this; }
    } t_;
};
