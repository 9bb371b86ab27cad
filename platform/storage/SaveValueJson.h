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

// Why a parsed document is not a save file (an object of {"__type", "value"} entries), or empty.
std::string SaveFileShapeProblem(const nlohmann::ordered_json& doc);
// The text of a save file, as the store writes it.
std::string SaveFileText(const nlohmann::ordered_json& doc);
