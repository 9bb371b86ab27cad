/*
 * Registers LoadingPanel by name as a PanelBase, then has LanguageText register its template
 * component.
 */
#include "frame/FrameModule.h"

#include "frame/LanguageText.h"
#include "frame/LoadingPanel.h"
#include "frame/PanelBase.h"
#include "frame/TypeRegistry.h"

void RegisterFrameModule() {
    TypeRegistry::Register<LoadingPanel, PanelBase>("LoadingPanel");
    LanguageText::RegisterTemplateComponent();
}
