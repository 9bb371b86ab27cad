#pragma once
// The scrolling half of a virtualised list or grid: a position in items (a float; 2.5 is half-way from
// item 2 to item 3) moved by dragging this object, by the mouse wheel, or by ScrollTo / JumpTo, and
// reported to listeners every time it changes. It never knows about cells; a list view listens to
// onValueChanged and places its cells from the position.
//
// Dragging: a drag along the scroll direction by the viewport's length (default: this object's
// rectangle) moves the position by scrollSensitivity items; dragging up (or left, horizontally) raises
// it. Distances are taken in the viewport's local space (layout units), so a drag moves the same number
// of items at every screen size. With Elastic movement the position can be pulled past the first and
// the last item (ever less the further it goes) and springs back in about `elasticity` seconds;
// Clamped never passes them; Unrestricted has no ends (looping lists).
//
// After a release the position keeps its speed with inertia, slowing by decelerationRate per second
// (the speed left after one second, 0..1). With snapping on, once the speed falls below
// snapVelocityThreshold (items per second) the scroller eases to the nearest item in snapDuration
// seconds; a release without speed snaps at once, so a scroller with snapping never rests between two
// items. onSelectionChanged reports the item it snaps or scrolls to (wrapped into 0..count-1 when the
// movement is Unrestricted), each time such a movement starts.
//
// Motion runs in Update on the frame clock's unscaled delta (Time::unscaledDeltaTime()), so tests step
// it with a manual clock. Main thread only.
#include "platform/scene/Event.h"
#include "platform/scene/PointerHandlers.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Ease.h"

#include <functional>

class Scroller : public Behaviour,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    enum class Direction { Vertical, Horizontal };
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ZD_COMPONENT_CLONE(Scroller)

    Handle<RectTransform> viewport;
    Direction scrollDirection = Direction::Vertical;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    // Items moved by a drag of the viewport's length.
    float scrollSensitivity = 1;
    bool inertia = true;
    float decelerationRate = 0.03f;
    bool snapEnabled = true;
    float snapVelocityThreshold = 0.5f;
    float snapDuration = 0.3f;
    Ease snapEasing = Ease::OutCubic;
    bool draggable = true;

    Event<float> onValueChanged;
    Event<int> onSelectionChanged;

    float Position() const { return s_.position; }
    float Velocity() const { return s_.velocity; }
    bool IsDragging() const { return s_.dragging; }
    // True while a ScrollTo or a snap is under way.
    bool IsScrolling() const { return s_.autoScrolling; }
    // At rest: not dragged, not moving, not scrolling towards an item.
    bool IsAtRest() const { return !s_.dragging && !s_.autoScrolling && s_.velocity == 0; }

    // The item count: the position then lies within 0..count-1 (unless Unrestricted). Negative is 0.
    void SetTotalCount(int count);
    int TotalCount() const { return s_.count; }
    // The last position the scroller may rest at, for content whose length is not a whole number of
    // items (a grid with paddings); SetTotalCount sets it to count - 1.
    void SetMaxPosition(float maxPosition);
    float MaxPosition() const { return s_.maxPosition; }

    // Moves to `position` at once (stopping any movement) and reports it.
    void SetPosition(float position);
    // Moves to the item at once and reports the selection.
    void JumpTo(int index);
    // Eases from the current position to `position` over `duration` seconds (0: at once), reporting the
    // item at the target as selected first; onComplete runs when it gets there (not when a drag or
    // another scroll interrupts it).
    void ScrollTo(float position, float duration, Ease ease = Ease::OutCubic,
                  std::function<void()> onComplete = {});

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    RectTransform* ViewRect() const;
    float ViewLength() const;
    float AlongAxis(Vector2 v) const;
    // How far `position` lies past the ends (negative past the last item), 0 inside or Unrestricted.
    float Offset(float position) const;
    void Move(float position);
    void SnapToNearest();
    int WrapIndex(int index) const;

    // The motion belongs to this instance: a clone starts at rest.
    struct State {
        float position = 0;
        float prevPosition = 0;
        float velocity = 0;
        int count = 0;
        float maxPosition = 0;
        bool dragging = false;
        Vector2 pointerStart;
        float dragStartPosition = 0;
        bool autoScrolling = false;
        bool elasticReturn = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    } s_;
};
