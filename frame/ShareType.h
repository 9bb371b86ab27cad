#pragma once
// Where a saved picture comes from: the save window (DressPanel) or the edit window of a work (EditPanel).
#include "frame/EnumName.h"

ZD_ENUM(ShareType, int, DressPanel = 0, EditPanel = 1)
