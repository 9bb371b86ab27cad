#include "platform/sdk/AnalyticsService.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsQueue.h"
#include "platform/sdk/CaptureBatch.h"
#include "platform/sdk/HttpPoster.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageError.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
template <class J> std::string Dump(const J& j) {
    return j.dump(-1, ' ', false, J::error_handler_t::replace);
}

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

std::string RandomId() {
    static std::mt19937_64 rng{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                               std::random_device{}()};
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(rng()));
    return buf;
}

// Parses caller-given properties; std::nullopt (logged) unless they form a JSON object.
std::optional<Json> ParseProperties(std::string_view what, std::string_view text) {
    if (text.empty()) return Json::object();
    Json j;
    std::string problem;
    if (!JsonGuard::Parse(text, j, &problem) || !j.is_object()) {
        Log::Error("analytics: " + std::string(what) + " refused: the properties are not a JSON object" +
                   (problem.empty() ? std::string() : " (" + problem + ")") + ": " +
                   std::string(text.substr(0, 200)));
        return std::nullopt;
    }
    return j;
}

// a + b for two numbers, held at the limits instead of overflowing: whole numbers between the least
// signed and the greatest unsigned 64-bit value, others between the least and greatest finite double.
Json SaturatedSum(const Json& a, const Json& b) {
    if (a.is_number_integer() && b.is_number_integer()) {
        // Each as a sign and a magnitude: the parser keeps non-negative numbers unsigned.
        struct Whole {
            bool negative;
            std::uint64_t magnitude;
        };
        auto whole = [](const Json& v) -> Whole {
            if (v.is_number_unsigned()) return {false, v.get<std::uint64_t>()};
            const std::int64_t n = v.get<std::int64_t>();
            return {n < 0, n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n)};
        };
        const Whole x = whole(a), y = whole(b);
        constexpr std::uint64_t kMaxU = std::numeric_limits<std::uint64_t>::max();
        Whole sum{};
        if (x.negative == y.negative)
            sum = {x.negative, x.magnitude > kMaxU - y.magnitude ? kMaxU : x.magnitude + y.magnitude};
        else if (x.magnitude >= y.magnitude)
            sum = {x.negative, x.magnitude - y.magnitude};
        else
            sum = {y.negative, y.magnitude - x.magnitude};
        constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63; // of the least int64
        if (sum.negative)
            return sum.magnitude >= kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                  : -static_cast<std::int64_t>(sum.magnitude);
        if (sum.magnitude <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(sum.magnitude);
        return sum.magnitude;
    }
    const double sum = a.get<double>() + b.get<double>();
    if (std::isnan(sum)) return 0.0;
    return std::clamp(sum, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}
} // namespace

struct AnalyticsService::Impl {
    AnalyticsOptions opt;
    fs::path folder;
    std::unique_ptr<AnalyticsQueue> queue;
    Json profile = Json::object();
    std::string distinctId;
    // The profile file could not be read or moved aside: it is never written over.
    bool blocked = false;

    std::unique_ptr<HttpPoster> poster;
    std::string endpoint;
    std::uint64_t batchId = 0;
    bool uploading = false;
    std::set<std::string> inFlight;
    int failures = 0;
    double nextAttempt = 0;

    AutoTrackEvents autoTrack = AutoTrackEvents::None;
    bool foreground = false;
    double sessionStart = 0;

    double Now() const {
        if (opt.clock) return opt.clock();
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    fs::path ProfilePath() const { return folder / "profile.json"; }

    // Reads the profile field by field. A file that cannot be understood at all is moved aside and a new
    // profile started; a field of the wrong type is logged with its key and replaced by its default, the
    // other fields kept, and the original moved aside before the repaired profile is written. When the
    // original cannot be moved aside it is never written over: the profile then lives in memory only.
    void LoadProfile() {
        std::optional<std::string> text;
        std::string problem;
        try {
            text = AtomicFile::Read(ProfilePath());
        } catch (const StorageError& e) {
            problem = e.what();
        }
        Json j;
        if (text && JsonGuard::Parse(*text, j, &problem) && !j.is_object())
            problem = "the top level is not an object";
        bool repaired = false;
        if (problem.empty() && text) {
            auto wrong = [&](const char* key, const Json& v, const char* want) {
                Log::Error("analytics profile " + ProfilePath().string() + ": key \"" + key +
                           "\" should be " + want + " but is " +
                           (v.is_number() ? v.dump() : std::string(v.type_name())) + "; using the default");
                j.erase(key);
                repaired = true;
            };
            if (auto it = j.find("distinct_id");
                it != j.end() && (!it->is_string() || it->get_ref<const std::string&>().empty()))
                wrong("distinct_id", *it, "a non-empty string");
            if (auto it = j.find("user"); it != j.end() && !it->is_object()) wrong("user", *it, "an object");
            if (auto it = j.find("installed"); it != j.end() && !it->is_boolean())
                wrong("installed", *it, "true or false");
            profile = std::move(j);
        } else if (!problem.empty()) {
            Log::Error("analytics profile " + ProfilePath().string() + " is corrupt (" + problem + ")");
            repaired = true;
        }
        if (repaired) {
            fs::path aside = AtomicFile::MoveAside(ProfilePath());
            if (aside.empty()) {
                blocked = true;
                Log::Error("analytics profile " + ProfilePath().string() +
                           " could not be moved aside; this run keeps its profile in memory and never "
                           "writes over the file");
            } else {
                Log::Error("analytics profile " + ProfilePath().string() + " kept as " + aside.string());
            }
        }
        const bool fresh = !profile.contains("distinct_id");
        if (fresh) profile["distinct_id"] = RandomId();
        if (!profile.contains("user")) profile["user"] = Json::object();
        distinctId = profile["distinct_id"].get<std::string>();
        if (fresh || repaired) SaveProfile();
    }

    void SaveProfile() {
        if (blocked) return;
        std::string error;
        if (!AtomicFile::Write(ProfilePath(), profile.dump(2, ' ', false, Json::error_handler_t::replace),
                               &error))
            Log::Error("analytics profile: " + error);
    }

    bool Enqueue(const char* type, std::string_view eventName, Json properties, Json sums = nullptr) {
        nlohmann::ordered_json rec = nlohmann::ordered_json::object(); // the id first, see AnalyticsQueue
        std::string id = RandomId();
        rec["id"] = id;
        rec["type"] = type;
        if (!eventName.empty()) rec["event"] = std::string(eventName);
        rec["time"] = UtcNow();
        rec["distinct_id"] = distinctId;
        rec["properties"] = std::move(properties);
        if (!sums.is_null()) rec["sums"] = std::move(sums);
        return queue->Append(std::move(id), Dump(rec));
    }

    void EndSession() {
        if (!foreground) return;
        foreground = false;
        if (Has(autoTrack, AutoTrackEvents::AppEnd))
            Enqueue("track", "app_end", Json{{"duration", std::max(0.0, Now() - sessionStart)}});
    }
};

namespace {
AnalyticsService* g_crashOwner = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

void OnTerminate() {
    if (AnalyticsService* owner = g_crashOwner) {
        g_crashOwner = nullptr;
        std::string reason = "terminate called";
        if (std::exception_ptr e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                reason = std::string("uncaught exception: ") + ex.what();
            } catch (...) {
                reason = "uncaught exception";
            }
        }
        owner->ReportCrash(reason);
    }
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}
} // namespace

AnalyticsService::AnalyticsService(AnalyticsOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->opt = std::move(options);
    impl_->folder = impl_->opt.folder.empty() ? AppFolders::DataFolder() / "analytics" : impl_->opt.folder;
    impl_->queue =
        std::make_unique<AnalyticsQueue>(impl_->folder / "queue.jsonl", impl_->opt.maxQueuedEvents);
    impl_->LoadProfile();
    const std::string& url = impl_->opt.collectorUrl;
    if (!url.empty()) {
        if (!HttpPoster::IsAcceptedUrl(url)) {
            Log::Error("analytics: the collector address is not an http or https address (" +
                       HttpPoster::Redacted(url) + "); events stay on this machine");
        } else if (impl_->opt.apiKey.empty()) {
            Log::Error("analytics: a collector address is set (" + HttpPoster::Redacted(url) +
                       ") but no API key; events stay on this machine");
        } else {
            impl_->poster = std::make_unique<HttpPoster>();
            impl_->endpoint = CaptureBatch::EndpointFor(url);
        }
    }
    if (impl_->opt.batchSize == 0) impl_->opt.batchSize = 1;
}

AnalyticsService::~AnalyticsService() {
    if (g_crashOwner == this) {
        g_crashOwner = nullptr;
        std::set_terminate(g_previousTerminate);
    }
}

bool AnalyticsService::Track(std::string_view eventName, std::string_view propertiesJson) {
    if (eventName.empty()) {
        Log::Error("analytics: an event without a name was refused");
        return false;
    }
    auto props = ParseProperties("event \"" + std::string(eventName) + "\"", propertiesJson);
    if (!props) return false;
    return impl_->Enqueue("track", eventName, std::move(*props));
}

bool AnalyticsService::UserSetOnce(std::string_view propertiesJson) {
    auto props = ParseProperties("user set-once", propertiesJson);
    if (!props) return false;
    Json& user = impl_->profile["user"];
    for (auto& [k, v] : props->items())
        if (!user.contains(k)) user[k] = v;
    impl_->SaveProfile();
    return impl_->Enqueue("user_set_once", {}, std::move(*props));
}

bool AnalyticsService::UserSet(std::string_view propertiesJson) {
    auto props = ParseProperties("user set", propertiesJson);
    if (!props) return false;
    Json& user = impl_->profile["user"];
    for (auto& [k, v] : props->items())
        user[k] = v;
    impl_->SaveProfile();
    return impl_->Enqueue("user_set", {}, std::move(*props));
}

bool AnalyticsService::UserAdd(std::string_view propertiesJson) {
    auto props = ParseProperties("user add", propertiesJson);
    if (!props) return false;
    for (auto& [k, v] : props->items()) {
        if (!v.is_number()) {
            Log::Error("analytics: user add refused: \"" + k + "\" is not a number");
            return false;
        }
    }
    Json& user = impl_->profile["user"];
    // The collector's API has no increment: it is sent the sums the profile reaches.
    Json sums = Json::object();
    for (auto& [k, v] : props->items()) {
        if (user.contains(k) && !user[k].is_number()) {
            Log::Warning("analytics: user add skipped \"" + k +
                         "\", which holds a value that is not a number");
            continue;
        }
        user[k] = SaturatedSum(user.contains(k) ? user[k] : Json(0), v);
        sums[k] = user[k];
    }
    impl_->SaveProfile();
    return impl_->Enqueue("user_add", {}, std::move(*props), std::move(sums));
}

void AnalyticsService::EnableAutoTrack(AutoTrackEvents events) {
    impl_->autoTrack = events;
    if (Has(events, AutoTrackEvents::AppInstall) && !impl_->profile.value("installed", false)) {
        impl_->Enqueue("track", "app_install", Json::object());
        impl_->profile["installed"] = true;
        impl_->SaveProfile();
    }
    if (Has(events, AutoTrackEvents::AppStart) && !impl_->foreground)
        impl_->Enqueue("track", "app_start", Json{{"resume_from_background", false}});
    impl_->foreground = true;
    impl_->sessionStart = impl_->Now();
    if (Has(events, AutoTrackEvents::AppCrash) && g_crashOwner != this) {
        if (!g_crashOwner) g_previousTerminate = std::set_terminate(OnTerminate);
        g_crashOwner = this;
    }
}

void AnalyticsService::OnFocusChanged(bool focused) {
    if (!focused) {
        impl_->EndSession();
        return;
    }
    if (impl_->foreground) return;
    impl_->foreground = true;
    impl_->sessionStart = impl_->Now();
    if (Has(impl_->autoTrack, AutoTrackEvents::AppStart))
        impl_->Enqueue("track", "app_start", Json{{"resume_from_background", true}});
}

void AnalyticsService::OnQuit() {
    impl_->EndSession();
}

void AnalyticsService::ReportCrash(std::string_view reason) {
    if (Has(impl_->autoTrack, AutoTrackEvents::AppCrash))
        impl_->Enqueue("track", "app_crash", Json{{"reason", std::string(reason)}});
}

void AnalyticsService::Pump() {
    Impl& m = *impl_;
    if (!m.poster) return;
    const double now = m.Now();
    while (auto r = m.poster->Poll()) {
        if (r->id != m.batchId || !m.uploading) continue;
        m.uploading = false;
        if (r->status >= 200 && r->status < 300) {
            m.queue->Remove(m.inFlight);
            m.failures = 0;
            m.nextAttempt = now;
        } else {
            ++m.failures;
            double delay =
                std::min(m.opt.retryMaxSeconds, m.opt.retryBaseSeconds * std::pow(2.0, m.failures - 1));
            m.nextAttempt = now + delay;
            Log::Warning("analytics: the collector " + HttpPoster::Redacted(m.endpoint) +
                         (r->status ? " answered " + std::to_string(r->status)
                                    : " could not be reached (" + r->error + ")") +
                         "; " + std::to_string(m.queue->Size()) + " events kept, next try in " +
                         std::to_string(static_cast<int>(delay)) + " s");
        }
        m.inFlight.clear();
    }
    if (m.uploading || m.queue->Size() == 0 || now < m.nextAttempt) return;
    std::vector<std::string> lines;
    for (const auto& rec : m.queue->Records()) {
        if (lines.size() == m.opt.batchSize) break;
        lines.push_back(rec.line);
        m.inFlight.insert(rec.id);
    }
    m.uploading = true;
    m.poster->Post(++m.batchId, m.endpoint, CaptureBatch::Body(lines, m.opt.apiKey, UtcNow()),
                   m.opt.requestTimeoutSeconds);
}

std::size_t AnalyticsService::PendingCount() const {
    return impl_->queue->Size();
}

std::vector<std::string> AnalyticsService::PendingRecords() const {
    std::vector<std::string> out;
    for (const auto& r : impl_->queue->Records())
        out.push_back(r.line);
    return out;
}

std::string AnalyticsService::UserProperties() const {
    return Dump(impl_->profile["user"]);
}
const std::string& AnalyticsService::DistinctId() const {
    return impl_->distinctId;
}
bool AnalyticsService::UploadInFlight() const {
    return impl_->uploading;
}
double AnalyticsService::RetryDelay() const {
    return std::max(0.0, impl_->nextAttempt - impl_->Now());
}
