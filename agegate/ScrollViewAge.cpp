/*
 * Keeps the wheel's selection and its scroller in step: a click selects first and then scrolls,
 * while the scroller's reports go straight to UpdateSelection and start no new scroll.
 */
#include "agegate/ScrollViewAge.h"

#include "platform/ui/Scroller.h"

void ScrollViewAge::Initialize() {
    ScrollViewOf::Initialize();
    Context.OnCellClicked = [this](int index) { SelectCell(index); };
    if (Scroller* s = scroller.Get())
        s->onSelectionChanged.AddListener(this, [this](int i) { UpdateSelection(i); });
}

void ScrollViewAge::UpdateData(std::vector<BaseItemData> items) {
    const int count = static_cast<int>(items.size());
    UpdateContents(std::move(items));
    if (Scroller* s = scroller.Get()) s->SetTotalCount(count);
}

void ScrollViewAge::SelectCell(int index) {
    if (index < 0 || index >= ItemCount() || index == Context.SelectedIndex) return;
    UpdateSelection(index);
    if (Scroller* s = scroller.Get()) {
        // On a looping wheel, the way round that is shorter.
        float target = static_cast<float>(index);
        if (loop && ItemCount() > 0) {
            const float n = static_cast<float>(ItemCount());
            // With 10 items, Position 9 and index 1, base is 0 and target 1; 9 - 1 exceeds 5, so
            // target becomes 11 and the wheel moves two steps forward instead of eight back.
            const float here = s->Position();
            const float base = std::floor(here / n) * n;
            target = base + static_cast<float>(index);
            if (target - here > n / 2) target -= n;
            if (here - target > n / 2) target += n;
        }
        s->ScrollTo(target, 0.05f, Ease::Linear);
    }
}

void ScrollViewAge::UpdateSelection(int index) {
    if (index == Context.SelectedIndex) return;
    Context.SelectedIndex = index;
    Refresh();
}
