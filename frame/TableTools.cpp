/*
 * Logs a failed lookup with the row class, not the key.
 */
#include "frame/TableTools.h"

#include "platform/core/Log.h"

void TableTools::LogMiss(const std::string& rowClass) {
    Log::Error("Did not find the value of key is " + rowClass);
}
