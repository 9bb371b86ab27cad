/*
 * Registers three classes with the type registry, each under its base type and a name equal to the
 * class name.
 */
#include "uikit/UikitModule.h"

#include "frame/PanelBase.h"
#include "frame/TypeRegistry.h"
#include "uikit/GameInit.h"
#include "uikit/RedRootTestPanel.h"
#include "uikit/StartPanel.h"

void RegisterUikitModule() {
    TypeRegistry::Register<GameInit, IGame>("GameInit");
    TypeRegistry::Register<StartPanel, PanelBase>("StartPanel");
    TypeRegistry::Register<RedRootTestPanel, PanelBase>("RedRootTestPanel");
}
