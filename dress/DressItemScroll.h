#pragma once
// The dress grid: a vertical scroll view whose content lays the items out and carries their toggle
// group. The first grid ever built gives the item pool its content as the parent of handed-out items.
#include "platform/scene/Object.h"
#include "platform/time/Tween.h"

class CanvasGroup;
class GameObject;
class ScrollRect;
class ToggleGroup;

class DressItemScroll {
public:
    explicit DressItemScroll(GameObject* transform);
    ~DressItemScroll();

    Handle<GameObject> transform;
    Handle<ScrollRect> scroll;
    Handle<CanvasGroup> canvasGroup;

    GameObject* content() const;
    ToggleGroup* group() const;
    // Scrolls the grid back to its start over 0.1 s.
    void ScrollToStart();

private:
    Tween back_;
};
