// The upload as a PostHog instance receives it, and what a collector that fails does to the queue.
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/CaptureBatch.h"

#include "platform/core/LogCapture.h"
#include "platform/core/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <regex>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using Json = nlohmann::json;

namespace {
// The batch endpoint of an instance on the loopback interface: records every request whole.
struct Instance {
    // The JSON is parsed as it arrives, so the tests look at fields and do not depend on how the
    // body was spaced or ordered.
    struct Request {
        std::string path, contentType;
        Json body;
    };
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<Request> requests;

    Instance() {
        // The pattern takes a POST to whatever path was used, so a wrong address is recorded and
        // answered 404 and the test can name it. The handler runs on the server's threads, hence
        // the lock around requests.
        server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // With exceptions turned off, a malformed body becomes a discarded Json value instead
            // of throwing inside the server's thread.
            requests.push_back(
                {req.path, req.get_header_value("Content-Type"), Json::parse(req.body, nullptr, false)});
            res.status = req.path == "/batch/" ? 200 : 404;
            res.set_content(R"({"status": 1})", "application/json");
        });
        // Binding comes before the thread starts, so the port is known by the time Url() is
        // called. The wait below makes sure that the server is running before a request or stop()
        // can reach it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Instance() {
        // stop() makes listen_after_bind return. Without it the join would wait forever.
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
};

// A server that accepts connections and then either drops each at once or never answers.
struct BadServer {
    // Close gives the client a broken connection soon after its request starts. Hang keeps the
    // connection open in silence, so only the client's own timeout ends the request.
    enum class Mode { Close, Hang };
    int fd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;

    explicit BadServer(Mode mode) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still 0, which asks the system for a free one. getsockname
        // then reads back the number that was chosen.
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd, 8);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        thread = std::thread([this, mode] {
            std::vector<int> held;
            while (!stop) {
                pollfd p{fd, POLLIN, 0};
                // The wait ends after 20 ms at the latest, so the loop sees stop soon even when no
                // client connects. A bare accept would block and hold up the join in the
                // destructor.
                if (poll(&p, 1, 20) <= 0) continue;
                int c = accept(fd, nullptr, nullptr);
                if (c < 0) continue;
                if (mode == Mode::Close) {
                    char buf[256];
                    (void)!read(c, buf, sizeof buf); // part of the request, then the connection goes
                    close(c);
                } else {
                    // The descriptor is kept, since closing it would end the silence early. All
                    // held ones are closed once the loop is over.
                    held.push_back(c);
                }
            }
            for (int c : held)
                close(c);
        });
    }
    // The listening socket is closed last because the thread polls and accepts on it until it has
    // been joined.
    ~BadServer() {
        stop = true;
        thread.join();
        close(fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
};

// Drives an upload to its end: the first Pump may start one, later ones collect the answer. The
// loop sleeps at most 5000 times 2 ms, about 10 seconds, which leaves room for the one-second
// request timeout used below. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void PumpUntilAnswered(AnalyticsService& s) {
    s.Pump();
    for (int i = 0; i < 5000 && s.UploadInFlight(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        s.Pump();
    }
    ASSERT_FALSE(s.UploadInFlight());
}

// A set drops order and repeats, so two calls compare equal when the same records are queued,
// whatever their order.
std::set<std::string> RecordIds(const AnalyticsService& s) {
    std::set<std::string> ids;
    for (const auto& line : s.PendingRecords())
        ids.insert(Json::parse(line)["id"].get<std::string>());
    return ids;
}

// Queues seven records: the two automatic events, one tracked event, one set-once, one set and two
// additions. The tests below rely on this count and order.
void Record(AnalyticsService& s) {
    s.EnableAutoTrack(AutoTrackEvents::AppInstall | AutoTrackEvents::AppStart);
    s.Track("zelta_save", R"({"save_itemid":[3,17],"filter":"warm"})");
    s.UserSetOnce(R"({"zelta_registdate":"2026-12-30 05:00:00"})");
    s.UserSet(R"({"zelta_last_quit":"2026-12-30 05:10:00"})");
    s.UserAdd(R"({"zelta_total_open":1})");
    s.UserAdd(R"({"zelta_total_open":2})");
}
} // namespace

TEST(CaptureBatch, TheInstanceReceivesEventsPropertiesAndTimesInItsBatchFormat) {
    // The folder is declared before the service, so it is destroyed after the service that keeps
    // its files there.
    TempFolder dir("zd-capture");
    Instance instance;
    AnalyticsService s({.folder = dir.path, .collectorUrl = instance.Url(), .apiKey = "phc_project"});
    Record(s);
    // The queue is copied before the upload, because an accepted batch is removed from it and
    // there would be nothing left to compare with.
    std::vector<Json> queued;
    for (const auto& line : s.PendingRecords())
        queued.push_back(Json::parse(line));
    ASSERT_EQ(queued.size(), 7u);
    PumpUntilAnswered(s);
    EXPECT_EQ(s.PendingCount(), 0u) << "the 200 removed the whole batch";

    // The server's thread writes requests under this mutex, so the test holds it while it reads
    // them.
    std::lock_guard lock(instance.mutex);
    ASSERT_EQ(instance.requests.size(), 1u);
    const auto& req = instance.requests[0];
    EXPECT_EQ(req.path, "/batch/") << "an instance address gets the batch endpoint";
    EXPECT_EQ(req.contentType, "application/json");
    const Json& body = req.body;
    EXPECT_EQ(body["api_key"], "phc_project");
    EXPECT_EQ(body["historical_migration"], false);
    // regex_match needs the whole text to fit: UTC with exactly three decimals, such as
    // 2026-12-30T05:00:00.000Z.
    EXPECT_TRUE(std::regex_match(body["sent_at"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    const Json& batch = body["batch"];
    ASSERT_EQ(batch.size(), 7u);
    // The layout of a random (version 4) UUID: the third group starts with 4 and the fourth with
    // 8, 9, a or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> uuids;
    // Item i is compared with queued record i, so this also checks that the batch keeps the order
    // of the queue. The timestamp has to be the time stored in the record, not the time of the
    // upload.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(batch[i]["distinct_id"], s.DistinctId());
        EXPECT_EQ(batch[i]["timestamp"], queued[i]["time"]);
        EXPECT_EQ(batch[i]["uuid"], CaptureBatch::UuidFor(queued[i]["id"]));
        EXPECT_TRUE(std::regex_match(batch[i]["uuid"].get<std::string>(), uuid)) << batch[i]["uuid"];
        EXPECT_EQ(batch[i]["properties"]["$lib"], "zandoro");
        uuids.insert(batch[i]["uuid"].get<std::string>());
    }
    // Seven different values in the set mean that no two records share a UUID.
    EXPECT_EQ(uuids.size(), 7u);
    // Takes its item by value, so the erasing leaves the received body as it was. What it strips
    // was checked in the loop above; the rest can be compared with fixed JSON.
    auto without = [](Json item) {
        for (const char* k : {"uuid", "distinct_id", "timestamp"})
            item.erase(k);
        item["properties"].erase("$lib");
        return item;
    };
    EXPECT_EQ(without(batch[0]), Json::parse(R"({"event": "app_install", "properties": {}})"));
    EXPECT_EQ(without(batch[1]),
              Json::parse(R"({"event": "app_start", "properties": {"resume_from_background": false}})"));
    EXPECT_EQ(
        without(batch[2]),
        Json::parse(R"({"event": "zelta_save", "properties": {"save_itemid": [3, 17], "filter": "warm"}})"));
    // User properties travel as an event named $set. The inner key tells a set-once from a plain
    // set.
    EXPECT_EQ(without(batch[3]), Json::parse(R"({"event": "$set", "properties":
                                                 {"$set_once": {"zelta_registdate": "2026-12-30 05:00:00"}}})"));
    EXPECT_EQ(without(batch[4]), Json::parse(R"({"event": "$set", "properties":
                                                 {"$set": {"zelta_last_quit": "2026-12-30 05:10:00"}}})"));
    // Record adds 1 and then 2, so the two items carry 1 and 1 + 2 = 3. Sums can be applied as
    // plain sets, where bare increments could not.
    EXPECT_EQ(without(batch[5]),
              Json::parse(R"({"event": "$set", "properties": {"$set": {"zelta_total_open": 1}}})"))
        << "an addition goes as the sum it reached";
    EXPECT_EQ(without(batch[6]),
              Json::parse(R"({"event": "$set", "properties": {"$set": {"zelta_total_open": 3}}})"));
}

TEST(CaptureBatch, TheAnonymousIdStaysTheSameAcrossLaunches) {
    TempFolder dir("zd-capture");
    std::string first;
    {
        // The block destroys the first service before the next one opens the same folder, so the
        // id can only match if it was stored there.
        AnalyticsService s({.folder = dir.path});
        first = s.DistinctId();
    }
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(AnalyticsService({.folder = dir.path}).DistinctId(), first);
    // A second empty folder on the same machine has to give another id.
    TempFolder other("zd-capture");
    EXPECT_NE(AnalyticsService({.folder = other.path}).DistinctId(), first) << "random, not from the machine";
}

// An address without a path gets /batch/, with or without a closing slash; one that already has a
// path stays as it is.
TEST(CaptureBatch, EndpointAndUuidRules) {
    struct Case {
        const char* url;
        const char* endpoint;
    } cases[] = {
        {"http://127.0.0.1:8000", "http://127.0.0.1:8000/batch/"},
        {"https://ph.example.org/", "https://ph.example.org/batch/"},
        {"https://ph.example.org/ingest/batch", "https://ph.example.org/ingest/batch"},
        {"http://h/batch/", "http://h/batch/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureBatch::EndpointFor(c.url), c.endpoint) << c.url;
    // The 32 hex digits are lowercased and grouped 8-4-4-4-12. Then the version and variant digits
    // are forced: cdef becomes 4def and 0123 becomes 8123.
    EXPECT_EQ(CaptureBatch::UuidFor("0123456789abcdef0123456789ABCDEF"),
              "01234567-89ab-4def-8123-456789abcdef");
    EXPECT_EQ(CaptureBatch::UuidFor("Z-1"), CaptureBatch::UuidFor("Z-1")) << "a hand-written id is hashed";
    EXPECT_NE(CaptureBatch::UuidFor("Z-1"), CaptureBatch::UuidFor("Z-2"));
    // Lines that are not records are left out; a record of an unknown type still goes, by its type.
    Json body = Json::parse(CaptureBatch::Body({"not json", R"({"id":"a","type":"future_kind"})"}, "k", "t"));
    ASSERT_EQ(body["batch"].size(), 1u);
    EXPECT_EQ(body["batch"][0]["event"], "future_kind");
}

TEST(CaptureBatch, WithoutAnApiKeyNothingIsSent) {
    TempFolder dir("zd-capture");
    LogCapture log;
    // A working collector is configured, which leaves the missing key as the only reason for not
    // sending.
    Instance instance;
    AnalyticsService s({.folder = dir.path, .collectorUrl = instance.Url()});
    s.Track("e");
    s.Pump();
    EXPECT_FALSE(s.UploadInFlight());
    EXPECT_TRUE(log.Contains("no API key"));
    // Automatic events were not enabled, so the one pending record is "e", kept although it could
    // not be sent.
    EXPECT_EQ(s.PendingCount(), 1u);
}

// A collector that answers 500, one that never answers and one that drops the connection: each costs
// a retry and nothing else. The events stay queued, on the disk too, and all of them reach the next
// collector that accepts them.
TEST(CaptureBatch, AFailingHangingOrClosingServerLosesNothing) {
    for (const char* fault : {"500", "hang", "close"}) {
        SCOPED_TRACE(fault);
        // Each fault gets a new folder, so records of one round cannot be counted in the next.
        TempFolder dir("zd-capture");
        LogCapture log;
        std::set<std::string> ids;
        {
            // The servers are declared ahead of the service and so outlive it. Only the one for
            // the current fault is started.
            httplib::Server failing;
            std::thread failingThread;
            std::unique_ptr<BadServer> bad;
            std::string url;
            if (std::string(fault) == "500") {
                failing.Post("/batch/",
                             [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
                url = "http://127.0.0.1:" + std::to_string(failing.bind_to_any_port("127.0.0.1"));
                failingThread = std::thread([&] { failing.listen_after_bind(); });
                while (!failing.is_running())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                bad = std::make_unique<BadServer>(std::string(fault) == "hang" ? BadServer::Mode::Hang
                                                                               : BadServer::Mode::Close);
                url = bad->Url();
            }
            // The service's clock reads this variable by reference, so it has to be declared
            // before the service. Raising it moves the service's time on without waiting.
            double now = 0;
            // A timeout of one second keeps the hanging case short, well within the wait of
            // PumpUntilAnswered.
            AnalyticsService s({.folder = dir.path,
                                .collectorUrl = url,
                                .apiKey = "k",
                                .requestTimeoutSeconds = 1,
                                .clock = [&] { return now; }});
            Record(s);
            ids = RecordIds(s);
            for (int attempt = 0; attempt < 2; ++attempt) {
                PumpUntilAnswered(s);
                // Checked after both attempts: a failed upload may neither drop a record nor give
                // it a new id.
                EXPECT_EQ(RecordIds(s), ids);
                now += 1000;
            }
            EXPECT_TRUE(log.Contains(std::string(fault) == "500" ? "answered 500" : "could not be reached"))
                << log.All();
            // Only the "500" round started this thread. It has to be joined here, since destroying
            // a joinable std::thread ends the program.
            if (failingThread.joinable()) {
                failing.stop();
                failingThread.join();
            }
        }
        Instance good;
        // A new service on the same folder, after the first was destroyed, so its records can only
        // come from the disk.
        AnalyticsService s({.folder = dir.path, .collectorUrl = good.Url(), .apiKey = "k"});
        EXPECT_EQ(RecordIds(s), ids) << "every event is still on the disk";
        PumpUntilAnswered(s);
        EXPECT_EQ(s.PendingCount(), 0u);
        std::lock_guard lock(good.mutex);
        ASSERT_EQ(good.requests.size(), 1u);
        std::set<std::string> arrived;
        for (const auto& item : good.requests[0].body["batch"])
            arrived.insert(item["uuid"].get<std::string>());
        // UUIDs follow from the record ids, so the expected set can be worked out here. Comparing
        // whole sets finds missing events as well as unexpected ones.
        std::set<std::string> expected;
        for (const auto& id : ids)
            expected.insert(CaptureBatch::UuidFor(id));
        EXPECT_EQ(arrived, expected);
    }
}
