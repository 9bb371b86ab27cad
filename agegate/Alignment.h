#pragma once
// Where an item lands within a grid view when it is scrolled to: at the first edge, the middle or the
// last edge.
#include "frame/EnumName.h"

ZD_ENUM(Alignment, int, Upper = 0, Middle = 1, Lower = 2)

// The alignment as a fraction of the view: Upper 0, Middle 0.5, Lower 1, any other value 0.5.
float AlignmentPosition(Alignment alignment);
