#include "platform/sdk/AnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsQueue.h"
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
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("analytics: " + std::string(what) +
                   " refused: the properties are not a JSON object: " + std::string(text.substr(0, 200)));
        return std::nullopt;
    }
    return j;
}

} // namespace

struct AnalyticsService::Impl {
    AnalyticsOptions opt;
    fs::path folder;
    std::unique_ptr<AnalyticsQueue> queue;
    Json profile = Json::object();
    std::string distinctId;

    std::unique_ptr<HttpPoster> poster;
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

    void LoadProfile() {
        std::optional<std::string> text;
        try {
            text = AtomicFile::Read(ProfilePath());
        } catch (const StorageError& e) {
            fs::path aside = AtomicFile::MoveAside(ProfilePath());
            Log::Error(std::string("analytics profile unreadable (") + e.what() + "); kept as " +
                       aside.string() + ", starting a new one");
        }
        if (text) {
            Json j = Json::parse(*text, nullptr, false);
            if (!j.is_discarded() && j.is_object() && j.contains("distinct_id") &&
                j["distinct_id"].is_string() && j.value("user", Json::object()).is_object()) {
                profile = std::move(j);
            } else {
                fs::path aside = AtomicFile::MoveAside(ProfilePath());
                Log::Error("analytics profile " + ProfilePath().string() + " is corrupt; kept as " +
                           aside.string() + ", starting a new one");
            }
        }
        if (!profile.contains("distinct_id")) {
            profile["distinct_id"] = RandomId();
            SaveProfile();
        }
        if (!profile.contains("user")) profile["user"] = Json::object();
        distinctId = profile["distinct_id"].get<std::string>();
    }

    void SaveProfile() {
        std::string error;
        if (!AtomicFile::Write(ProfilePath(), profile.dump(2, ' ', false, Json::error_handler_t::replace),
                               &error))
            Log::Error("analytics profile: " + error);
    }

    bool Enqueue(const char* type, std::string_view eventName, Json properties) {
        nlohmann::ordered_json rec = nlohmann::ordered_json::object(); // the id first, see AnalyticsQueue
        std::string id = RandomId();
        rec["id"] = id;
        rec["type"] = type;
        if (!eventName.empty()) rec["event"] = std::string(eventName);
        rec["time"] = UtcNow();
        rec["distinct_id"] = distinctId;
        rec["properties"] = std::move(properties);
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
        if (HttpPoster::IsAcceptedUrl(url)) {
            impl_->poster = std::make_unique<HttpPoster>();
        } else {
            Log::Error("analytics: the collector address is not an http or https address (" +
                       HttpPoster::Redacted(url) + "); events stay on this machine");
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
    for (auto& [k, v] : props->items()) {
        if (user.contains(k) && !user[k].is_number()) {
            Log::Warning("analytics: user add skipped \"" + k +
                         "\", which holds a value that is not a number");
            continue;
        }
        const Json old = user.contains(k) ? user[k] : Json(0);
        if (old.is_number_integer() && v.is_number_integer())
            user[k] = old.get<std::int64_t>() + v.get<std::int64_t>();
        else
            user[k] = old.get<double>() + v.get<double>();
    }
    impl_->SaveProfile();
    return impl_->Enqueue("user_add", {}, std::move(*props));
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
            Log::Warning("analytics: the collector " + HttpPoster::Redacted(m.opt.collectorUrl) +
                         (r->status ? " answered " + std::to_string(r->status)
                                    : " could not be reached (" + r->error + ")") +
                         "; " + std::to_string(m.queue->Size()) + " events kept, next try in " +
                         std::to_string(static_cast<int>(delay)) + " s");
        }
        m.inFlight.clear();
    }
    if (m.uploading || m.queue->Size() == 0 || now < m.nextAttempt) return;
    std::string body = "[";
    std::size_t n = 0;
    for (const auto& rec : m.queue->Records()) {
        if (n == m.opt.batchSize) break;
        if (n++) body += ',';
        body += rec.line;
        m.inFlight.insert(rec.id);
    }
    body += ']';
    m.uploading = true;
    m.poster->Post(++m.batchId, m.opt.collectorUrl, std::move(body), m.opt.requestTimeoutSeconds);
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
