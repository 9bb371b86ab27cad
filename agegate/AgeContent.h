#pragma once
// A free-drag digit wheel of AgeWindows: the numbers 0 to 9, endless (after 9 comes 0), made from the
// child "content"'s child "Text" at start. Dragging moves it one number for each itemHeight the
// pointer travels along the wheel (up: the next number), measured in the wheel's own layout units so
// that it behaves the same on every screen. The number on the selection line (the wheel's middle) is
// the value, coloured itemColor_hig; the others fade and shrink by curve_scale over their distance
// from the line as a fraction of the content's parent height. Main thread only.
#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/scene/PointerHandlers.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/MonoBehaviour.h"

#include <string>
#include <vector>

class Text;

class AgeContent : public MonoBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class ItemType { _year = 0, _month = 1, _day = 2 };

    ZD_COMPONENT_CLONE(AgeContent)

    ItemType _itemtype = ItemType::_year;
    AnimationCurve curve_scale;
    // Layout units of drag per number, and the distance from the line within which a number counts as
    // on it.
    float itemHeight = 110;
    float centredDistance = 0.1f;
    Color itemColor_hig{236, 108, 210, 255};
    Color itemColor{236, 108, 210, 150};
    int _year = 0, _month = 0, _day = 0;

    // The value as decimal text.
    std::string GetDateInfo() const { return std::to_string(_year); }
    // The number on the selection line.
    int Value() const { return value_; }
    // Puts `number` (0..9, wrapped) on the line.
    void SetValue(int number);
    const std::vector<Handle<Text>>& textList() const { return texts_; }

    void Awake() override;
    void Start() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    void InstantiateData(int count, int last);
    void Step(PointerEventData& e);
    void ItemList();

    Handle<RectTransform> conentRect;
    std::vector<Handle<Text>> texts_;
    float oldDrag_ = 0;
    bool dragging_ = false;
    int value_ = 0;
    bool built_ = false;
};
