#include "works/WorksModule.h"

void RegisterWorksModule() {}
