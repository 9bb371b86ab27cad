#pragma once
// The facade of the second analytics service: the first Init installs and starts it, later calls are
// ignored.
#include "frame/SingleTon.h"
#include "monetisation/IAnalytics.h"

#include <memory>

class AnalyticsController : public SingleTon<AnalyticsController> {
public:
    std::unique_ptr<IAnalytics> analyticsInstance;
    void Init(std::unique_ptr<IAnalytics> analytics) {
        if (analyticsInstance || !analytics) return;
        analyticsInstance = std::move(analytics);
        analyticsInstance->InitAnalytics();
    }
};
