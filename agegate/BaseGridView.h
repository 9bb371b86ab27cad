#pragma once
// A grid of BaseItemData cells (BaseItem) over the platform's virtualised grid, with the selection and
// the cells' click callback in its context. Its cell template (cellPrefab, or the template the
// registration gives) and the scroller are set in the template; its paddings and spacings
// (PaddingTop, SetPaddingTop, ... of the platform grid) re-lay it out at once when written.
#include "agegate/Alignment.h"
#include "agegate/BaseContext.h"
#include "agegate/BaseItemData.h"
#include "platform/ui/GridViewOf.h"

#include <functional>

class BaseGridView : public GridViewOf<BaseItemData, BaseContext> {
public:
    ZD_COMPONENT_CLONE(BaseGridView)

    void UpdateSelection(int index);
    void OnCellClicked(std::function<void(int)> callback);
    void ScrollTo(int index, float duration, Ease ease, Alignment alignment);
    void JumpTo(int index, Alignment alignment);
    static float GetAlignment(Alignment alignment) { return AlignmentPosition(alignment); }
};
