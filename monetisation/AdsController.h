#pragma once
// The ad facade. The ad layer is installed by SDKManager once it exists; until then this holds nothing
// and every part of the app goes on without ads.
#include "frame/SingleTon.h"

class AdsController : public SingleTon<AdsController> {};
