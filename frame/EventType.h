#pragma once
// The app's events (keys of the event center). They live at the bottom of the app so that the frame's
// ticker and the music switch can broadcast them; the dress, works and music parts listen.
#include "frame/EnumName.h"

ZD_ENUM(EventType, int, UpdateDressBg = 0, UpdateBodyColor = 1, UpdateHairColor = 2, UpdateBgColor = 3,
        UpdateDressColorBtn = 4, UpdateDressGroup = 5, PutDressDecoration = 6, OpenColorPanel = 7,
        CloseColorPanel = 8, InitEditDress = 9, InitNewAvatar = 10, ShareForDress = 11,
        UpdateWorksAllItem = 12, SetCutForFilter = 13, PlayMusic = 14, StopMusic = 15, OneSceondTimeUp = 16)
