#pragma once
// A GridView over items of type TItem with a context of type TContext shared by its cells (derived
// from GridViewCellOf<TItem, TContext>), as ScrollViewOf is for lists.
#include "platform/ui/GridView.h"
#include "platform/ui/GridViewCellOf.h"

#include <utility>
#include <vector>

template <class TItem, class TContext> class GridViewOf : public GridView {
public:
    using Cell = GridViewCellOf<TItem, TContext>;

    TContext Context{};

    const std::vector<TItem>& ItemsSource() const { return items_; }

    // Replaces the items and lays the grid out again.
    void UpdateContents(std::vector<TItem> items) {
        items_ = std::move(items);
        SetItemCount(static_cast<int>(items_.size()));
    }

protected:
    void BindCell(GridViewCell& cell) override {
        if (auto* typed = dynamic_cast<Cell*>(&cell)) typed->Bind(&Context, &items_[cell.Index]);
    }

private:
    std::vector<TItem> items_;
};
