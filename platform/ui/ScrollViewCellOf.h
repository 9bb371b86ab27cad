#pragma once
// A cell of a ScrollViewOf<TItem, TContext>: UpdateContent gets the cell's item each time it shows
// another one or the view refreshes; Context() is the view's shared context (nullptr outside a view).
// The pointers the view binds are valid until the view next changes its items, which also rebinds
// every visible cell.
#include "platform/ui/ScrollViewCell.h"

template <class TItem, class TContext> class ScrollViewCellOf : public ScrollViewCell {
public:
    virtual void UpdateContent(const TItem& item) { (void)item; }
    TContext* Context() const { return View() ? context_ : nullptr; }

    void Bind(TContext* context, const TItem* item) {
        context_ = context;
        item_ = item;
    }
    void Refresh() override {
        if (item_ && View()) UpdateContent(*item_);
    }

private:
    TContext* context_ = nullptr;
    const TItem* item_ = nullptr;
};
