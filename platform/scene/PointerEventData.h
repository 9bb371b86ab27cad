#pragma once
// What a pointer handler is told about the pointer. Positions are screen points (y up). Object pointers
// are valid for the duration of the callback only; the event system keeps handles between events.
#include "platform/core/Math.h"
#include "platform/scene/Forward.h"

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;      // where the pointer is now
    Vector2 delta;         // movement since the last event of this pointer
    Vector2 pressPosition; // where it went down
    Vector2 scrollDelta;   // wheel movement (IScrollHandler)

    GameObject* pointerEnter = nullptr;    // the object under the pointer (raycast hit)
    GameObject* pointerPress = nullptr;    // the object that took the press (has a down or click handler)
    GameObject* rawPointerPress = nullptr; // the hit object at press time
    GameObject* pointerDrag = nullptr;     // the object that takes the drag
    GameObject* pointerClick = nullptr;    // the object that is being clicked

    bool eligibleForClick = false;
    bool dragging = false;
    // Handlers of IInitializePotentialDragHandler may clear this to start dragging at once (sliders).
    bool useDragThreshold = true;
    // Set by a handler to mark the event as consumed.
    bool used = false;
    void Use() { used = true; }
    int clickCount = 0;
};
