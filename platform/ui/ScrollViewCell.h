#pragma once
// A cell of a ScrollView (a virtualised list): the view creates cells from its prefab, recycles them
// as they leave the view, and tells each visible cell its item index and, every time the list moves,
// its position in the view normalised along the scroll axis (0 the first edge, 0.5 the middle, 1 the
// last edge). The default placement puts the cell's pivot at that position along the axis and in the
// middle across it; a cell that scales or colours itself by its position overrides UpdatePosition
// and calls PlaceAlongView. Main thread only.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/ScrollView.h"

class ScrollViewCell : public Behaviour {
public:
    // The item shown, -1 before the view first uses the cell.
    int Index = -1;

    // Shows the cell (the view calls it before UpdateContent) or hides it (recycled).
    virtual void SetVisible(bool visible);
    bool IsVisible() const;
    // Called by the view whenever the cell shows another item or the view refreshes its contents, after
    // Index is set.
    virtual void Refresh() {}
    // Called by the view every time the list moves, with the cell's normalised position.
    virtual void UpdatePosition(float position) { PlaceAlongView(position); }

    // The view that made this cell (nullptr for a cell not made by a view, or once it is gone).
    ScrollView* View() const { return view_.Get(); }
    void SetView(ScrollView* view) { view_ = Handle<ScrollView>(view); }

protected:
    void PlaceAlongView(float position);

private:
    Handle<ScrollView> view_;
};
