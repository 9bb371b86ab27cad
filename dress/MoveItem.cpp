/*
 * Turns pointer events into a new position for the node or a focused text field. OnBeginDrag fixes
 * the grab offset, and Move converts each pointer position from screen to world to parent space
 * before ClampInside limits it. isDrag, set at the start of a drag, tells OnPointerClick to ignore
 * a click that belongs to it.
 */
#include "dress/MoveItem.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

#include <algorithm>
#include <array>

InputField* MoveItem::Text() {
    // Without such a child the handle stays empty and the search is repeated on the next call.
    if (!text_)
        if (GameObject* field = gameObject()->Find("InputField"))
            text_ = Handle<InputField>(field->GetComponent<InputField>());
    return text_.Get();
}

void MoveItem::OnBeginDrag(PointerEventData& e) {
    if (!isStartMove) return;
    isDrag = true;
    m_offset = {};
    Vector2 point;
    // From where the finger went down: the way to the drag threshold is not lost.
    if (m_isPrecision &&
        RectTransformUtility::ScreenPointToWorldPointInRectangle(transform(), e.pressPosition, point))
        m_offset = transform().position() - point;
    // With the node at 0, the press at 10 and the finger now at 14, the offset is -10 and the node
    // goes to 4.
    Move(e);
}

void MoveItem::OnDrag(PointerEventData& e) {
    if (isStartMove) Move(e);
}

void MoveItem::OnEndDrag(PointerEventData&) {
    isDrag = false;
}

void MoveItem::OnPointerClick(PointerEventData& e) {
    if (!isStartMove) return;
    if (isDrag) {
        isDrag = false;
        return;
    }
    if (InputField* field = Text()) field->OnPointerClick(e);
}

void MoveItem::Move(const PointerEventData& e) {
    RectTransform& rt = transform();
    Vector2 point;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, e.position, point)) return;
    RectTransform* parent = rt.parent();
    if (!parent) {
        rt.SetPosition(point + m_offset);
        return;
    }
    const Affine2D toParent = parent->LocalToWorld();
    // A parent scaled to zero has no inverse; the node then stays where it is.
    if (!toParent.Invertible()) return;
    rt.SetLocalPosition(ClampInside(toParent.Inverse().Apply(point + m_offset)));
}

void MoveItem::KeepInside() {
    RectTransform& rt = transform();
    rt.SetLocalPosition(ClampInside(rt.localPosition()));
}

Vector2 MoveItem::ClampInside(Vector2 p) const {
    const RectTransform& rt = transform();
    const RectTransform* parent = rt.parent();
    if (!parent) return p;
    // What shows of the bubble: its picture's opaque box when it has one, else its whole rectangle.
    Rect shown = rt.rect();
    const Image* image = GetComponent<Image>();
    if (image && image->enabled() && image->sprite) shown = image->PictureRect(*image->sprite, shown);
    // Rotation and scale without translation: the corners are measured from the node's own
    // position, which is what is being limited.
    const Affine2D local = Affine2D::TRS({0, 0}, rt.rotation(), rt.localScale);
    const std::array<Vector2, 4> corners = {
        local.Apply({shown.x, shown.y}), local.Apply({shown.xMax(), shown.y}),
        local.Apply({shown.x, shown.yMax()}), local.Apply({shown.xMax(), shown.yMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    const Rect bounds = parent->rect();
    auto clampAxis = [](float v, float min, float max) {
        // std::clamp needs min <= max. In bounds of -540..540, a picture spanning 90..490 gives
        // -630..50; one spanning -600..600 gives 60 and -60, so the middle, 0, is taken.
        return min <= max ? std::clamp(v, min, max) : (min + max) / 2;
    };
    return {clampAxis(p.x, bounds.x - lo.x, bounds.xMax() - hi.x),
            clampAxis(p.y, bounds.y - lo.y, bounds.yMax() - hi.y)};
}
