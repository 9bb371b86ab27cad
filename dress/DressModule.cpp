#include "dress/DressModule.h"

void RegisterDressModule() {}
