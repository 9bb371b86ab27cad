#include "platform/sdk/AnalyticsService.h"

#include "platform/core/LogCapture.h"
#include "platform/core/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <limits>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
std::vector<std::string> EventNames(const AnalyticsService& s) {
    std::vector<std::string> names;
    for (auto& line : s.PendingRecords()) {
        Json j = Json::parse(line);
        names.push_back(j.value("event", j["type"].get<std::string>()));
    }
    return names;
}

// A collector on the loopback interface, at the batch capture endpoint of the instance it plays, that
// answers with the statuses it is given (then 200).
struct Collector {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::deque<int> statuses;
    std::vector<Json> bodies;
    std::vector<std::string> contentTypes;

    Collector() {
        server.Post("/batch/", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            bodies.push_back(Json::parse(req.body, nullptr, false));
            contentTypes.push_back(req.get_header_value("Content-Type"));
            res.status = 200;
            if (!statuses.empty()) {
                res.status = statuses.front();
                statuses.pop_front();
            }
            res.set_content(R"({"status": 1})", "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only reaches a server that is already listening.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Collector() {
        server.stop();
        thread.join();
    }
    // The instance's address, as a user would give it.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::size_t Requests() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
};

// Pumps until the send in flight has been answered (the loopback answers at once; the bound is generous).
void PumpUntilAnswered(AnalyticsService& s) {
    s.Pump();
    for (int i = 0; i < 5000 && s.UploadInFlight(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        s.Pump();
    }
    ASSERT_FALSE(s.UploadInFlight());
}
} // namespace

TEST(AnalyticsService, EventsSurviveAKilledProcess) {
    TempFolder dir("zd-analytics");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AnalyticsService s({.folder = dir.path});
        s.Track("zelta_click", R"({"click_name":"color"})");
        s.Track("zelta_save", R"({"save_itemid":[1,2]})");
        s.UserAdd(R"({"zelta_total_open":1})");
        _exit(0); // no destructors, no shutdown: as if killed
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));

    AnalyticsService s({.folder = dir.path});
    EXPECT_EQ(EventNames(s), (std::vector<std::string>{"zelta_click", "zelta_save", "user_add"}));
    Json first = Json::parse(s.PendingRecords()[0]);
    EXPECT_EQ(first["properties"]["click_name"], "color");
    EXPECT_EQ(first["distinct_id"], s.DistinctId());
    EXPECT_TRUE(first["time"].get<std::string>().ends_with("Z"));
}

TEST(AnalyticsService, TornLastLineIsSkippedAndTheRestKept) {
    TempFolder dir("zd-analytics");
    {
        AnalyticsService s({.folder = dir.path});
        s.Track("a");
        s.Track("b");
    }
    // A line that is not JSON, a hand-written record with its id elsewhere, and the torn tail of a write.
    std::ofstream(dir.path / "queue.jsonl", std::ios::app) << R"({"id":"abcd","event":}
{"type":"track","id":"Z-1","event":"m"}
{"id":"x","type":"track","eve)";
    LogCapture log;
    {
        AnalyticsService s({.folder = dir.path});
        EXPECT_EQ(EventNames(s), (std::vector<std::string>{"a", "b", "m"}));
        EXPECT_TRUE(log.Contains("line 3 is not a record"));
        EXPECT_TRUE(log.Contains("line 5 was cut short"));
        s.Track("c");
    }
    AnalyticsService s({.folder = dir.path});
    EXPECT_EQ(EventNames(s), (std::vector<std::string>{"a", "b", "m", "c"}))
        << "the new record is not glued to the tear";
}

TEST(AnalyticsService, AQueueThatIsNeverSentDropsItsOldestTenthWhenFull) {
    TempFolder dir("zd-analytics");
    LogCapture log;
    {
        AnalyticsService s({.folder = dir.path, .maxQueuedEvents = 10});
        for (int i = 1; i <= 11; ++i)
            s.Track("e" + std::to_string(i));
        EXPECT_TRUE(log.Contains("2 oldest events are dropped"));
    }
    AnalyticsService s({.folder = dir.path, .maxQueuedEvents = 10});
    auto names = EventNames(s);
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names.front(), "e3");
    EXPECT_EQ(names.back(), "e11");
}

TEST(AnalyticsService, BadInputIsRefusedAndNothingQueued) {
    TempFolder dir("zd-analytics");
    LogCapture log;
    AnalyticsService s({.folder = dir.path});
    EXPECT_FALSE(s.Track("", "{}"));
    EXPECT_FALSE(s.Track("e", "[1]"));
    EXPECT_FALSE(s.Track("e", "{\"open\":"));
    EXPECT_FALSE(s.UserAdd(R"({"n":"1"})"));
    EXPECT_FALSE(s.UserSet("5"));
    EXPECT_EQ(s.PendingCount(), 0u);
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_TRUE(s.Track("e", "")) << "no properties is fine";
}

TEST(AnalyticsService, UserPropertiesFollowSetOnceSetAndAdd) {
    TempFolder dir("zd-analytics");
    {
        AnalyticsService s({.folder = dir.path});
        s.UserSetOnce(R"({"zelta_registdate":"2026-01-01","source":"organic"})");
        s.UserSetOnce(R"({"zelta_registdate":"2027-01-01"})");
        s.UserSet(R"({"zelta_last_quit":"a"})");
        s.UserSet(R"({"zelta_last_quit":"b"})");
        s.UserAdd(R"({"zelta_total_open":1})");
        s.UserAdd(R"({"zelta_total_open":1,"ratio":0.5})");
        s.UserSet(R"({"label":"x"})");
        s.UserAdd(R"({"label":1})"); // skipped: the held value is not a number
    }
    AnalyticsService s({.folder = dir.path});
    Json user = Json::parse(s.UserProperties());
    EXPECT_EQ(user["zelta_registdate"], "2026-01-01");
    EXPECT_EQ(user["zelta_last_quit"], "b");
    EXPECT_EQ(user["zelta_total_open"], 2);
    EXPECT_DOUBLE_EQ(user["ratio"].get<double>(), 0.5);
    EXPECT_EQ(user["label"], "x");
    EXPECT_EQ(EventNames(s).front(), "user_set_once") << "every operation is also queued for the collector";
}

TEST(AnalyticsService, AutomaticEventsFollowTheAppLifecycle) {
    TempFolder dir("zd-analytics");
    double now = 100;
    AnalyticsOptions opt{.folder = dir.path, .clock = [&] { return now; }};
    {
        AnalyticsService s(opt);
        s.EnableAutoTrack(AutoTrackEvents::All);
        s.OnFocusChanged(true); // the focus report at start-up is not a second start
        now = 105;
        s.OnFocusChanged(false);
        s.OnFocusChanged(false);
        now = 200;
        s.OnFocusChanged(true);
        s.ReportCrash("boom");
        s.OnQuit();
        EXPECT_EQ(EventNames(s), (std::vector<std::string>{"app_install", "app_start", "app_end", "app_start",
                                                           "app_crash", "app_end"}));
        Json end = Json::parse(s.PendingRecords()[2]);
        EXPECT_DOUBLE_EQ(end["properties"]["duration"].get<double>(), 5.0);
    }
    AnalyticsService s(opt);
    std::size_t before = s.PendingCount();
    s.EnableAutoTrack(AutoTrackEvents::All);
    EXPECT_EQ(s.PendingCount(), before + 1) << "install is recorded once per machine, start every launch";
}

TEST(AnalyticsService, UncaughtExceptionRecordsACrash) {
    TempFolder dir("zd-analytics");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* s = new AnalyticsService({.folder = dir.path});
        s->EnableAutoTrack(AutoTrackEvents::AppCrash);
        std::thread([] { throw std::runtime_error("disk on fire"); }).join();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    AnalyticsService s({.folder = dir.path});
    ASSERT_EQ(EventNames(s), std::vector<std::string>{"app_crash"});
    EXPECT_NE(s.PendingRecords()[0].find("disk on fire"), std::string::npos);
}

TEST(AnalyticsService, UploadsInBatchesAndKeepsEventsUntilAccepted) {
    TempFolder dir("zd-analytics");
    LogCapture log;
    Collector collector;
    collector.statuses = {500, 503};
    double now = 0;
    AnalyticsOptions opt{.folder = dir.path,
                         .collectorUrl = collector.Url(),
                         .apiKey = "phc_test",
                         .batchSize = 2,
                         .retryBaseSeconds = 2,
                         .clock = [&] { return now; }};
    AnalyticsService s(opt);
    for (const char* e : {"e1", "e2", "e3"})
        s.Track(e);

    PumpUntilAnswered(s); // answered 500
    EXPECT_EQ(s.PendingCount(), 3u);
    EXPECT_DOUBLE_EQ(s.RetryDelay(), 2.0);
    EXPECT_TRUE(log.Contains("answered 500")) << log.All();
    now = 1.9;
    s.Pump();
    EXPECT_FALSE(s.UploadInFlight()) << "no retry before the back-off has passed";
    now = 2;
    PumpUntilAnswered(s); // answered 503: the delay doubles
    EXPECT_DOUBLE_EQ(s.RetryDelay(), 4.0);
    now = 6;
    PumpUntilAnswered(s); // accepted: the first batch leaves the queue and the rest goes at once
    EXPECT_EQ(s.PendingCount(), 0u);
    EXPECT_EQ(AnalyticsService({.folder = dir.path}).PendingCount(), 0u) << "and leaves the file too";

    ASSERT_EQ(collector.Requests(), 4u);
    std::lock_guard lock(collector.mutex);
    ASSERT_EQ(collector.bodies[2]["batch"].size(), 2u);
    EXPECT_EQ(collector.bodies[2]["batch"][0]["event"], "e1");
    EXPECT_EQ(collector.bodies[3]["batch"][0]["event"], "e3");
    EXPECT_EQ(collector.bodies[0]["batch"], collector.bodies[2]["batch"]) << "a retry sends the same events";
}

TEST(AnalyticsService, NoCollectorOrAnUnacceptedAddressSendsNothing) {
    TempFolder dir("zd-analytics");
    LogCapture log;
    for (std::string url : {"", "file:///etc/passwd", "ftp://host/x", "http://"}) {
        SCOPED_TRACE(url);
        AnalyticsService s({.folder = dir.path, .collectorUrl = url, .apiKey = "k"});
        s.Track("e");
        s.Pump();
        EXPECT_FALSE(s.UploadInFlight());
    }
    EXPECT_TRUE(log.Contains("not an http or https address"));
}

TEST(AnalyticsService, UnreachableCollectorKeepsEvents) {
    TempFolder dir("zd-analytics");
    LogCapture log;
    int port;
    {
        Collector gone;
        port = gone.port;
    }
    AnalyticsService s(
        {.folder = dir.path,
         .collectorUrl = "http://user:secret@127.0.0.1:" + std::to_string(port) + "/batch/?key=secret",
         .apiKey = "k"});
    s.Track("e");
    PumpUntilAnswered(s);
    EXPECT_EQ(s.PendingCount(), 1u);
    EXPECT_TRUE(log.Contains("could not be reached"));
    EXPECT_FALSE(log.Contains("secret")) << "credentials in the address are not logged";
}

namespace {
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// The names in the folder, but the queue.
std::vector<std::string> ProfileFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename() != "queue.jsonl") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(AnalyticsService, AProfileThatCannotBeUnderstoodIsKeptAsideAndNeverWrittenOver) {
    const std::string deep = R"({"distinct_id": "abc", "user": {"x": )" + Nested(100000) + "}}";
    for (const std::string& content : {deep, std::string("{\"distinct_id\": "), std::string("[1]")}) {
        SCOPED_TRACE(content.substr(0, 40));
        TempFolder dir("zd-analytics");
        const fs::path file = dir.path / "profile.json";
        std::ofstream(file, std::ios::binary) << content;
        LogCapture log;
        {
            AnalyticsService s({.folder = dir.path});
            EXPECT_TRUE(log.Contains(file.string()));
            EXPECT_NE(s.DistinctId(), "abc");
            s.UserSet(R"({"a":1})");
        }
        auto names = ProfileFiles(dir.path);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "profile.json");
        EXPECT_EQ(ReadAll(dir.path / names[1]), content) << "the damaged profile is kept whole";
    }
}

TEST(AnalyticsService, AWrongTypedProfileFieldIsLoggedWithItsKeyAndDefaulted) {
    struct Case {
        const char* profile;
        const char* key;
    } cases[] = {
        {R"({"distinct_id": "abc", "user": {"n": 1}, "installed": "yes"})", "installed"},
        {R"({"distinct_id": "abc", "user": "none", "installed": true})", "user"},
        {R"({"distinct_id": 5, "user": {"n": 1}, "installed": true})", "distinct_id"},
        {R"({"distinct_id": "", "user": {"n": 1}, "installed": true})", "distinct_id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        TempFolder dir("zd-analytics");
        const fs::path file = dir.path / "profile.json";
        std::ofstream(file, std::ios::binary) << c.profile;
        LogCapture log;
        AnalyticsService s({.folder = dir.path});
        s.EnableAutoTrack(AutoTrackEvents::AppInstall);
        EXPECT_TRUE(log.Contains(file.string() + ": key \"" + c.key + "\"")) << log.All();
        const std::string key = c.key;
        EXPECT_EQ(s.DistinctId() == "abc", key != "distinct_id");
        EXPECT_EQ(Json::parse(s.UserProperties()).value("n", 0), key == "user" ? 0 : 1);
        EXPECT_EQ(EventNames(s).size(), key == "installed" ? 1u : 0u) << "app_install follows \"installed\"";
        auto names = ProfileFiles(dir.path);
        ASSERT_EQ(names.size(), 2u) << "the original is kept beside the repaired profile";
        EXPECT_EQ(ReadAll(dir.path / names[1]), c.profile);
    }
}

TEST(AnalyticsService, UserAddSaturatesAtTheIntegerLimits) {
    TempFolder dir("zd-analytics");
    AnalyticsService s({.folder = dir.path});
    s.UserSet(R"({"up": 9223372036854775800, "down": -9223372036854775800, "top": 18446744073709551615,
                  "big": 1e308})");
    s.UserAdd(R"({"up": 100, "down": -100, "top": 1, "big": 1e308})");
    s.UserAdd(R"({"up": 18446744073709551615})");
    Json user = Json::parse(s.UserProperties());
    EXPECT_EQ(user["up"].get<std::uint64_t>(), 18446744073709551615u)
        << "a sum beyond int64 is kept unsigned";
    EXPECT_EQ(user["down"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(user["top"].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(user["big"].get<double>(), std::numeric_limits<double>::max())
        << "not infinity, written as null";
    s.UserAdd(R"({"up": -1})");
    EXPECT_EQ(Json::parse(s.UserProperties())["up"].get<std::uint64_t>(), 18446744073709551614u);
}

TEST(AnalyticsService, ADeeplyNestedQueueLineIsSkippedAndTheRestKept) {
    TempFolder dir("zd-analytics");
    {
        AnalyticsService s({.folder = dir.path});
        s.Track("a");
    }
    std::ofstream(dir.path / "queue.jsonl", std::ios::app)
        << R"({"id":"abcd","type":"track","p":)" << Nested(300) << "}\n"
        << R"({"type":"track","id":"Z-1","p":)" << Nested(300) << "}\n";
    LogCapture log;
    AnalyticsService s({.folder = dir.path});
    EXPECT_EQ(EventNames(s), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(log.Contains("line 2 is not a record"));
    EXPECT_TRUE(log.Contains("line 3 is not a record"));
}
