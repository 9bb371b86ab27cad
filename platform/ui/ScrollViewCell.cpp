/*
 * Shows or hides a cell through its object's active flag and turns a position along the view into
 * an anchored one.
 */
#include "platform/ui/ScrollViewCell.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollView.h"

void ScrollViewCell::SetVisible(bool visible) {
    if (gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
}

bool ScrollViewCell::IsVisible() const {
    return gameObject()->activeSelf();
}

void ScrollViewCell::PlaceAlongView(float position) {
    ScrollView* view = View();
    if (!view) return;
    // Measured from the middle: 0.1 in a 100 long view gives -40, which is 40 above centre in a
    // vertical list.
    const float along = (position - 0.5f) * view->ViewLength();
    RectTransform& rt = transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    // Layout space is y up: a vertical list runs downwards.
    rt.anchoredPosition = view->vertical ? Vector2{0, -along} : Vector2{along, 0};
}
