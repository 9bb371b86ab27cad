#pragma once
// Base of the interactive widgets: the interactable flag (combined with the canvas groups above) and
// the colour tint of the target graphic for the normal, highlighted, pressed and disabled states.
// Tints are applied at once (fadeDuration is kept for templates).
#include "platform/core/Math.h"
#include "platform/scene/PointerHandlers.h"
#include "platform/ui/Graphic.h"

struct ColorBlock {
    Color normalColor{255, 255, 255, 255};
    Color highlightedColor{245, 245, 245, 255};
    Color pressedColor{200, 200, 200, 255};
    Color selectedColor{245, 245, 245, 255};
    Color disabledColor{200, 200, 200, 128};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by the transition; when unset, the graphic on the same object (found on Awake).
    Handle<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own flag, enabled and active, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return ps_.inside; }
    bool isPointerDown() const { return ps_.down; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows canvas-group changes, which do not notify.
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    virtual void DoStateTransition(SelectionState state);
    void RefreshState();

private:
    bool interactable_ = true;
    // Pointer state belongs to this instance: a clone starts released and outside.
    struct PointerState {
        bool inside = false;
        bool down = false;
        SelectionState lastState = SelectionState::Normal;
        bool haveState = false;
        PointerState() = default;
        PointerState(const PointerState&) {}
        PointerState& operator=(const PointerState&) { return *this; }
    } ps_;
};
