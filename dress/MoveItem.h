#pragma once
// Lets the user drag the speech bubble of the avatar and still tap it to type its text: a behaviour on
// the bubble's node, whose child "InputField" is the bubble's text. A drag moves the node under the
// finger, keeping the point where it was grabbed (m_isPrecision), and never opens text entry; a tap
// without a drag focuses the text. The bubble's visible picture (the node's own image, hit-tested by
// its alpha) is what takes the drag; it stays inside the avatar view (the node's parent rectangle), so
// the position saved with a work is always on the avatar. isStartMove off makes it ignore the pointer.
// Main thread only.
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/PointerHandlers.h"

class InputField;

class MoveItem : public Behaviour,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerClickHandler {
public:
    ZD_COMPONENT_CLONE(MoveItem)
    MoveItem() = default;
    // A copy finds its own text field.
    MoveItem(const MoveItem& o) : Behaviour(o), m_isPrecision(o.m_isPrecision), isStartMove(o.isStartMove) {}

    // The grab offset of the current drag, in world units.
    Vector2 m_offset;
    bool m_isPrecision = true;
    // A drag is in progress: cleared when it ends, so the tap after a drag is a tap again.
    bool isDrag = false;
    bool isStartMove = true;

    // The bubble's text field, the child "InputField" (looked up on first use; nullptr without one).
    InputField* Text();

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    // Brings the bubble back inside the avatar view when its position (e.g. a saved one) lies outside.
    void KeepInside();
    // The local position nearest to `p` at which the bubble's visible picture lies inside its parent's
    // rectangle (centred on an axis where it is larger).
    Vector2 ClampInside(Vector2 p) const;

private:
    void Move(const PointerEventData& e);
    Handle<InputField> text_;
};
