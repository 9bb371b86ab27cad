#include "monetisation/MonetisationModule.h"

#include "monetisation/AttributionInit.h"

void RegisterMonetisationModule() {
    AttributionInit::RegisterTemplateComponent();
}
