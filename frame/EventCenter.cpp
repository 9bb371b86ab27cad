#include "frame/EventCenter.h"

#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"

EventCenter::TableType& EventCenter::Table() {
    static TableType table;
    return table;
}

void EventCenter::LogInfo(const std::string& text) {
    Log::Info(text);
}

namespace {
// Tests start from the state of a fresh process through SingletonRegistry::ResetAll.
const bool kEnrolled = SingletonRegistry::Enrol([] {
    EventCenter::Clear();
    return false;
});
} // namespace
