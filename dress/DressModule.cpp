#include "dress/DressModule.h"

#include "dress/AvatarDressDataSerializer.h"
#include "dress/DressData.h"
#include "dress/DressPanel.h"
#include "frame/PanelBase.h"
#include "frame/TypeRegistry.h"
#include "uikit/GameInit.h"

void RegisterDressModule() {
    AvatarDressDataSerializer::Register();
    TypeRegistry::Register<DressPanel, PanelBase>("DressPanel");
    GameInit::DressDataInit = [] { DressData::Instance().Init(); };
}
