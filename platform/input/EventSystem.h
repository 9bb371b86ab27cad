#pragma once
// Turns platform pointer and key events into UI events. Fed by the app host (from SDL, see SdlInput) or
// by a test host; positions are screen points (y up, origin bottom-left).
//
// Hit testing uses the rectangles of the last Layout::Resolve, so events land on what was drawn: the
// topmost raycast-target graphic under the point (root canvases by sortingOrder, then reverse draw
// order), skipping inactive objects, objects not yet laid out, groups that do not block raycasts and
// anything outside an enclosing Mask. An Image with an alphaHitTestMinimumThreshold takes the point only
// where its picture is opaque enough (Image::IsRaycastLocationValid); elsewhere the ray goes on to what
// lies beneath. Each event goes to the first object from the hit up its parents
// that has an active, enabled handler for it.
//
// Per pointer (mouse and touch alike; the SDL glue gives the mouse id -1, fingers 0 and up):
//   down:  enter/exit, pointer down; the press, click and drag targets are chosen;
//   move:  enter/exit; once the pointer has moved dragThreshold * density from the press point the
//          drag begins (begin drag, then drag on each move); a drag is never a click, and a press
//          target other than the dragged object gets its pointer up at once;
//   up:    pointer up, click when press and release find the same click target and no drag began,
//          end drag, then exit: after release a pointer is no longer over anything.
// With multiTouchEnabled off, only one pointer is tracked at a time: while one is down, presses of
// any other are ignored altogether, along with that pointer's moves and release.
// Selection: a press on an interactable Selectable selects its object (OnSelect), a press elsewhere
// deselects it (OnDeselect); UpdateSelected(), called by the host once a frame, sends OnUpdateSelected.
// A press outside the focused InputField ends its editing. Keys and text go to the focused InputField;
// Escape/Back with no field focused raises onBack.
#include "platform/core/Math.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PointerEventData.h"
#include "platform/ui/Key.h"

#include <map>
#include <memory>
#include <set>
#include <string_view>

class GameObject;
class Scene;

// Tracked: subscribers that may outlive it hold a Handle<EventSystem>.
class EventSystem : public Tracked {
public:
    // With no scene the active scene is used at each event. The first event system made is current().
    explicit EventSystem(Scene* scene = nullptr);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // Screen points a pointer must move before a drag begins, at density 1; the host sets `density`
    // from the display (points per density-independent unit).
    float dragThreshold = 10;
    float density = 1;
    float EffectiveDragThreshold() const { return dragThreshold * density; }

    // Escape or Back when no input field takes it (the app's back action).
    Event<> onBack;
    // Every press the event system accepts, before any handler hears of it: the data carries the
    // pointer's id and press position, nothing is hit-tested yet. A press ignored because multi-touch
    // is off does not fire it.
    Event<const PointerEventData&> onPointerDown;
    // Off: while one pointer is down, presses of other pointers are ignored (no raycast, no handlers,
    // no onPointerDown), and so are their moves and releases. Pointers already down when it is
    // switched off carry on.
    bool multiTouchEnabled = true;

    void PointerDown(int pointerId, Vector2 screenPoint);
    void PointerMove(int pointerId, Vector2 screenPoint);
    void PointerUp(int pointerId, Vector2 screenPoint);
    // The pointer went away without a release (window lost focus, touch cancelled): drags end, no click.
    void PointerCancel(int pointerId);
    // Cancels every pointer that is down or hovering (the app lost focus).
    void CancelAllPointers();
    void Scroll(Vector2 screenPoint, Vector2 delta);
    void TextInput(std::string_view utf8);
    void KeyDown(Key key);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the current object and selects `object` (nullptr: none).
    void SetSelectedGameObject(GameObject* object);
    void UpdateSelected();

    // The object whose graphic is hit at the point, nullptr if none.
    GameObject* Raycast(Vector2 screenPoint) const;
    // Whether the pointer is over a raycast target.
    bool IsPointerOverGameObject(int pointerId) const;
    // The state of a pointer, nullptr when it is not known (never seen or released).
    const PointerEventData* PointerData(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        Handle<GameObject> enter, press, rawPress, click, drag;
        bool down = false;
    };
    Scene* SceneNow() const;
    bool AnotherPointerDown(int pointerId) const;
    void UpdateEnter(PointerState& st, GameObject* hit);
    void Refresh(PointerState& st);
    void CancelPress(PointerState& st);

    Scene* scene_;
    std::map<int, PointerState> pointers_;
    // Pointers whose press was ignored (multi-touch off), until their release or cancel.
    std::set<int> ignored_;
    Handle<GameObject> selected_;
    PointerEventData selectData_;
};
