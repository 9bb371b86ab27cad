#pragma once
// The app's entry point, found by the launcher through the class registry: it installs the picture
// loader and, once the framework has launched, initialises the app data and opens the start screen
// (and the age gate until it has been passed).
#include "frame/FrameEventType.h"

#include <functional>

class GameInit : public IGame {
public:
    void InitGame() override;
    // Listener of FrameWorkLanuch.
    void Start();

    // Initialises the dress catalogue (it sets FrameGameData::isInit); installed by the dress module.
    static inline std::function<void()> DressDataInit;
};
