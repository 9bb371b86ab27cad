#include "platform/sdk/CaptureBatch.h"

#include "platform/core/JsonGuard.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {
bool IsHex32(const std::string& s) {
    if (s.size() != 32) return false;
    for (unsigned char c : s)
        if (!std::isxdigit(c)) return false;
    return true;
}

// 128 bits from any text (two FNV-1a passes with different bases), as 32 lower-case hex digits.
std::string Hash32(const std::string& s) {
    std::uint64_t a = 14695981039346656037ull, b = 0x9e3779b97f4a7c15ull;
    for (unsigned char c : s) {
        a = (a ^ c) * 1099511628211ull;
        b = (b ^ c) * 0x100000001b3ull + 0x7f4a7c15ull;
    }
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return buf;
}

Json Item(const Json& rec) {
    auto text = [&](const char* key) -> std::string {
        auto it = rec.find(key);
        return it != rec.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    Json props = Json::object();
    if (auto it = rec.find("properties"); it != rec.end() && it->is_object()) props = *it;
    const std::string type = text("type");
    Json item = Json::object();
    item["uuid"] = CaptureBatch::UuidFor(text("id"));
    if (type == "user_set" || type == "user_set_once") {
        item["event"] = "$set";
        item["properties"] = Json{{type == "user_set" ? "$set" : "$set_once", std::move(props)}};
    } else if (type == "user_add") {
        auto sums = rec.find("sums");
        if (sums != rec.end() && sums->is_object()) {
            item["event"] = "$set";
            item["properties"] = Json{{"$set", *sums}};
        } else {
            item["event"] = "$add";
            item["properties"] = std::move(props);
        }
    } else {
        std::string name = text("event");
        item["event"] = name.empty() ? (type.empty() ? std::string("event") : type) : name;
        item["properties"] = std::move(props);
    }
    item["properties"]["$lib"] = "zandoro";
    item["distinct_id"] = text("distinct_id");
    if (std::string time = text("time"); !time.empty()) item["timestamp"] = time;
    return item;
}
} // namespace

namespace CaptureBatch {
std::string EndpointFor(const std::string& collectorUrl) {
    const std::size_t scheme = collectorUrl.find("://");
    if (scheme == std::string::npos) return collectorUrl;
    const std::size_t path = collectorUrl.find_first_of("/?#", scheme + 3);
    if (path == std::string::npos) return collectorUrl + "/batch/";
    if (collectorUrl[path] == '/' && (path + 1 == collectorUrl.size())) return collectorUrl + "batch/";
    return collectorUrl;
}

std::string Body(const std::vector<std::string>& recordLines, const std::string& apiKey,
                 const std::string& sentAt) {
    Json batch = Json::array();
    for (const std::string& line : recordLines) {
        Json rec;
        if (!JsonGuard::Parse(line, rec) || !rec.is_object()) continue;
        batch.push_back(Item(rec));
    }
    Json body = Json::object();
    body["api_key"] = apiKey;
    body["historical_migration"] = false;
    body["sent_at"] = sentAt;
    body["batch"] = std::move(batch);
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string UuidFor(const std::string& recordId) {
    std::string h = IsHex32(recordId) ? recordId : Hash32(recordId);
    for (char& c : h)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    h[12] = '4';                                                       // version 4
    h[16] = "89ab"[std::stoi(std::string(1, h[16]), nullptr, 16) & 3]; // the RFC 4122 variant
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
           h.substr(20);
}
} // namespace CaptureBatch
