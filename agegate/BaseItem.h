#pragma once
// A cell of a BaseGridView: keeps the item it shows; a click on its button calls the context's
// OnCellClicked with the item's ID (not the cell's place in the grid).
#include "agegate/BaseContext.h"
#include "agegate/BaseItemData.h"
#include "platform/ui/GridViewCellOf.h"

#include <optional>

class Button;

class BaseItem : public GridViewCellOf<BaseItemData, BaseContext> {
public:
    ZD_COMPONENT_CLONE(BaseItem)

    Handle<Button> button;
    std::optional<BaseItemData> _itemData;

    void Start() override;
    void UpdateContent(const BaseItemData& item) override { _itemData = item; }
    void RemapReferences(const CloneMap& map) override;
};
