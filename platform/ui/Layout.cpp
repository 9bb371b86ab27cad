/*
 * Root canvases are sized first, then one walk over the tree sets widths, a second sets heights,
 * and ResolveTree finally turns anchors into world transforms and rectangles from parent to child.
 * Size queries and placement run in opposite directions: ElementSizes and GroupSizes gather what
 * an object asks for from its descendants upward, while Arrange fixes an object's own size before
 * its children are visited. Requested sizes are recomputed on each query, so changed components
 * need no invalidation. Results live in the RectTransforms, and a global counter marks which
 * objects the latest resolve reached.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Both Resolve overloads advance this and ResolveTree copies it into resolvedFrame, so an object
// whose stamp differs from ResolveCount() was not reached by the latest resolve. Rebuild leaves it
// alone, because it computes no world rectangles.
unsigned long long g_resolveCount = 0;

// Axis 0 is x and any other value is y. The reference lets SetChildAlongAxis write one side of
// sizeDelta and keep the other.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// What is asked for along one axis. min and preferred are lengths, but flexible is a weight: with
// 60 points to spare, weights 1 and 2 receive 20 and 40.
struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
};

// The primary template has no body, so Enabled<T> can only be used with types that have a
// specialisation below. A new component type needs its own.
template <class T> constexpr unsigned KindBit();
template <> constexpr unsigned KindBit<LayoutElement>() {
    return ComponentKind::LayoutElement;
}
template <> constexpr unsigned KindBit<ContentSizeFitter>() {
    return ComponentKind::ContentSizeFitter;
}
template <> constexpr unsigned KindBit<GridLayoutGroup>() {
    return ComponentKind::GridLayoutGroup;
}
template <> constexpr unsigned KindBit<Canvas>() {
    return ComponentKind::Canvas;
}
template <> constexpr unsigned KindBit<HorizontalOrVerticalLayoutGroup>() {
    return ComponentKind::HorizontalOrVerticalLayoutGroup;
}

// The first enabled component of type T; the RectTransform (always first) is skipped.
template <class T> T* Enabled(const GameObject* g) {
    const auto& list = g->Components();
    for (std::size_t i = 1; i < list.size(); ++i) {
        Component* c = list[i].get();
        // The kind bit has to be tested before the static_cast, which checks nothing at run time.
        if (!(ComponentKind::Of(c) & KindBit<T>())) continue;
        auto* t = static_cast<T*>(c);
        // A component waiting for destruction is still in the list, so it is passed over here and
        // a later one of the same type can be found.
        if (t->enabled() && !t->IsDestroyPending()) return t;
    }
    return nullptr;
}

// Sizing and placement both take their children from here, so they agree on who counts and in what
// order. ignoreLayout is honoured only while its LayoutElement is enabled.
std::vector<RectTransform*> LayoutChildren(const GameObject* g) {
    std::vector<RectTransform*> out;
    for (auto& ch : g->Children()) {
        if (!ch->activeInHierarchy()) continue;
        if (auto* le = Enabled<LayoutElement>(ch.get()); le && le->ignoreLayout) continue;
        out.push_back(&ch->transform());
    }
    return out;
}

// Declared ahead because the size queries are mutually recursive: ChildSizes asks ElementSizes,
// which asks GroupSizes about a nested group, which asks ChildSizes again.
Sizes ElementSizes(const RectTransform& rt, int axis, const TextMeasurer& m);

Sizes ChildSizes(const RectTransform& child, int axis, bool control, bool forceExpand,
                 const TextMeasurer& m) {
    Sizes s;
    if (!control) {
        // sizeDelta is the real size once SetChildAlongAxis has collapsed the anchors to a point.
        // Equal min and preferred stop the group from shrinking the child's cell.
        s.min = s.preferred = At(child.sizeDelta, axis);
    } else {
        s = ElementSizes(child, axis, m);
    }
    // Forced expansion raises the weight to at least 1: a child with 0 joins in the sharing, and
    // one with 3 keeps 3.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

bool Control(const HorizontalOrVerticalLayoutGroup& g, int axis) {
    return axis == 0 ? g.childControlWidth : g.childControlHeight;
}
bool Expand(const HorizontalOrVerticalLayoutGroup& g, int axis) {
    return axis == 0 ? g.childForceExpandWidth : g.childForceExpandHeight;
}
float Padding(const LayoutGroup& g, int axis) {
    return static_cast<float>(axis == 0 ? g.padding.horizontal() : g.padding.vertical());
}

// Along its direction a group sums its children, across it the largest child decides. Preferred
// widths 50, 60 and 70 with spacing 10 and 30 of horizontal padding give 180 + 20 + 30 = 230 in a
// row.
Sizes GroupSizes(const HorizontalOrVerticalLayoutGroup& g, int axis, const TextMeasurer& m) {
    // True for a horizontal group on axis 0 and a vertical one on axis 1.
    const bool along = (axis == 1) == g.IsVertical();
    const float pad = Padding(g, axis);
    Sizes t{pad, pad, 0};
    auto children = LayoutChildren(g.gameObject());
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(*c, axis, Control(g, axis), Expand(g, axis), m);
        if (along) {
            t.min += s.min + g.spacing;
            t.preferred += s.preferred + g.spacing;
            t.flexible += s.flexible;
        } else {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        }
    }
    // The loop added one spacing per child, but n children have only n - 1 gaps. An empty group
    // has none to take back and asks for its padding alone.
    if (along && !children.empty()) {
        t.min -= g.spacing;
        t.preferred -= g.spacing;
    }
    // ApplyHV divides by preferred - min, so the difference must not be negative.
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

struct GridShape {
    int columns = 1, rows = 1;
};

// Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows, and no children need none.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// A grid has no flexible size. With the Flexible constraint its minimum width is one column and
// its preferred width is that of a roughly square grid: 7 children ask for ceil(sqrt(7)) = 3
// columns.
Sizes GridSizes(const GridLayoutGroup& g, int axis) {
    const int n = static_cast<int>(LayoutChildren(g.gameObject()).size());
    const int count = std::max(1, g.constraintCount);
    const float pad = Padding(g, axis);
    const float cell = At(g.cellSize, axis), sp = At(g.spacing, axis);
    int minCells = 1, prefCells = 1;
    if (axis == 0) {
        if (g.constraint == GridLayoutGroup::Constraint::FixedColumnCount)
            minCells = prefCells = count;
        else if (g.constraint == GridLayoutGroup::Constraint::FixedRowCount)
            minCells = prefCells = CeilDiv(n, count);
        else
            prefCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        if (g.constraint == GridLayoutGroup::Constraint::FixedColumnCount) {
            minCells = CeilDiv(n, count);
        } else if (g.constraint == GridLayoutGroup::Constraint::FixedRowCount) {
            minCells = count;
        } else {
            // The number of rows follows from the current width, so this answer is right only once
            // the width pass has set it.
            float width = g.transform().rect().width;
            float step = g.cellSize.x + g.spacing.x;
            // One spacing is added because the last column has no gap after it: three 100 wide
            // columns with gaps of 10 need 320, and (320 + 10) / 110 is 3. The small 0.001 keeps
            // rounding from losing a column that fits exactly.
            int cols =
                step <= 0 ? INT_MAX
                          : std::max(1, static_cast<int>(std::floor(
                                            (width - g.padding.horizontal() + g.spacing.x + 0.001f) / step)));
            minCells = CeilDiv(n, cols);
        }
        prefCells = minCells;
    }
    minCells = std::max(minCells, n > 0 ? 1 : 0);
    prefCells = std::max(prefCells, minCells);
    // Three cells of 50 with gaps of 5 and padding 5 take 5 + 150 + 10 = 165. Zero cells leave the
    // padding, without a negative gap.
    auto total = [&](int cells) { return cells <= 0 ? pad : pad + cell * cells + sp * (cells - 1); };
    return {total(minCells), total(prefCells), 0};
}

// Enabled graphics and layout groups on the object are merged by taking the largest value of each
// kind. A graphic contributes only a preferred size, so an image or text alone has a minimum of 0.
Sizes ElementSizes(const RectTransform& rt, int axis, const TextMeasurer& m) {
    Sizes s;
    const GameObject* g = rt.gameObject();
    const auto& comps = g->Components();
    for (std::size_t i = 1; i < comps.size(); ++i) {
        Component* comp = comps[i].get();
        unsigned kind = ComponentKind::Of(comp);
        if (!(kind & ComponentKind::Behaviour) || !static_cast<Behaviour*>(comp)->enabled()) continue;
        if (kind & ComponentKind::Graphic) {
            auto* gr = static_cast<Graphic*>(comp);
            s.preferred = std::max(s.preferred, axis == 0 ? gr->preferredWidth(m) : gr->preferredHeight(m));
        } else if (kind & ComponentKind::HorizontalOrVerticalLayoutGroup) {
            Sizes t = GroupSizes(*static_cast<HorizontalOrVerticalLayoutGroup*>(comp), axis, m);
            s.min = std::max(s.min, t.min);
            s.preferred = std::max(s.preferred, t.preferred);
            s.flexible = std::max(s.flexible, t.flexible);
        } else if (kind & ComponentKind::GridLayoutGroup) {
            auto* grid = static_cast<GridLayoutGroup*>(comp);
            Sizes t = GridSizes(*grid, axis);
            s.min = std::max(s.min, t.min);
            s.preferred = std::max(s.preferred, t.preferred);
        }
    }
    // Applied after the merge because it replaces values instead of competing with them: a text
    // that prefers 110 asks for 80 if preferredWidth is 80. Zero counts as set.
    if (auto* le = Enabled<LayoutElement>(g)) {
        float mn = axis == 0 ? le->minWidth : le->minHeight;
        float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    // A minimum above the preferred size lifts it, which also keeps the bounds of the clamp in
    // ApplyHV in order.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

// Distance from the group's leading edge to its content: the leading padding plus the aligned
// share of the spare room. With size 300, padding 10 and 20, content 200 and centring it is 10 +
// (300 - 230) * 0.5 = 45. Content that is too large makes the second part negative, so centred
// content overflows on both sides.
float StartOffset(const LayoutGroup& g, int axis, float requiredWithoutPadding) {
    float required = requiredWithoutPadding + Padding(g, axis);
    float available = axis == 0 ? g.transform().rect().width : g.transform().rect().height;
    float align = axis == 0 ? AnchorColumn(g.childAlignment) : AnchorRow(g.childAlignment);
    return static_cast<float>(axis == 0 ? g.padding.left : g.padding.top) + (available - required) * align;
}

// Places a child along an axis measured from the group's top-left (pos grows right and down).
void SetChildAlongAxis(RectTransform& c, int axis, float pos, float size, bool setSize) {
    // With both anchors on one point, anchoredPosition is measured from the parent's top-left
    // corner and sizeDelta is the size itself. Both axes are anchored on each call, whichever one
    // is being placed.
    c.anchorMin = {0, 1};
    c.anchorMax = {0, 1};
    if (setSize)
        At(c.sizeDelta, axis) = size;
    else
        size = At(c.sizeDelta, axis);
    // pos is the leading edge, but anchoredPosition locates the pivot, and y grows upward. A child
    // 40 high at pos 5 with its pivot in the middle gets y = -5 - 20 = -25.
    if (axis == 0)
        c.anchoredPosition.x = pos + size * c.pivot.x;
    else
        c.anchoredPosition.y = -pos - size * (1 - c.pivot.y);
}

void ApplyHV(HorizontalOrVerticalLayoutGroup& g, int axis, const TextMeasurer& m) {
    auto children = LayoutChildren(g.gameObject());
    // Only the placement order changes; the totals from GroupSizes do not depend on it.
    if (g.reverseArrangement) std::reverse(children.begin(), children.end());
    const bool along = (axis == 1) == g.IsVertical();
    const bool control = Control(g, axis), expand = Expand(g, axis);
    const float size = axis == 0 ? g.transform().rect().width : g.transform().rect().height;
    const float align = axis == 0 ? AnchorColumn(g.childAlignment) : AnchorRow(g.childAlignment);
    // Across the group's direction the children do not affect each other, so each is sized and
    // aligned on its own.
    if (!along) {
        float inner = size - Padding(g, axis);
        for (RectTransform* c : children) {
            Sizes s = ChildSizes(*c, axis, control, expand, m);
            // A child without flexible size stops at its preferred size, a flexible one fills the
            // room inside the padding. With 80 inside and a preferred size of 40 that is 40 or 80.
            // The minimum wins even if it overflows.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            float start = StartOffset(g, axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required, true);
            } else {
                float inCell = (required - At(c->sizeDelta, axis)) * align;
                SetChildAlongAxis(*c, axis, start + inCell, 0, false);
            }
        }
        return;
    }
    Sizes total = GroupSizes(g, axis, m);
    float pos = static_cast<float>(axis == 0 ? g.padding.left : g.padding.top);
    float flexMul = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Without any flexible weight the whole row is shifted by the alignment. Otherwise the
        // weights use up the surplus: 70 to spare over three weights of 1 adds 23.33 to each
        // child.
        if (total.flexible == 0)
            pos = StartOffset(g, axis, total.preferred - Padding(g, axis));
        else
            flexMul = surplus / total.flexible;
    }
    float lerp = 0;
    // When room is short all children shrink by the same fraction between min and preferred. Two
    // children of min 30 and preferred 80 with a gap of 10 total 70 and 170; in 120 the fraction
    // is 0.5 and each gets 55. Equal totals mean there is nothing to blend, and the test avoids
    // dividing by zero.
    if (total.min != total.preferred)
        lerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(*c, axis, control, expand, m);
        float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexMul;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize, true);
        } else {
            // The group does not resize this child, it only aligns it within the cell it was
            // allotted.
            float inCell = (childSize - At(c->sizeDelta, axis)) * align;
            SetChildAlongAxis(*c, axis, pos + inCell, 0, false);
        }
        // Advances by the allotted cell, not by the child's own size, so uncontrolled children are
        // spread out when expansion is on.
        pos += childSize + g.spacing;
    }
}

void ApplyGrid(GridLayoutGroup& g) {
    auto children = LayoutChildren(g.gameObject());
    const int n = static_cast<int>(children.size());
    // The clamps below have 1 as their lower bound and need at least one child for a valid upper
    // bound.
    if (n == 0) return;
    Rect r = g.transform().rect();
    const int count = std::max(1, g.constraintCount);
    auto fit = [&](float avail, int axis) {
        float step = At(g.cellSize, axis) + At(g.spacing, axis);
        if (step <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(
                               std::floor((avail - Padding(g, axis) + At(g.spacing, axis) + 0.001f) / step)));
    };
    int cx, cy;
    if (g.constraint == GridLayoutGroup::Constraint::FixedColumnCount) {
        cx = count;
        cy = CeilDiv(n, cx);
    } else if (g.constraint == GridLayoutGroup::Constraint::FixedRowCount) {
        cy = count;
        cx = CeilDiv(n, cy);
    } else {
        cx = fit(r.width, 0);
        cy = fit(r.height, 1);
    }
    // perMain is how many children fill one line before the next begins. ax and ay are the columns
    // and rows really used, so a part-filled grid is aligned by its occupied block: 2 children in
    // a 5 column grid are aligned as 2 columns.
    const bool byRow = g.startAxis == GridLayoutGroup::Axis::Horizontal;
    int perMain, ax, ay;
    if (byRow) {
        perMain = cx;
        ax = std::clamp(cx, 1, n);
        ay = std::clamp(cy, 1, CeilDiv(n, perMain));
    } else {
        perMain = cy;
        ay = std::clamp(cy, 1, n);
        ax = std::clamp(cx, 1, CeilDiv(n, perMain));
    }
    perMain = std::max(1, perMain);
    const int corner = static_cast<int>(g.startCorner);
    // Relies on the order of GridLayoutGroup::Corner: odd values are the right-hand corners, 2 and
    // 3 the lower ones.
    const bool right = corner % 2 == 1, bottom = corner / 2 == 1;
    Vector2 required{ax * g.cellSize.x + (ax - 1) * g.spacing.x, ay * g.cellSize.y + (ay - 1) * g.spacing.y};
    Vector2 start{StartOffset(g, 0, required.x), StartOffset(g, 1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 lands in column 2, row 1 when filling by row, and in column 1,
        // row 2 when filling by column.
        int px = byRow ? i % perMain : i / perMain;
        int py = byRow ? i / perMain : i % perMain;
        // Mirrors the index within the used block, so with 3 columns the first child goes to
        // column 2.
        if (right) px = ax - 1 - px;
        if (bottom) py = ay - 1 - py;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (g.cellSize.x + g.spacing.x) * px, g.cellSize.x, true);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (g.cellSize.y + g.spacing.y) * py, g.cellSize.y, true);
    }
}

void Arrange(GameObject* g, int axis, const TextMeasurer& m) {
    // The fitter runs before the groups, because they divide up the size it sets. It measures this
    // object's own request, so with nothing to ask for one the axis becomes 0.
    if (auto* f = Enabled<ContentSizeFitter>(g)) {
        auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
        if (mode != ContentSizeFitter::FitMode::Unconstrained) {
            Sizes s = ElementSizes(g->transform(), axis, m);
            g->transform().SetSizeWithCurrentAnchors(
                axis, mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred);
        }
    }
    if (auto* hv = Enabled<HorizontalOrVerticalLayoutGroup>(g)) ApplyHV(*hv, axis, m);
    // A grid places both axes at once and needs its final width and height, so it waits for the
    // height pass.
    if (axis == 1)
        if (auto* grid = Enabled<GridLayoutGroup>(g)) ApplyGrid(*grid);
}

void Pass(GameObject* g, int axis, const TextMeasurer& m) {
    // Inactive subtrees are left out and keep the sizes they had. ResolveTree has no such test and
    // still gives them world rectangles.
    if (!g->activeInHierarchy()) return;
    if (g->Components().size() > 1) Arrange(g, axis, m);
    for (auto& ch : g->Children())
        Pass(ch.get(), axis, m);
}

void ResolveTree(GameObject* g, const Affine2D& parentWorld, const Rect& parentRect) {
    RectTransform& rt = g->transform();
    Vector2 ps{parentRect.width, parentRect.height};
    // The anchors take a share of the parent's size and sizeDelta adds to it: stretched across a
    // parent 300 wide with a sizeDelta of -20 gives 280.
    Vector2 size = ps.Scale(rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    // Local coordinates have their origin at the pivot, so a width of 280 with a centred pivot
    // starts at -140.
    Rect rect{-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
    // The point anchoredPosition is measured from: the pivot's fraction of the way between the two
    // anchors, in the parent's local space.
    Vector2 ref{parentRect.x + ps.x * (rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x),
                parentRect.y + ps.y * (rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y)};
    Affine2D world =
        parentWorld * Affine2D::TRS(ref + rt.anchoredPosition, rt.localEulerAngles.z, rt.localScale);
    rt.resolvedWorld = world;
    rt.resolvedRect = rect;
    // Rotation can tilt the rectangle, so all four corners are transformed and resolvedWorldRect
    // becomes the upright box around them.
    Vector2 c[4] = {world.Apply({rect.x, rect.y}), world.Apply({rect.x, rect.yMax()}),
                    world.Apply({rect.xMax(), rect.yMax()}), world.Apply({rect.xMax(), rect.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    rt.resolvedWorldRect = {x0, y0, x1 - x0, y1 - y0};
    rt.resolvedFrame = g_resolveCount;
    for (auto& ch : g->Children())
        ResolveTree(ch.get(), world, rect);
}

// The canvas is given the screen size divided by the scale and is then scaled back up, so its
// children work in unscaled units. A 540x960 screen at scale 0.5 gives a 1080x1920 canvas.
void DriveCanvas(Canvas& canvas, Vector2 screen) {
    auto* scaler = canvas.GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    canvas.scaleFactor = s;
    RectTransform& rt = canvas.transform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = screen / s;
    rt.localEulerAngles = {0, 0, 0};
    rt.localScale = {s, s};
    // Without a parent, anchoredPosition is already a world position. Below a parent the
    // ancestors' transforms would shift it, so the world transform is set directly.
    if (!rt.parent())
        rt.anchoredPosition = screen / 2;
    else
        rt.SetWorldTransform(Affine2D::TRS(screen / 2, 0, {s, s}));
}

void CollectRootCanvases(GameObject* g, std::vector<Canvas*>& out) {
    if (!g->activeInHierarchy()) return;
    if (auto* c = Enabled<Canvas>(g); c && c->isRootCanvas() && !c->overrideSorting) {
        out.push_back(c);
        return; // nested canvases draw inside it
    }
    if (auto* c = Enabled<Canvas>(g); c && c->isRootCanvas()) {
        // An override-sorting canvas inside another canvas keeps its parent's layout.
        bool nested = false;
        // The search climbs above the object the walk began at, so resolving a subtree still
        // notices a canvas around it. A nested canvas is not collected, but its children are still
        // searched.
        for (GameObject* p = g->parent(); p && !nested; p = p->parent())
            nested = Enabled<Canvas>(p) != nullptr;
        if (!nested) {
            out.push_back(c);
            return;
        }
    }
    for (auto& ch : g->Children())
        CollectRootCanvases(ch.get(), out);
}

} // namespace

namespace Layout {

void Rebuild(GameObject* root, const TextMeasurer& m) {
    if (!root) return;
    // The whole subtree gets its widths before any height is set, because a parent's height can
    // depend on the wrapping of text far below it.
    Pass(root, 0, m);
    Pass(root, 1, m);
}

void Resolve(GameObject* root, Vector2 screenSize, const TextMeasurer& m) {
    if (!root) return;
    ++g_resolveCount;
    std::vector<Canvas*> canvases;
    CollectRootCanvases(root, canvases);
    for (Canvas* c : canvases)
        DriveCanvas(*c, screenSize);
    Rebuild(root, m);
    GameObject* parent = root->parent();
    // A subtree is resolved against its parent's present transform and rectangle; the parent
    // itself is not laid out again.
    if (parent) {
        RectTransform& pr = parent->transform();
        ResolveTree(root, pr.LocalToWorld(), pr.rect());
    } else {
        ResolveTree(root, Affine2D{}, Rect{});
    }
}

void Resolve(Scene& scene, Vector2 screenSize, const TextMeasurer& m) {
    ++g_resolveCount;
    std::vector<Canvas*> canvases;
    for (auto& r : scene.Roots())
        CollectRootCanvases(r.get(), canvases);
    // All root canvases of the scene are sized before the first tree is rebuilt.
    for (Canvas* c : canvases)
        DriveCanvas(*c, screenSize);
    for (auto& r : scene.Roots()) {
        Rebuild(r.get(), m);
        ResolveTree(r.get(), Affine2D{}, Rect{});
    }
}

// These queries move nothing. The height of a flexible grid is worked out from its current width,
// so ask for it after the widths are up to date.
float MinSize(const RectTransform& rect, int axis, const TextMeasurer& m) {
    return ElementSizes(rect, axis, m).min;
}
float PreferredSize(const RectTransform& rect, int axis, const TextMeasurer& m) {
    return ElementSizes(rect, axis, m).preferred;
}
float FlexibleSize(const RectTransform& rect, int axis, const TextMeasurer& m) {
    return ElementSizes(rect, axis, m).flexible;
}

unsigned long long ResolveCount() {
    return g_resolveCount;
}

} // namespace Layout
