#pragma once
// Forwards the pointer events of one UI element to lists of callbacks, so code can react to a press,
// release, click or drag of any element without a handler class of its own.
//     UIEventListener::Get(bg)->onClick.AddListener([](GameObject*) { ... });
#include "platform/scene/Behaviour.h"
#include "platform/scene/Event.h"
#include "platform/scene/PointerHandlers.h"

class Toggle;

class UIEventListener : public Behaviour,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public ISelectHandler,
                        public IUpdateSelectedHandler {
public:
    ZD_COMPONENT_CLONE(UIEventListener)

    Event<GameObject*> onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onEndDrag,
        onBeginDrag;
    Event<Toggle*> onToggleChange;
    Event<PointerEventData&> onPointerDown, onPointerUp, onDraging;

    // The listener on the element's object, attached when there is none. nullptr for a null element.
    static UIEventListener* Get(GameObject* ui);
    static UIEventListener* Get(Component* ui) { return Get(ui ? ui->gameObject() : nullptr); }

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // Selection of the element, then of its toggle (nullptr when it has none).
    void OnSelect(PointerEventData& e) override;
    void OnUpdateSelected(PointerEventData& e) override;
};
