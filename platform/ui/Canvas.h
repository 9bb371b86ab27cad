#pragma once
// The root of a drawn tree. Canvases that are not inside another canvas (or that override sorting) are
// drawn one after another in sortingOrder (ties in tree order); a canvas's objects are drawn parent
// before children, siblings in order. Raycasts go the reverse way.
#include "platform/scene/Behaviour.h"

#include <vector>

class Scene;

class Canvas : public Behaviour {
public:
    ZD_COMPONENT_CLONE(Canvas)

    int sortingOrder = 0;
    // A nested canvas normally draws with its parent canvas; with this it gets its own sortingOrder slot.
    bool overrideSorting = false;

    // The scale the canvas was given by the last Layout::Resolve (screen points per layout unit).
    float scaleFactor = 1;

    // A root canvas: on an active object, with no canvas above it, or overriding sorting.
    bool isRootCanvas() const;
    // Active root canvases of the scene in draw order (bottom first).
    static std::vector<Canvas*> SortedCanvases(const Scene& scene);
};
