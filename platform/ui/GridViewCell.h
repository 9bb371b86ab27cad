#pragma once
// A cell of a GridView. The grid tells each visible cell its item Index, its Column within its row,
// Refresh() when its item changes, and UpdatePosition(normalised, local) every time the grid moves:
// `normalised` is the cell's middle along the scroll axis as a fraction of the view (0.5: the middle),
// `local` the distance in layout units from the view's first edge (top, or left) to the cell's first
// edge. The default placement puts the cell there, in its column. Main thread only.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/GridView.h"

class GridViewCell : public Behaviour {
public:
    int Index = -1;
    int Column = 0;

    virtual void SetVisible(bool visible);
    bool IsVisible() const;
    virtual void Refresh() {}
    virtual void UpdatePosition(float normalizedPosition, float localPosition);

    GridView* View() const { return view_.Get(); }
    void SetView(GridView* view) { view_ = Handle<GridView>(view); }

private:
    Handle<GridView> view_;
};
