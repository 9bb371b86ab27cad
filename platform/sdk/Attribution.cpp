#include "platform/sdk/Attribution.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageError.h"

#include <nlohmann/json.hpp>

std::map<std::string, std::string> AttributionService::ConvertToMap(std::string_view json) {
    std::map<std::string, std::string> out;
    nlohmann::json j;
    if (!JsonGuard::Parse(json, j) || !j.is_object()) return out;
    for (auto& [k, v] : j.items())
        out[k] = v.is_string() ? v.get<std::string>()
                               : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out;
}

LocalAttribution::LocalAttribution(Options options) : options_(std::move(options)) {}

void LocalAttribution::Init(std::string_view devKey, std::string_view appId, ConversionListener* listener) {
    // The developer key is a credential: it is accepted but never written to the log.
    DebugLog("init app " + std::string(appId) +
             (devKey.empty() ? " without a developer key" : " with a developer key"));
    listener_ = listener;
    initialised_ = true;
}

void LocalAttribution::Start() {
    if (!initialised_) {
        Log::Warning("attribution: Start before Init is ignored");
        return;
    }
    pending_ = !options_.conversionData.empty() || !options_.conversionFile.empty();
    DebugLog(pending_ ? "started, conversion data will be delivered"
                      : "started, no conversion data configured");
}

void LocalAttribution::Pump() {
    if (!pending_) return;
    pending_ = false;
    if (!listener_) return;
    if (!options_.conversionData.empty()) {
        listener_->onConversionDataSuccess(options_.conversionData);
        return;
    }
    try {
        if (auto text = AtomicFile::Read(options_.conversionFile)) {
            listener_->onConversionDataSuccess(*text);
            return;
        }
        listener_->onConversionDataFail("conversion data file " + options_.conversionFile.string() +
                                        " not found");
    } catch (const StorageError& e) {
        listener_->onConversionDataFail(e.what());
    }
}

void LocalAttribution::DebugLog(std::string_view text) {
    if (debug_) Log::Info("attribution: " + std::string(text));
}
