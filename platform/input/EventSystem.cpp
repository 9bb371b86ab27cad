/*
 * Routes pointer, scroll, text and key input to the objects and components that handle it. A
 * pointer event is hit-tested against the canvases from the top down, then sent to the nearest
 * object up the hierarchy with a live handler. Between events pointers_ remembers what each
 * pointer hovers, presses and may drag, held through handles because handlers can destroy objects
 * in mid-event. After a callback the handles are read again, and Refresh copies them into the
 * event data before handlers see it. A press must come before drags and clicks; release or cancel
 * removes the pointer's entry.
 */
#include "platform/input/EventSystem.h"

#include "platform/scene/PointerHandlers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <vector>

namespace {

// Set by the first event system made while none is current. When that one dies this goes back to
// null; another that is already alive does not take its place.
EventSystem* g_current = nullptr;

// Live handlers of interface I on one object (enabled behaviours of an active object).
template <class I> std::vector<I*> HandlersOn(GameObject* g) {
    std::vector<I*> out;
    if (!g || !g->activeInHierarchy() || g->IsDestroyPending()) return out;
    for (auto& c : g->Components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // A component that is no Behaviour has no enabled flag to check here, so it is still
        // tested for the interface.
        if (b && (!b->enabled() || b->IsDestroyPending())) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) out.push_back(h);
    }
    return out;
}

// Starts with the object itself and gives the nearest match; a null start gives null.
template <class I> GameObject* HandlerObject(GameObject* start) {
    for (GameObject* g = start; g; g = g->parent())
        if (!HandlersOn<I>(g).empty()) return g;
    return nullptr;
}

// Calls `fn` on every handler of I on `g`. The object stays alive for the call (destruction is deferred).
template <class I, class F> bool Execute(GameObject* g, F&& fn) {
    auto list = HandlersOn<I>(g);
    // One handler may destroy another on the same object. Handles taken before the first call let
    // the loop skip those that have gone.
    std::vector<Handle<Component>> alive;
    for (I* h : list)
        alive.emplace_back(dynamic_cast<Component*>(h));
    for (std::size_t i = 0; i < list.size(); ++i)
        if (alive[i].Get()) fn(*list[i]);
    return !list.empty();
}

// Sends the event to one object and does not carry on to its parents. The result tells the caller
// who received it, or null for nobody.
template <class I, class F> GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
    GameObject* target = HandlerObject<I>(start);
    if (target) Execute<I>(target, fn);
    return target;
}

bool Inside(const RectTransform& rt, Vector2 p) {
    // The bounds first: most nodes are far from the point, and that test needs no inverse.
    const Rect& b = rt.resolvedWorldRect;
    if (p.x < b.x || p.y < b.y || p.x > b.xMax() || p.y > b.yMax()) return false;
    // Without rotation or skew the bounds are the exact shape, so the test above has already
    // settled it.
    if (rt.resolvedWorld.IsAxisAligned()) return true;
    // A transform with no inverse has collapsed, for instance to zero width, and covers no area.
    if (!rt.resolvedWorld.Invertible()) return false;
    // Needed for rotated rectangles: a 100 x 100 square turned by 45 degrees has bounds about 141
    // wide, and the corners of those bounds lie outside the square.
    Vector2 l = rt.resolvedWorld.Inverse().Apply(p);
    const Rect& r = rt.resolvedRect;
    return l.x >= r.x && l.x <= r.xMax() && l.y >= r.y && l.y <= r.yMax();
}

// Whether a raycast-target graphic of the object takes the point (inside its rectangle): an image with
// an alpha threshold only where its picture is opaque enough.
bool HitsAGraphic(const GameObject& g, Vector2 p) {
    const RectTransform& rt = g.transform();
    // The local point is worked out at most once, and not at all when a graphic without an alpha
    // threshold answers first.
    bool haveLocal = false;
    Vector2 local;
    const auto& comps = g.Components();
    for (std::size_t i = 1; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // The kind bits make the static_cast below valid.
        if (!(ComponentKind::Of(c) & ComponentKind::Graphic)) continue;
        auto* graphic = static_cast<Graphic*>(c);
        if (!graphic->raycastTarget || !graphic->enabled() || graphic->IsDestroyPending()) continue;
        auto* image = dynamic_cast<Image*>(graphic);
        // One accepting graphic is enough for the object to be hit.
        if (!image || image->alphaHitTestMinimumThreshold <= 0) return true;
        if (!haveLocal) {
            if (!rt.resolvedWorld.Invertible()) return false;
            local = rt.resolvedWorld.Inverse().Apply(p);
            haveLocal = true;
        }
        if (image->IsRaycastLocationValid(local)) return true;
    }
    return false;
}

// Searches a subtree for the topmost hit. `blocks` carries the combined CanvasGroup state of the
// ancestors and is passed by value, so one branch cannot change it for its siblings.
GameObject* RaycastNode(GameObject* g, Vector2 p, bool blocks, bool isCanvasRoot) {
    if (!g->activeInHierarchy() || g->IsDestroyPending()) return nullptr;
    const RectTransform& rt = g->transform();
    if (rt.resolvedFrame == 0) return nullptr; // never laid out, so never drawn
    // One pass over the components (the RectTransform, always first, is skipped).
    bool hasGraphic = false;
    const auto& comps = g->Components();
    for (std::size_t i = 1; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        unsigned kind = ComponentKind::Of(c);
        if (!(kind & ComponentKind::Behaviour)) continue;
        auto* b = static_cast<Behaviour*>(c);
        // Comes before the kinds are told apart, so a disabled CanvasGroup or Mask has no effect.
        if (!b->enabled() || b->IsDestroyPending()) continue;
        if (kind & ComponentKind::Graphic) {
            hasGraphic = hasGraphic || static_cast<Graphic*>(c)->raycastTarget;
        } else if (kind & ComponentKind::CanvasGroup) {
            auto* cg = static_cast<CanvasGroup*>(c);
            // With the parent state false and this group's own flag true, the result is true if
            // the group ignores its parents and false if not.
            blocks = cg->ignoreParentGroups ? cg->blocksRaycasts : blocks && cg->blocksRaycasts;
        } else if (kind & ComponentKind::Mask) {
            // Returning here drops the children as well as the object itself.
            if (!Inside(rt, p)) return nullptr;
        } else if ((kind & ComponentKind::Canvas) && static_cast<Canvas*>(c)->overrideSorting &&
                   !isCanvasRoot) {
            return nullptr; // hit-tested in its own sorting slot
        }
    }
    const auto& kids = g->Children();
    // Later children are drawn over earlier ones and over their parent, so the search goes last to
    // first and reaches the object itself at the end.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* hit = RaycastNode(it->get(), p, blocks, false)) return hit;
    // `blocks` is checked after the children, because a child group that ignores its parents may
    // be hit even when this object may not.
    if (blocks && hasGraphic && Inside(rt, p) && HitsAGraphic(*g, p)) return g;
    return nullptr;
}

// The object a press selects: one with an interactable Selectable.
GameObject* SelectableObject(GameObject* g) {
    // Looks at the given object alone; without an interactable Selectable the answer is null,
    // which the caller uses to deselect.
    if (!g) return nullptr;
    for (auto* s : g->GetComponents<Selectable>())
        if (s->IsInteractable()) return g;
    return nullptr;
}

// An object counts as its own ancestor, so between a parent and its child the answer is the
// parent. Null if either is null or they share no root.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

} // namespace

EventSystem::EventSystem(Scene* scene) : scene_(scene) {
    if (!g_current) g_current = this;
}

EventSystem::~EventSystem() {
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() {
    return g_current;
}

Scene* EventSystem::SceneNow() const {
    return scene_ ? scene_ : Scene::Active();
}

GameObject* EventSystem::Raycast(Vector2 p) const {
    Scene* s = SceneNow();
    if (!s) return nullptr;
    auto canvases = Canvas::SortedCanvases(*s);
    // Walks from the end of the sorted list, where the topmost canvas is.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* g = (*it)->gameObject();
        // The search starts at the canvas object, so the groups above it must be gathered
        // beforehand.
        bool blocks = CanvasGroup::GroupBlocksRaycasts(g->parent());
        // Masks above a nested override-sorting canvas still clip it.
        bool clipped = false;
        for (GameObject* a = g->parent(); a && !clipped; a = a->parent())
            if (auto* m = a->GetComponent<Mask>(); m && m->enabled() && !Inside(a->transform(), p))
                clipped = true;
        if (clipped) continue;
        if (GameObject* hit = RaycastNode(g, p, blocks, true)) return hit;
    }
    return nullptr;
}

// The event data holds raw pointers. Copying them anew from the handles turns any object that has
// gone into null before a handler reads it.
void EventSystem::Refresh(PointerState& st) {
    st.data.pointerEnter = st.enter.Get();
    st.data.pointerPress = st.press.Get();
    st.data.rawPointerPress = st.rawPress.Get();
    st.data.pointerDrag = st.drag.Get();
    st.data.pointerClick = st.click.Get();
}

void EventSystem::UpdateEnter(PointerState& st, GameObject* hit) {
    GameObject* old = st.enter.Get();
    if (old == hit) return;
    // Objects shared by both hover chains get neither exit nor enter, so moving from a panel to
    // its own child sends no exit to the panel.
    GameObject* common = CommonAncestor(old, hit);
    // Stored before the callbacks, so that they find the new hover state.
    st.enter = hit;
    Refresh(st);
    for (GameObject* g = old; g && g != common; g = g->parent())
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(st.data); });
    // The chain is collected up front in handles, because an enter handler may destroy or move
    // objects further up. Both loops run from the child towards the root.
    std::vector<Handle<GameObject>> chain;
    for (GameObject* g = hit; g && g != common; g = g->parent())
        chain.emplace_back(g);
    for (auto& h : chain)
        if (GameObject* g = h.Get())
            Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& e) { e.OnPointerEnter(st.data); });
}

void EventSystem::CancelPress(PointerState& st) {
    // Cleared before the pointer up is sent, so its handler already sees that no click will
    // follow.
    st.data.eligibleForClick = false;
    if (GameObject* press = st.press.Get()) {
        Refresh(st);
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(st.data); });
    }
    // The drag target is left alone: PointerMove cancels the press and then begins the drag with
    // it.
    st.press.Reset();
    st.rawPress.Reset();
    st.click.Reset();
    Refresh(st);
}

bool EventSystem::AnotherPointerDown(int id) const {
    // Pointers that merely hover have an entry too, hence the check of `down`.
    for (auto& [other, st] : pointers_)
        if (other != id && st.down) return true;
    return false;
}

void EventSystem::PointerDown(int id, Vector2 p) {
    // A second press without a release first ends the old press at the new point, so its targets
    // get their up.
    if (auto it = pointers_.find(id); it != pointers_.end() && it->second.down) PointerUp(id, p);
    // A new press starts afresh, even if the last one of this id was ignored.
    ignored_.erase(id);
    if (!multiTouchEnabled && AnotherPointerDown(id)) {
        ignored_.insert(id);
        return;
    }
    PointerEventData data;
    data.pointerId = id;
    data.position = p;
    data.pressPosition = p;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    // Before the press is recorded, so a listener that feeds the event system cannot meet a half-made
    // press of this pointer.
    onPointerDown.Invoke(data);

    PointerState& st = pointers_[id];
    if (st.down) return; // a listener pressed this pointer itself; that press stands
    st.down = true;
    // Replaces data left from hovering; the `enter` handle stays, so UpdateEnter can still tell
    // what the pointer was over.
    st.data = data;

    GameObject* hit = Raycast(p);
    // Enter, exit and field callbacks may destroy the hit object, so the raw pointer is read back
    // from this handle after them.
    Handle<GameObject> hitHandle(hit);
    UpdateEnter(st, hit);
    hit = hitHandle.Get();

    if (InputField* f = InputField::Focused()) {
        // Searching the parents lets a press on a child of the field, such as its text, keep the
        // editing going.
        InputField* under = hit ? hit->GetComponentInParent<InputField>() : nullptr;
        if (under != f) f->DeactivateInputField();
        hit = hitHandle.Get();
    }

    Refresh(st);
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(st.data); });
    hit = hitHandle.Get();
    GameObject* click = HandlerObject<IPointerClickHandler>(hit);
    // With no pointer down handler found, the object that would be clicked counts as the pressed
    // one.
    if (!press) press = click;
    // Kept as a copy because selection events can be sent long after this pointer's entry is gone.
    selectData_ = st.data;
    SetSelectedGameObject(SelectableObject(press));
    st.press = press;
    st.rawPress = hit;
    st.click = click;
    // Chosen separately from the press: a button in a scrolling list can be the press target while
    // the list is the drag target.
    st.drag = HandlerObject<IDragHandler>(hit);
    Refresh(st);
    // The last chance to change useDragThreshold before PointerMove reads it.
    if (GameObject* drag = st.drag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(st.data); });
}

void EventSystem::PointerMove(int id, Vector2 p) {
    if (ignored_.contains(id)) return;
    // Creates an entry for a pointer not seen before, which is how a mouse hovers without a press.
    PointerState& st = pointers_[id];
    st.data.pointerId = id;
    st.data.delta = p - st.data.position;
    st.data.position = p;
    UpdateEnter(st, Raycast(p));
    if (!st.down) return;
    GameObject* drag = st.drag.Get();
    // With no drag target the distance moved does not matter, and the press can still become a
    // click.
    if (!drag) return;
    if (!st.data.dragging) {
        // Measured from the press point, so many small moves add up. Exactly the threshold is
        // enough.
        float moved = (p - st.data.pressPosition).Length();
        if (st.data.useDragThreshold && moved < EffectiveDragThreshold()) return;
        // A drag is never a click. The press is taken back from anything but the dragged object
        // itself (a slider keeps its pressed state while its handle is dragged).
        if (st.press.Get() != drag) CancelPress(st);
        st.data.eligibleForClick = false;
        st.data.dragging = true;
        Refresh(st);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(st.data); });
    }
    // A begin drag handler may have destroyed the target, so it is read again. The move that
    // begins a drag also sends the first drag event.
    if ((drag = st.drag.Get())) {
        Refresh(st);
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(st.data); });
    }
}

void EventSystem::PointerUp(int id, Vector2 p) {
    // The release of an ignored pointer ends its ignoring and goes no further.
    if (ignored_.erase(id)) return;
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) return;
    PointerState& st = it->second;
    st.data.delta = p - st.data.position;
    st.data.position = p;
    GameObject* hit = Raycast(p);
    Handle<GameObject> hitHandle(hit);
    Refresh(st);
    if (GameObject* press = st.press.Get())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(st.data); });
    hit = hitHandle.Get();
    GameObject* click = st.click.Get();
    // Compares the click handlers, not the hit objects, so press and release may fall on different
    // children of one button.
    if (click && st.data.eligibleForClick && HandlerObject<IPointerClickHandler>(hit) == click) {
        st.data.clickCount = 1;
        Refresh(st);
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(st.data); });
    }
    if (GameObject* drag = st.drag.Get(); drag && st.data.dragging) {
        Refresh(st);
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(st.data); });
    }
    st.down = false;
    st.data.dragging = false;
    st.press.Reset();
    st.rawPress.Reset();
    st.click.Reset();
    st.drag.Reset();
    // Needs the entry, so it comes before the erase.
    UpdateEnter(st, nullptr);
    pointers_.erase(id);
}

void EventSystem::PointerCancel(int id) {
    if (ignored_.erase(id)) return;
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& st = it->second;
    // A hovering pointer has no press to cancel and just gets its exits below.
    if (st.down) {
        CancelPress(st);
        if (GameObject* drag = st.drag.Get(); drag && st.data.dragging) {
            Refresh(st);
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(st.data); });
        }
    }
    st.drag.Reset();
    UpdateEnter(st, nullptr);
    pointers_.erase(id);
}

void EventSystem::CancelAllPointers() {
    ignored_.clear();
    // PointerCancel erases from pointers_, so the ids are copied first instead of walking the map
    // while it shrinks.
    std::vector<int> ids;
    for (auto& [id, st] : pointers_)
        ids.push_back(id);
    for (int id : ids)
        PointerCancel(id);
}

void EventSystem::Scroll(Vector2 p, Vector2 delta) {
    // Uses data of its own and leaves the stored state of the pointers untouched.
    PointerEventData data;
    data.pointerId = -1;
    data.position = p;
    data.scrollDelta = delta;
    GameObject* hit = Raycast(p);
    data.pointerEnter = hit;
    ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::TextInput(std::string_view utf8) {
    if (InputField* f = InputField::Focused()) f->ProcessTextInput(utf8);
}

void EventSystem::KeyDown(Key key) {
    // A focused field takes all keys, so Escape then does not reach onBack.
    if (InputField* f = InputField::Focused()) {
        f->ProcessKey(key);
        return;
    }
    if (key == Key::Escape || key == Key::Back) onBack.Invoke();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Set before the callbacks. If a deselect handler selects something else, the read below picks
    // up that newer choice.
    selected_ = object;
    if (old) Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(selectData_); });
    if (GameObject* now = selected_.Get())
        Execute<ISelectHandler>(now, [&](ISelectHandler& h) { h.OnSelect(selectData_); });
}

void EventSystem::UpdateSelected() {
    if (GameObject* g = selected_.Get())
        Execute<IUpdateSelectedHandler>(g,
                                        [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(selectData_); });
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.enter.Get() != nullptr;
}

const PointerEventData* EventSystem::PointerData(int id) const {
    auto it = pointers_.find(id);
    // Points into the map, so it must not be kept past the pointer's release or cancel.
    return it == pointers_.end() ? nullptr : &it->second.data;
}
