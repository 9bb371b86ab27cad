/*
 * Switches a cell's object on or off and places it from the grid's current settings, read afresh
 * on each move; a cell without a grid stays where it is.
 */
#include "platform/ui/GridViewCell.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/GridView.h"

void GridViewCell::SetVisible(bool visible) {
    if (gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
}

bool GridViewCell::IsVisible() const {
    return gameObject()->activeSelf();
}

void GridViewCell::UpdatePosition(float, float localPosition) {
    GridView* view = View();
    if (!view) return;
    const Vector2 size = view->CellSize();
    const int columns = view->Columns();
    const float crossSize = view->vertical ? size.x : size.y;
    // Column offset from the middle of the row: with 3 columns, a cross size of 100 and spacing
    // 10, columns 0, 1 and 2 land at -110, 0 and 110.
    const float cross =
        (static_cast<float>(Column) - static_cast<float>(columns - 1) / 2) * (crossSize + view->SpacingX());
    const float half = view->ViewLength() / 2;
    RectTransform& rt = transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = size;
    // Layout space is y up: a vertical grid runs downwards from the view's top edge.
    if (view->vertical)
        rt.anchoredPosition = {cross, half - localPosition - size.y / 2};
    else
        rt.anchoredPosition = {-half + localPosition + size.x / 2, -cross};
}
