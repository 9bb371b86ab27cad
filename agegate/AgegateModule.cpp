#include "agegate/AgegateModule.h"

void RegisterAgegateModule() {}
