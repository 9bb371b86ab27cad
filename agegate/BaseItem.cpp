/*
 * Wires the button's click to the shared context; context, callback and item are looked up at
 * click time, so later changes count.
 */
#include "agegate/BaseItem.h"

#include "platform/ui/Button.h"

void BaseItem::Start() {
    Button* b = button.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(this, [this] {
        BaseContext* c = Context();
        if (c && c->OnCellClicked && _itemData) c->OnCellClicked(_itemData->ID());
    });
}

void BaseItem::RemapReferences(const CloneMap& map) {
    button = map.Map(button);
}
