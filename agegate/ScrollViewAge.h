#pragma once
// A snapping digit wheel: a list view of BaseItemData cells (AgeItemScrollView) driven by its Scroller
// (set in the template with its drag, snapping and looping settings). The context holds the selected
// index; the scroller's selection reports and a click on a cell select an item.
#include "agegate/BaseContext.h"
#include "agegate/BaseItemData.h"
#include "platform/ui/ScrollViewOf.h"

#include <cmath>

#include <vector>

class ScrollViewAge : public ScrollViewOf<BaseItemData, BaseContext> {
public:
    ZD_COMPONENT_CLONE(ScrollViewAge)

    // Connects the cells' clicks to SelectCell and the scroller's reports to this view.
    void Initialize() override;

    // New items: the cells are refreshed and the scroller told their count.
    void UpdateData(std::vector<BaseItemData> items);
    // Selects the item and scrolls it to the middle in 0.05 s; ignored for an index out of range or the
    // one already selected.
    void SelectCell(int index);
    // Stores a new selection and refreshes the visible cells; the same index again does nothing.
    void UpdateSelection(int index);
};
