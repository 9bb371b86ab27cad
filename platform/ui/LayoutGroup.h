#pragma once
// Layout groups place their active children (not those with LayoutElement::ignoreLayout) when
// Layout::Resolve runs. The placed children get their anchors at the group's top-left.
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/TextAnchor.h"

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
};

// Children in a row (horizontal) or a column (vertical, top to bottom). With childControlWidth/Height
// the group sets the children's sizes from their min/preferred/flexible sizes; with childForceExpand
// the spare room is shared among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;
    virtual bool IsVertical() const = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ZD_COMPONENT_CLONE(HorizontalLayoutGroup)
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ZD_COMPONENT_CLONE(VerticalLayoutGroup)
    bool IsVertical() const override { return true; }
};

// Children in cells of cellSize, filled along startAxis from startCorner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    ZD_COMPONENT_CLONE(GridLayoutGroup)

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};
