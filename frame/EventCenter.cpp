#include "frame/EventCenter.h"

#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"

EventCenter::TableType& EventCenter::Table() {
    static TableType table;
    return table;
}

EventCenter::TableType::iterator EventCenter::Find(const eventcenter::Key& key) {
    auto& table = Table();
    auto it = table.find(key);
    // Removals never leave an empty entry, so an entry that is empty now held only gone callbacks.
    if (it != table.end() && it->second->Prune() == 0) return table.erase(it), table.end();
    return it;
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
