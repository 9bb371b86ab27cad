#include "frame/EventCenter.h"

#include "platform/core/Log.h"

EventCenter::TableType& EventCenter::Table() {
    static TableType table;
    return table;
}

void EventCenter::LogInfo(const std::string& text) {
    Log::Info(text);
}
