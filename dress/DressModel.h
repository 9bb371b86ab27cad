#pragma once
// How a part row is drawn and offered (the column isPictureName): NoName parts are drawn by their layer
// stack only, Normal parts also show their main picture, a Delete row is the category's remove item and
// BodyColor marks a body-colour swatch of the item grid.
#include "frame/EnumName.h"

ZD_ENUM(DressModel, int, NoName = 0, Normal = 1, Delete = 2, BodyColor = 3)
