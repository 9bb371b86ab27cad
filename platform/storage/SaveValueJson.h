#pragma once
// Storage-internal: the JSON behind SaveWriter. Only the storage .cpp files include this header.
#include "platform/storage/SaveWriter.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct SaveWriter::Impl {
    nlohmann::ordered_json root;
    std::vector<nlohmann::ordered_json*> stack;
    std::string pendingName;
    bool hasName = false;
    bool rootSet = false;
    nlohmann::ordered_json& Slot();
};
