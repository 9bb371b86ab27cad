#pragma once
// A value in [minValue, maxValue] shown by a fill rectangle and a handle. Pressing the track moves the
// value to the pointer; pressing the handle and dragging moves it without a jump. Drags start at once
// (no drag threshold).
#include "platform/scene/Event.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Selectable.h"

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    ZD_COMPONENT_CLONE(Slider)

    // The fill is stretched along its parent from the start to the value; the handle's anchors sit at
    // the value inside its parent (the track the pointer is measured against).
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    // Changing the range or the rounding re-clamps the value (and notifies if it changed).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 along the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;
    void RemapReferences(const CloneMap& map) override;

    // Places the fill and the handle for the current value (also done on every change).
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateDrag(const PointerEventData& e);
    int Axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Vector2 offset_;
};
