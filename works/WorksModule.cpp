/*
 * Registers the works panels under the string names by which they are opened and closed, each with
 * PanelBase as its base type, then lets ImageEffect register itself. CardExportPanel is among
 * them, opened from the gallery.
 */
#include "works/WorksModule.h"

#include "frame/PanelBase.h"
#include "frame/TypeRegistry.h"
#include "works/CardExportPanel.h"
#include "works/EditWindows.h"
#include "works/HintPanel.h"
#include "works/ImageEffect.h"
#include "works/SaveWindows.h"
#include "works/WorksPanel.h"

void RegisterWorksModule() {
    TypeRegistry::Register<WorksPanel, PanelBase>("WorksPanel");
    TypeRegistry::Register<EditWindows, PanelBase>("EditWindows");
    TypeRegistry::Register<HintPanel, PanelBase>("HintPanel");
    TypeRegistry::Register<SaveWindows, PanelBase>("SaveWindows");
    TypeRegistry::Register<CardExportPanel, PanelBase>("CardExportPanel");
    ImageEffect::Register();
}
