#pragma once
// A ScrollView over a list of items of type TItem, with one context object of type TContext shared by
// its cells (the selection, a click callback...). Its cells derive from ScrollViewCellOf<TItem,
// TContext>; each gets UpdateContent(item) with its item whenever the contents are set or refreshed.
#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewCellOf.h"

#include <utility>
#include <vector>

template <class TItem, class TContext> class ScrollViewOf : public ScrollView {
public:
    using Cell = ScrollViewCellOf<TItem, TContext>;

    TContext Context{};

    const std::vector<TItem>& ItemsSource() const { return items_; }

protected:
    // Replaces the items and refreshes every visible cell.
    void UpdateContents(std::vector<TItem> items) {
        items_ = std::move(items);
        SetItemCount(static_cast<int>(items_.size()));
    }
    void BindCell(ScrollViewCell& cell) override {
        if (auto* typed = dynamic_cast<Cell*>(&cell)) typed->Bind(&Context, &items_[cell.Index]);
    }

private:
    std::vector<TItem> items_;
};
