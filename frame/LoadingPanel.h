#pragma once
// The framework's loading screen, shown on the tips layer while a heavy panel builds: a bar that fills
// in one second.
#include "frame/PanelBase.h"

class LoadingPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(LoadingPanel)
    void OnInit() override;
    void Inited() override;
};
