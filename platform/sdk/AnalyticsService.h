#pragma once
// The local event-analytics service: events with properties, user properties (set once, set, add) and
// the automatic app events. Every record goes to a durable queue in the private data folder before the
// call returns; when a collector address and its API key are set, the queue is sent to it in batches
// from a worker thread, in the batch capture format of a self-hosted PostHog instance (CaptureBatch.h
// says how records map onto it), and a record leaves the queue only once the collector answered 2xx.
// Failed sends (an error status, no answer in time, a dropped connection) are retried with exponential
// back-off. Without an address, or without a key, nothing is sent. The distinct id is made once per
// data folder (a random 128-bit number, no trait of the person or machine) and kept in the profile.
// Main thread only; call Pump() every frame (it starts sends and applies their answers).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The automatic events; combine with |.
enum class AutoTrackEvents : unsigned {
    None = 0,
    AppStart = 1,   // "app_start" when enabled and each time the app comes back to the foreground
    AppEnd = 2,     // "app_end" with "duration" (seconds in the foreground) on focus loss or quit
    AppCrash = 4,   // "app_crash" with "reason" when the process ends through an uncaught exception
    AppInstall = 8, // "app_install" the first time the service is enabled on this machine
    All = 15,
};
constexpr AutoTrackEvents operator|(AutoTrackEvents a, AutoTrackEvents b) {
    return static_cast<AutoTrackEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(AutoTrackEvents set, AutoTrackEvents e) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(e)) != 0;
}

struct AnalyticsOptions {
    // Holds queue.jsonl and profile.json. Empty: AppFolders::DataFolder() / "analytics".
    std::filesystem::path folder;
    // http:// or https:// address of the collector: the instance ("http://host:8000", batches go to
    // its /batch/) or a full endpoint address; empty: keep everything local.
    std::string collectorUrl;
    // The project API key the instance expects in every batch; empty: nothing is sent.
    std::string apiKey;
    std::size_t batchSize = 50;
    double retryBaseSeconds = 2;
    double retryMaxSeconds = 300;
    long requestTimeoutSeconds = 10;
    // Past this many queued records the oldest tenth is dropped (0: no limit). About 2 MB of events.
    std::size_t maxQueuedEvents = 10000;
    // Monotonic seconds, for the back-off. Empty: the steady clock.
    std::function<double()> clock;
};

class AnalyticsService {
public:
    explicit AnalyticsService(AnalyticsOptions options = {});
    // Stops the sender; whatever was not yet accepted by the collector stays queued on the disk.
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // propertiesJson: a JSON object ("{}" or empty for none). An empty name or properties that are not
    // a JSON object are refused with a logged error (false); nothing is queued then.
    bool Track(std::string_view eventName, std::string_view propertiesJson = {});
    // User properties: SetOnce keeps a value already held, Set replaces, Add adds numbers (a value that
    // is not a number is refused). Each is queued for the collector and applied to the local profile.
    bool UserSetOnce(std::string_view propertiesJson);
    bool UserSet(std::string_view propertiesJson);
    bool UserAdd(std::string_view propertiesJson);

    void EnableAutoTrack(AutoTrackEvents events);
    // From the app host: focus lost / regained, and a normal quit (counts as the end of a session).
    void OnFocusChanged(bool focused);
    void OnQuit();
    // Records "app_crash" (if enabled); also called by the uncaught-exception handler.
    void ReportCrash(std::string_view reason);

    void Pump();

    std::size_t PendingCount() const;
    // The queued records as JSON text, oldest first.
    std::vector<std::string> PendingRecords() const;
    // The local profile's user properties as a JSON object text.
    std::string UserProperties() const;
    const std::string& DistinctId() const;
    bool UploadInFlight() const;
    // Seconds until the next send may start (0 when it may start now).
    double RetryDelay() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
