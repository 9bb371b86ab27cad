/*
 * Maps component names, as templates spell them, to the module's types, so loading a template that
 * names one can create it.
 */
#include "monetisation/MonetisationModule.h"

#include "frame/PanelBase.h"
#include "frame/TypeRegistry.h"
#include "monetisation/AttributionInit.h"
#include "monetisation/MediationAdPanel.h"
#include "monetisation/TestAdPanel.h"

void RegisterMonetisationModule() {
    AttributionInit::RegisterTemplateComponent();
    TypeRegistry::Register<TestAdPanel, PanelBase>("TestAdPanel");
    TypeRegistry::Register<MediationAdPanel, PanelBase>("MediationAdPanel");
}
