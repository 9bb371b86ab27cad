/*
 * Builds a wheel of ten texts from one template text and turns drags along it into whole steps of
 * value_. Awake has to find the content before Start clones the template into it. The drag
 * handlers go through Step to SetValue, which wraps the number and has ItemList place, colour and
 * scale the texts anew. ItemList also copies the number on the line into the field that _itemtype
 * picks.
 */
#include "agegate/AgeContent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace {
constexpr int kNumbers = 10;
} // namespace

void AgeContent::Awake() {
    if (GameObject* c = gameObject()->Find("content")) conentRect = Handle<RectTransform>(&c->transform());
}

void AgeContent::Start() {
    InstantiateData(kNumbers, 9);
}

// Makes the numbers last - count + 1 to last, so 10 and 9 give 0 to 9. ItemList takes a text's
// index for its number, which holds only while the first one is 0. built_ is set after the
// template is found, so a call that finds none leaves a later one free to build.
void AgeContent::InstantiateData(int count, int last) {
    if (built_) return;
    RectTransform* content = conentRect.Get();
    GameObject* prototype = content ? content->gameObject()->Find("Text") : nullptr;
    if (!prototype) return;
    built_ = true;
    for (int n = last - count + 1; n <= last; ++n) {
        GameObject* clone = GameObject::Instantiate(prototype, content->gameObject());
        clone->name = std::to_string(n);
        Text* t = clone->GetComponent<Text>();
        if (t) t->text = std::to_string(n);
        texts_.emplace_back(t);
    }
    prototype->DetachAndDestroy();
    ItemList();
}

void AgeContent::SetValue(int number) {
    // The second remainder is for negative numbers: -1 % 10 is -1 in C++, and adding 10 gives 9.
    value_ = ((number % kNumbers) + kNumbers) % kNumbers;
    ItemList();
}

void AgeContent::OnBeginDrag(PointerEventData& e) {
    // From where the press went down, so the drag threshold's distance counts towards the first step.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(transform(), e.pressPosition, local))
        return;
    oldDrag_ = local.y;
    dragging_ = true;
}

void AgeContent::OnDrag(PointerEventData& e) {
    Step(e);
}

void AgeContent::OnEndDrag(PointerEventData& e) {
    Step(e);
    dragging_ = false;
}

void AgeContent::Step(PointerEventData& e) {
    if (!dragging_ || itemHeight <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(transform(), e.position, local)) return;
    // Whole numbers of itemHeight travelled; the rest carries over to the next event.
    const float travelled = local.y - oldDrag_;
    // (A thousandth of a unit of slack: a drag of exactly one item on a scaled screen must count.)
    const int steps =
        static_cast<int>(std::trunc((travelled + std::copysign(1e-3f, travelled)) / itemHeight));
    if (steps == 0) return;
    // Moves by the steps taken, not to the pointer: 219 units at 110 an item give one step and
    // leave 109.
    oldDrag_ += static_cast<float>(steps) * itemHeight;
    SetValue(value_ + steps);
}

void AgeContent::ItemList() {
    RectTransform* content = conentRect.Get();
    const RectTransform* parent = content ? content->parent() : nullptr;
    const float parentHeight = parent ? parent->rect().height : 0;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        Text* t = texts_[i].Get();
        if (!t) continue;
        // Its place relative to the line: -4..5 items, the wheel being endless.
        int offset = static_cast<int>(i) - value_;
        // With value_ 9, index 0 starts at -9 and comes out as 1, the place just below the line.
        offset = ((offset + kNumbers / 2 - 1) % kNumbers + kNumbers) % kNumbers - (kNumbers / 2 - 1);
        RectTransform& rt = t->transform();
        rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
        rt.anchoredPosition = {0, -static_cast<float>(offset) * itemHeight};
        const float d = std::fabs(static_cast<float>(offset)) * itemHeight;
        const float b = parentHeight > 0 && !curve_scale.keys().empty()
                            ? std::fabs(curve_scale.Evaluate(d / parentHeight))
                            : 0;
        if (d < centredDistance) {
            t->color = itemColor_hig;
            (_itemtype == ItemType::_year    ? _year
             : _itemtype == ItemType::_month ? _month
                                             : _day) = static_cast<int>(i);
        } else {
            t->color = itemColor;
        }
        rt.localScale = {1 - b, std::max(0.0f, 1 - 3 * b)};
    }
}
