/*
 * Enters the dress-up module's panels, save-file serializer, launch step and template components
 * in the app's registries, so that other code can reach them by name or through GameInit.
 */
#include "dress/DressModule.h"

#include "dress/AvatarDressDataSerializer.h"
#include "dress/DressData.h"
#include "dress/DressPanel.h"
#include "dress/MiddleFunction.h"
#include "dress/MoveItem.h"
#include "dress/PraiseRewardPanel.h"
#include "dress/RewardPanel.h"
#include "frame/PanelBase.h"
#include "frame/TypeRegistry.h"
#include "platform/resources/TemplateRegistry.h"
#include "uikit/GameInit.h"

// The registry's setting parsers read JSON values inline; they need the complete type.
#include <nlohmann/json.hpp>

void RegisterDressModule() {
    AvatarDressDataSerializer::Register();
    TypeRegistry::Register<DressPanel, PanelBase>("DressPanel");
    TypeRegistry::Register<RewardPanel, PanelBase>("RewardPanel");
    TypeRegistry::Register<PraiseRewardPanel, PanelBase>("PraiseRewardPanel");
    // Only stores the step; the catalogue is loaded when DressDataInit is called.
    GameInit::DressDataInit = [] { DressData::Instance().Init(); };
    TemplateRegistry::RegisterComponent<MiddleFunction>("MiddleFunction", {});
    // Pairs each field name with the member it stands for.
    TemplateRegistry::RegisterComponent<MoveItem>(
        "MoveItem", {{"m_isPrecision", &MoveItem::m_isPrecision}, {"isStartMove", &MoveItem::isStartMove}});
}
