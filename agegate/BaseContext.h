#pragma once
// What the cells of one list or grid view share: the selected index (-1: nothing selected) and the
// callback a cell calls when it is clicked.
#include <functional>

struct BaseContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};
