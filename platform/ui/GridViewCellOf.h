#pragma once
// A cell of a GridViewOf<TItem, TContext>: UpdateContent gets its item when it shows another one or the
// grid refreshes; Context() is the grid's shared context (nullptr outside a grid).
#include "platform/ui/GridViewCell.h"

template <class TItem, class TContext> class GridViewCellOf : public GridViewCell {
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
