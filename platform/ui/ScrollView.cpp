/*
 * Shows a long list with a small pool of cells that is reused as the position changes. Scroller
 * reports, new item counts and refreshes all end in Place, which grows the pool if needed, assigns
 * items to cells and positions them. A cell is bound and refreshed when its item changes or a
 * refresh is forced, while its position is updated on each pass. Initialize must come before the
 * first placement, so the entry points that may come first run it on demand.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollViewCell.h"
#include "platform/ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace {
int Wrap(int index, int count) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 of 5 gives
    // 4.
    return count <= 0 ? 0 : ((index % count) + count) % count;
}
} // namespace

void ScrollView::Initialize() {
    r_.initialized = true;
    if (Scroller* s = scroller.Get()) {
        s->onValueChanged.AddListener(this, [this](float p) { UpdatePosition(p); });
        if (loop) s->movementType = Scroller::MovementType::Unrestricted;
    }
}

void ScrollView::Start() {
    if (!r_.initialized) Initialize();
}

RectTransform* ScrollView::Container() {
    if (RectTransform* c = cellContainer.Get()) return c;
    return &transform();
}

float ScrollView::ViewLength() const {
    const RectTransform* c = cellContainer.Get();
    const Rect r = (c ? c : &transform())->rect();
    return vertical ? r.height : r.width;
}

std::vector<ScrollViewCell*> ScrollView::Cells() const {
    std::vector<ScrollViewCell*> out;
    for (auto& h : r_.pool)
        if (ScrollViewCell* c = h.Get()) out.push_back(c);
    return out;
}

ScrollViewCell* ScrollView::CreateCell() {
    GameObject& parent = *Container()->gameObject();
    GameObject* made = nullptr;
    if (cellFactory)
        made = cellFactory(parent);
    else if (GameObject* prefab = cellPrefab.Get())
        made = GameObject::Instantiate(prefab, &parent);
    ScrollViewCell* cell = made ? made->GetComponent<ScrollViewCell>() : nullptr;
    if (!cell) {
        Log::Error("ScrollView " + gameObject()->name + ": its cell prefab has no ScrollViewCell");
        if (made) made->DetachAndDestroy();
        return nullptr;
    }
    cell->SetView(this);
    // Index -1 matches no item, so the first placement is sure to bind the cell.
    cell->Index = -1;
    made->SetActive(false);
    return cell;
}

void ScrollView::SetItemCount(int count) {
    if (!r_.initialized) Initialize();
    r_.itemCount = std::max(0, count);
    Place(r_.position, true);
}

void ScrollView::UpdatePosition(float position) {
    if (!r_.initialized) Initialize();
    Place(position, false);
}

void ScrollView::Refresh() {
    Place(r_.position, true);
}

void ScrollView::Place(float position, bool force) {
    r_.position = position;
    if (cellInterval <= 0 || !std::isfinite(position)) return;
    // The position, in items, of the view's start. With interval 0.2, offset 0.5 and position 0 it
    // is -2.5, so the first index is -2, placed at 0.1.
    const float p = position - scrollOffset / cellInterval;
    const float firstIndex = std::ceil(p);
    const float firstPosition = (firstIndex - p) * cellInterval;
    // Enough cells to cover the view from the first one; more only when the view grew.
    const int needed =
        r_.itemCount <= 0 ? 0 : static_cast<int>(std::ceil((1 - firstPosition) / cellInterval - 1e-4f)) + 1;
    while (static_cast<int>(r_.pool.size()) < needed) {
        ScrollViewCell* cell = CreateCell();
        if (!cell) return;
        r_.pool.emplace_back(cell);
    }
    const int poolSize = static_cast<int>(r_.pool.size());
    for (int i = 0; i < poolSize; ++i) {
        const int first = static_cast<int>(firstIndex);
        int index = first + i;
        const float cellPosition = firstPosition + static_cast<float>(i) * cellInterval;
        // The slot follows from the unwrapped index, so an item keeps its cell while it stays in
        // view. With 6 cells, item 4 takes over slot 4 as item -2 leaves.
        ScrollViewCell* cell = r_.pool[Wrap(index, poolSize)].Get();
        if (!cell) continue;
        if (loop) index = Wrap(index, r_.itemCount);
        // Also hides leftover cells when the count drops to 0, since the pool never shrinks.
        if (index < 0 || index >= r_.itemCount || cellPosition > 1 + 1e-4f) {
            cell->SetVisible(false);
            continue;
        }
        if (force || cell->Index != index || !cell->IsVisible()) {
            cell->Index = index;
            cell->SetVisible(true);
            BindCell(*cell);
            cell->Refresh();
        }
        cell->UpdatePosition(cellPosition);
    }
}

void ScrollView::RemapReferences(const CloneMap& map) {
    scroller = map.Map(scroller);
    cellContainer = map.Map(cellContainer);
    cellPrefab = map.Map(cellPrefab);
}
