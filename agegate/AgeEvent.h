#pragma once
// The age gate's event keys. SelectAge carries (bool isShiAge, bool centred): which wheel (true: tens)
// and whether its selected cell sits in the middle of its view, so that each wheel reports for itself.
// SelectAgeShi carries (bool isShiAge, int digit): the digit a wheel has selected.
#include "frame/EnumName.h"

ZD_ENUM(AgeEvent, int, SelectAge = 0, SelectAgeShi = 1)
