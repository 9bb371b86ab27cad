/*
 * Shows a scrolling grid of items with a pool of cells that are rebound as rows enter the view.
 * Positions are counted in row pitches (cell plus spacing along the scroll axis), so position 1.5
 * at pitch 110 means 165 units scrolled. The setters store a clamped value and call Relayout,
 * which updates the scroller's range and places the cells again. Scrolling arrives through the
 * listener added by Initialize and passes through UpdatePosition to Place, where cells are bound
 * and positioned for both routes.
 */
#include "platform/ui/GridView.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GridViewCell.h"
#include "platform/ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace {
float NonNegative(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
} // namespace

void GridView::SetColumns(int columns) {
    // At least 1, because ContentLength, PositionOf and Place divide by it.
    s_.columns = std::max(1, columns);
    Relayout();
}
void GridView::SetCellSize(Vector2 size) {
    s_.cellSize = {NonNegative(size.x), NonNegative(size.y)};
    Relayout();
}
void GridView::SetPaddingTop(float value) {
    s_.paddingTop = NonNegative(value);
    Relayout();
}
void GridView::SetPaddingBottom(float value) {
    s_.paddingBottom = NonNegative(value);
    Relayout();
}
void GridView::SetSpacingY(float value) {
    s_.spacingY = NonNegative(value);
    Relayout();
}
void GridView::SetSpacingX(float value) {
    s_.spacingX = NonNegative(value);
    Relayout();
}

void GridView::Initialize() {
    // SetItemCount and UpdatePosition may run before Start, so each initializes on demand; the
    // flag keeps the listener from being added twice.
    r_.initialized = true;
    if (Scroller* s = scroller.Get())
        s->onValueChanged.AddListener(this, [this](float p) { UpdatePosition(p); });
}

void GridView::Start() {
    if (!r_.initialized) Initialize();
    Relayout();
}

RectTransform* GridView::Container() {
    if (RectTransform* c = cellContainer.Get()) return c;
    return &transform();
}

float GridView::ViewLength() const {
    const RectTransform* c = cellContainer.Get();
    const Rect r = (c ? c : &transform())->rect();
    return vertical ? r.height : r.width;
}

float GridView::RowPitch() const {
    return (vertical ? s_.cellSize.y : s_.cellSize.x) + s_.spacingY;
}

float GridView::ContentLength() const {
    // Rounds up: 10 items in 3 columns give (10 + 2) / 3 = 4 rows. Cells of 100 with spacing 10
    // and no padding then take 4 * 100 + 3 * 10 = 430.
    const int rows = (r_.itemCount + s_.columns - 1) / s_.columns;
    const float cell = vertical ? s_.cellSize.y : s_.cellSize.x;
    return s_.paddingTop + s_.paddingBottom + static_cast<float>(rows) * cell +
           static_cast<float>(std::max(0, rows - 1)) * s_.spacingY;
}

std::vector<GridViewCell*> GridView::Cells() const {
    std::vector<GridViewCell*> out;
    for (auto& h : r_.pool)
        if (GridViewCell* c = h.Get()) out.push_back(c);
    return out;
}

GridViewCell* GridView::CreateCell() {
    GameObject& parent = *Container()->gameObject();
    GameObject* made = nullptr;
    if (cellFactory)
        made = cellFactory(parent);
    else if (GameObject* prefab = cellPrefab.Get())
        made = GameObject::Instantiate(prefab, &parent);
    GridViewCell* cell = made ? made->GetComponent<GridViewCell>() : nullptr;
    if (!cell) {
        Log::Error("GridView " + gameObject()->name + ": its cell prefab has no GridViewCell");
        if (made) made->DetachAndDestroy();
        return nullptr;
    }
    cell->SetView(this);
    made->SetActive(false);
    return cell;
}

float GridView::PositionOf(int index, float alignment) const {
    const float pitch = RowPitch();
    if (pitch <= 0 || r_.itemCount <= 0) return 0;
    const int row = std::clamp(index, 0, r_.itemCount - 1) / s_.columns;
    const float cell = vertical ? s_.cellSize.y : s_.cellSize.x;
    const float rowStart = s_.paddingTop + static_cast<float>(row) * pitch;
    // Alignment 0 puts the row at the view's start, 1 at its end. A row starting at 220, with cell
    // 100, view 200 and alignment 0.5, gives 220 - 0.5 * 100 = 170, which is 1.55 pitches of 110.
    const float scrolled = rowStart - alignment * (ViewLength() - cell);
    const float maxScrolled = std::max(0.0f, ContentLength() - ViewLength());
    return std::clamp(scrolled, 0.0f, maxScrolled) / pitch;
}

void GridView::JumpTo(int index, float alignment) {
    const float p = PositionOf(index, alignment);
    if (Scroller* s = scroller.Get())
        s->SetPosition(p);
    else
        UpdatePosition(p);
}

void GridView::ScrollTo(int index, float duration, Ease ease, float alignment) {
    const float p = PositionOf(index, alignment);
    if (Scroller* s = scroller.Get())
        s->ScrollTo(p, duration, ease);
    else
        UpdatePosition(p);
}

void GridView::SetItemCount(int count) {
    if (!r_.initialized) Initialize();
    r_.itemCount = std::max(0, count);
    Relayout();
}

void GridView::UpdatePosition(float position) {
    if (!r_.initialized) Initialize();
    Place(position, false);
}

void GridView::Refresh() {
    Place(r_.position, true);
}

void GridView::Relayout() {
    const float pitch = RowPitch();
    if (Scroller* s = scroller.Get()) {
        s->SetTotalCount(r_.itemCount > 0 ? 1 : 0);
        s->SetMaxPosition(pitch > 0 ? std::max(0.0f, ContentLength() - ViewLength()) / pitch : 0);
    }
    Place(r_.position, true);
}

void GridView::Place(float position, bool force) {
    // Kept even when nothing can be placed yet, so a later Relayout can use it once the view has a
    // size.
    r_.position = position;
    const float pitch = RowPitch();
    const float view = ViewLength();
    if (pitch <= 0 || view <= 0 || !std::isfinite(position)) return;
    const float cell = vertical ? s_.cellSize.y : s_.cellSize.x;
    const float scrolled = position * pitch;
    const int rows = (r_.itemCount + s_.columns - 1) / s_.columns;
    // Rows whose extent meets the view.
    const int firstRow =
        std::max(0, static_cast<int>(std::floor((scrolled - s_.paddingTop - cell) / pitch)) + 1);
    // With scrolled 170, view 200, pitch 110, cell 100 and no padding, firstRow is floor(70 / 110)
    // + 1 = 1 and lastRow is floor(370 / 110) = 3.
    const int lastRow =
        std::min(rows - 1, static_cast<int>(std::floor((scrolled + view - s_.paddingTop) / pitch)));
    // View 200 at pitch 110 gives ceil(1.82) + 1 = 3 rows. The pitch is never less than a cell, so
    // no more rows can meet the view and a full pool has a slot for each visible item.
    const int rowsThatFit = static_cast<int>(std::ceil(view / pitch)) + 1;
    const int needed = r_.itemCount <= 0 ? 0 : std::min(r_.itemCount, rowsThatFit * s_.columns);
    while (static_cast<int>(r_.pool.size()) < needed) {
        GridViewCell* c = CreateCell();
        if (!c) return;
        r_.pool.emplace_back(c);
    }
    const int poolSize = static_cast<int>(r_.pool.size());
    std::vector<char> used(static_cast<std::size_t>(poolSize), 0);
    for (int row = firstRow; row <= lastRow; ++row) {
        const float local = s_.paddingTop + static_cast<float>(row) * pitch - scrolled;
        for (int column = 0; column < s_.columns; ++column) {
            const int index = row * s_.columns + column;
            if (index >= r_.itemCount || poolSize == 0) break;
            // With 9 cells, items 3 to 9 take slots 3 to 8 and 0, so an item keeps its cell while
            // it stays in view.
            const int slot = index % poolSize;
            GridViewCell* c = r_.pool[slot].Get();
            if (!c || used[slot]) continue;
            used[slot] = 1;
            if (force || c->Index != index || !c->IsVisible()) {
                // Index and Column are set before BindCell, which is handed only the cell.
                c->Index = index;
                c->Column = column;
                c->SetVisible(true);
                BindCell(*c);
                c->Refresh();
            }
            // Needed for cells that weren't rebound too, since scrolling moves them. At scrolled
            // 170, a row starting at 220 has local 50 and its centre at (50 + 50) / 200 = 0.5.
            c->UpdatePosition((local + cell / 2) / view, local);
        }
    }
    // Cells left over after scrolling or a smaller item count are hidden but stay in the pool for
    // reuse.
    for (int slot = 0; slot < poolSize; ++slot)
        if (!used[slot])
            if (GridViewCell* c = r_.pool[slot].Get()) c->SetVisible(false);
}

void GridView::RemapReferences(const CloneMap& map) {
    scroller = map.Map(scroller);
    cellContainer = map.Map(cellContainer);
    cellPrefab = map.Map(cellPrefab);
}
