#pragma once
// A virtualised list: of itemCount items only the cells that fit in the view exist, created on demand
// from cellPrefab (an object cloned for each cell, typically an inactive child of the view) or from
// cellFactory, and recycled as they leave the view, so a list of 10,000 items holds no more cells
// than fit in it plus one. Cells are placed from a position in items, usually fed by a Scroller
// (connected at start, or by Initialize): the item at `position` sits at scrollOffset along the view
// (0.5: the middle) and neighbours follow every cellInterval (a fraction of the view's length). With
// loop the items repeat without end (after the last comes the first).
//
// Each visible cell gets its Index, Refresh() when its item changes or the contents are refreshed, and
// UpdatePosition(normalised position) every time the list moves. Subclasses give cells their items
// (ScrollViewOf). Main thread only; cells are children of cellContainer (default: this object).
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

#include <functional>
#include <vector>

class GameObject;
class Scroller;
class ScrollViewCell;

class ScrollView : public Behaviour {
public:
    ZD_COMPONENT_CLONE(ScrollView)

    float cellInterval = 0.2f;
    float scrollOffset = 0.5f;
    bool loop = false;
    // The scroll axis: vertical lists run top to bottom, horizontal ones left to right.
    bool vertical = true;
    Handle<Scroller> scroller;
    Handle<RectTransform> cellContainer;
    Handle<GameObject> cellPrefab;
    // Makes a cell under `parent` when set (used instead of cellPrefab); returns its root object.
    std::function<GameObject*(GameObject& parent)> cellFactory;

    // Runs once, before the view first places cells (connects the scroller). Subclasses extend it.
    virtual void Initialize();

    int ItemCount() const { return r_.itemCount; }
    float CurrentPosition() const { return r_.position; }
    // Cells created so far (visible or waiting in the pool).
    int CellCount() const { return static_cast<int>(r_.pool.size()); }
    // The cells in the pool, visible or not.
    std::vector<ScrollViewCell*> Cells() const;
    // The length of the view along its axis, in layout units.
    float ViewLength() const;

    // Places the cells for `position` (items); the scroller's reports land here.
    void UpdatePosition(float position);
    // Refreshes every visible cell's content and placement (e.g. after the selection changed).
    void Refresh();

    void Start() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // A new item count; every visible cell is refreshed.
    void SetItemCount(int count);
    // A subclass hands the cell its data before Refresh is called (by index).
    virtual void BindCell(ScrollViewCell& cell) { (void)cell; }

private:
    RectTransform* Container();
    ScrollViewCell* CreateCell();
    void Place(float position, bool force);

    // The pool belongs to this instance: a clone makes its own cells.
    struct Runtime {
        int itemCount = 0;
        float position = 0;
        bool initialized = false;
        std::vector<Handle<ScrollViewCell>> pool;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    } r_;
};
