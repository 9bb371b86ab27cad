#pragma once
// The title screen: the title art on the start background with a pulsing "tap to start" text. A tap
// anywhere on the background opens the dress panel in its place; the title screen closes once the
// dress panel is up, and stays (with a toast) when it cannot open.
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
