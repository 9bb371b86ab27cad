/*
 * Stores the selection before handing a move to the platform grid, so the cells are refreshed with
 * the new index first; asking for the index already selected skips the refresh but still moves the
 * grid.
 */
#include "agegate/BaseGridView.h"

void BaseGridView::UpdateSelection(int index) {
    if (index == Context.SelectedIndex) return;
    Context.SelectedIndex = index;
    Refresh();
}

void BaseGridView::OnCellClicked(std::function<void(int)> callback) {
    Context.OnCellClicked = std::move(callback);
}

void BaseGridView::ScrollTo(int index, float duration, Ease ease, Alignment alignment) {
    UpdateSelection(index);
    GridView::ScrollTo(index, duration, ease, GetAlignment(alignment));
}

void BaseGridView::JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    GridView::JumpTo(index, GetAlignment(alignment));
}
