#pragma once
// The title screen: the title art on the start background with a pulsing "tap to start" text. A tap
// anywhere on the background closes it and opens the dress panel.
#include "frame/PanelBase.h"
#include "platform/time/Tween.h"

class Image;

class StartPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(StartPanel)

    Handle<Image> bg;

    void OnInit() override;
    void Inited() override;
    void StartGame();

private:
    Tween pulse_;
};
