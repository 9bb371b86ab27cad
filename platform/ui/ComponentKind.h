#pragma once
// What UI role a component plays, found once per component type and cached, so the per-frame walks
// (layout, raycasts, drawing) test a bit instead of trying several dynamic_casts on every node.
// Main thread only.
#include "platform/scene/Component.h"

namespace ComponentKind {
enum : unsigned {
    Behaviour = 1u << 0,
    Graphic = 1u << 1,
    CanvasGroup = 1u << 2,
    Mask = 1u << 3,
    Canvas = 1u << 4,
    LayoutElement = 1u << 5,
    HorizontalOrVerticalLayoutGroup = 1u << 6,
    GridLayoutGroup = 1u << 7,
    ContentSizeFitter = 1u << 8,
};

unsigned Of(const Component* c);
} // namespace ComponentKind
