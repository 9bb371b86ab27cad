#pragma once
// A virtualised grid: items in rows of `columns` cells of cellSize, rows spacingY apart, cells within a
// row spacingX apart, with paddingTop before the first row and paddingBottom after the last (the
// vertical grid's names; a horizontal grid reads them along x, rows becoming columns). Only the cells
// of visible rows exist, created from cellPrefab or cellFactory and recycled as rows leave the view.
// The Scroller's position is the scrolled distance in rows (row pitch = cell length + spacing), from 0
// (the content's first edge at the view's) to the end of the content at the view's last edge.
//
// Every setting written through its setter re-lays the grid out at once. JumpTo / ScrollTo bring an
// item's row to `alignment` within the view (0: at the first edge, 0.5: in the middle, 1: at the last
// edge), within the content's ends. Main thread only.
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Ease.h"

#include <functional>
#include <vector>

class GameObject;
class GridViewCell;
class Scroller;

class GridView : public Behaviour {
public:
    ZD_COMPONENT_CLONE(GridView)

    bool vertical = true;
    Handle<Scroller> scroller;
    Handle<RectTransform> cellContainer;
    Handle<GameObject> cellPrefab;
    std::function<GameObject*(GameObject& parent)> cellFactory;

    int Columns() const { return s_.columns; }
    Vector2 CellSize() const { return s_.cellSize; }
    float PaddingTop() const { return s_.paddingTop; }
    float PaddingBottom() const { return s_.paddingBottom; }
    float SpacingY() const { return s_.spacingY; }
    float SpacingX() const { return s_.spacingX; }
    // Each re-lays the grid out at once. Columns below 1 count as 1; negative sizes as 0.
    void SetColumns(int columns);
    void SetCellSize(Vector2 size);
    void SetPaddingTop(float value);
    void SetPaddingBottom(float value);
    void SetSpacingY(float value);
    void SetSpacingX(float value);

    virtual void Initialize();
    int ItemCount() const { return r_.itemCount; }
    int CellCount() const { return static_cast<int>(r_.pool.size()); }
    std::vector<GridViewCell*> Cells() const;
    float ViewLength() const;
    // The content's length along the axis: paddings, rows and the spacing between them.
    float ContentLength() const;
    float RowPitch() const;

    // The scroller position (rows) that puts the item's row at `alignment` within the view.
    float PositionOf(int index, float alignment) const;
    void JumpTo(int index, float alignment);
    void ScrollTo(int index, float duration, Ease ease, float alignment);

    void UpdatePosition(float position);
    void Refresh();
    // Recomputes the scroller's range and places the cells again.
    void Relayout();

    void Start() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void SetItemCount(int count);
    virtual void BindCell(GridViewCell& cell) { (void)cell; }

private:
    RectTransform* Container();
    GridViewCell* CreateCell();
    void Place(float position, bool force);

    struct Settings {
        int columns = 1;
        Vector2 cellSize{100, 100};
        float paddingTop = 0, paddingBottom = 0, spacingY = 0, spacingX = 0;
    } s_;
    struct Runtime {
        int itemCount = 0;
        float position = 0;
        bool initialized = false;
        std::vector<Handle<GridViewCell>> pool;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    } r_;
};
