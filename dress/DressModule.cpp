#include "dress/DressModule.h"

#include "dress/AvatarDressDataSerializer.h"
#include "dress/DressData.h"
#include "uikit/GameInit.h"

void RegisterDressModule() {
    AvatarDressDataSerializer::Register();
    GameInit::DressDataInit = [] { DressData::Instance().Init(); };
}
