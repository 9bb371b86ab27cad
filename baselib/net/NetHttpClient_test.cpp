/*
 * Runs the client against real local peers: an httplib server with fixed and echoing routes, a
 * peer that does not answer, and a TLS server with a self-signed certificate. Responses objects
 * gather the callbacks made on worker threads and let a test wait for them. The tests check codes
 * and texts, the return values of refused requests, and that a callback hears of its own request
 * alone. The behaviour of a process's first request is checked in child processes, because the
 * event that releases callers is process-wide and stays set.
 */
#include "baselib/net/NetHttpClient.h"

#include "baselib/CErrCode.h"
#include "baselib/net/TestLoopbackPeer.h"

#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

using baselib::CErrCode;
using baselib::HTTPCode;
using baselib::NetHttpClient;

namespace {

// In milliseconds, the same 10 seconds that Responses::First waits.
constexpr int kTimeout = 10000;

// Collects the callback calls of one request.
class Responses {
public:
    // The returned function holds a plain pointer to this object, so the object must outlive any
    // request that can still call it.
    NetHttpClient::ResponseDelegate Callback() {
        return [this](int code, const std::string& content) {
            std::lock_guard lock(m_mutex);
            m_calls.emplace_back(code, content);
            m_cv.notify_all();
        };
    }

    // The first call, waiting up to 10 s for it.
    std::pair<int, std::string> First() {
        std::unique_lock lock(m_mutex);
        // Code 0 is not one of the HTTPCode values, so a callback that does not come fails the
        // caller's comparison instead of hanging the test.
        if (!m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return !m_calls.empty(); }))
            return {0, "no callback"};
        return m_calls.front();
    }

    // Does not wait. To prove that no further call follows, read it after the client is destroyed,
    // which joins the workers.
    std::size_t Count() {
        std::lock_guard lock(m_mutex);
        return m_calls.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::pair<int, std::string>> m_calls;
};

// Binding happens first so that the port is known on return, and the loop then waits until the
// server is really listening. The thread refers to the server, so the caller must stop the server
// and join the thread before destroying it.
void StartServer(httplib::Server& server, int& port, std::thread& thread) {
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A plain local HTTP server with the routes the tests ask for.
class LocalServer {
public:
    // The routes are registered before the server thread starts, so no request can arrive at a
    // half-filled table.
    LocalServer() {
        m_server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("h\xC3\xA9llo", "text/plain; charset=utf-8");
        });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // At 5000 bytes or more the body is well above the client's 1024-byte BUFFER_SIZE.
            std::string body;
            for (int i = 0; body.size() < 5000; ++i)
                body += std::to_string(i) + ",\xE2\x82\xAC;"; // a 3-byte character crosses read borders
            res.set_content(body, "text/plain");
        });
        m_server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        m_server.Get("/cookies", [](const httplib::Request& req, httplib::Response& res) {
            // The brackets make a missing header visible as "[]", which also keeps the body from
            // being empty and so going unreported.
            res.set_content("[" + req.get_header_value("Cookie") + "]", "text/plain");
        });
        m_server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("[" + req.body + "]" + req.get_header_value("Content-Type"), "text/plain");
        });
        StartServer(m_server, m_port, m_thread);
    }

    ~LocalServer() {
        // Must come before the join: the thread sits in listen_after_bind until the server is
        // stopped.
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// Builds the same text as the /big route; a change to one must be made in the other.
std::string BigBody() {
    std::string body;
    for (int i = 0; body.size() < 5000; ++i)
        body += std::to_string(i) + ",\xE2\x82\xAC;";
    return body;
}

} // namespace

namespace {

// Both run as the first request of a fresh process, where no request has completed yet, so the
// caller really waits; they exit with 0 when it was released.
[[noreturn]] void FirstRequestGets404() {
    // std::exit does not destroy local objects, so the inner block ends first and takes down the
    // client, the responses and the server, in that order.
    bool released = false;
    {
        LocalServer server;
        Responses responses;
        NetHttpClient client;
        // No time limit: only the completion itself can release the caller.
        const int rc = client.CreateGetResponse(server.Url("/missing"), responses.Callback(), 0);
        // The worker makes the callback before it sets the event, so a caller released by its own
        // request must already see one call.
        const bool calledBeforeReturn = responses.Count() == 1;
        released = rc == 0 && calledBeforeReturn && responses.First().first == HTTPCode::ERR_OTHER;
    }
    std::exit(released ? 0 : 1);
}

[[noreturn]] void FirstRequestTimesOut() {
    bool released = false;
    {
        baselib::testing::LoopbackPeer silent; // listens, never answers
        Responses responses;
        NetHttpClient client;
        // The 200 ms bound both the request and the caller's wait, so the call may return just
        // before the callback; First() covers that gap.
        const int rc = client.CreateGetResponse("http://127.0.0.1:" + std::to_string(silent.Port()) + "/",
                                                responses.Callback(), 200);
        released = rc == 0 && responses.First().first == HTTPCode::ERR_OTHER;
    }
    std::exit(released ? 0 : 1);
}

} // namespace

TEST(NetHttpClientFirstRequest, AFailedFirstRequestReleasesItsCaller) {
    // This style runs the test program anew for each EXPECT_EXIT, so the child starts with the
    // event unset whatever tests ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FirstRequestGets404(), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(FirstRequestTimesOut(), ::testing::ExitedWithCode(0), "");
}

TEST(NetHttpClient, GetDeliversTheWholeBodyInOneCall) {
    LocalServer server;
    Responses text, big;
    {
        NetHttpClient client;
        EXPECT_EQ(client.CreateGetResponse(server.Url("/text"), text.Callback(), kTimeout), 0);
        // The expected text has the two-byte character unchanged, so the body must arrive as valid
        // UTF-8 and not be re-encoded.
        EXPECT_EQ(text.First(), std::make_pair(HTTPCode::SUCCESS, std::string("h\xC3\xA9llo")));
        EXPECT_EQ(client.CreateGetResponse(server.Url("/big"), big.Callback(), kTimeout), 0);
        EXPECT_EQ(big.First(), std::make_pair(HTTPCode::SUCCESS, BigBody()));
    }
    // Counted after the client is gone, when no second call for a later piece of the body could
    // still come.
    EXPECT_EQ(big.Count(), 1u);
}

TEST(NetHttpClient, PostSendsTheFormInKeyOrder) {
    LocalServer server;
    const std::string type = "application/x-www-form-urlencoded";
    struct Case {
        NetHttpClient::Parameters parameters;
        std::string body;
    } cases[] = {
        {{{"b", "2"}, {"a", "1"}}, "a=1&b=2"},
        {{{"only", "x%20y"}}, "only=x%20y"},
        {{}, ""},
    };
    // The first case is given as b, a and arrives as a, b because the map sorts its keys. The
    // second shows that "%20" is not encoded again. The empty form still reaches the server as a
    // POST with the form content type, so the reply is "[]" plus that type.
    for (const auto& c : cases) {
        NetHttpClient client;
        Responses responses;
        EXPECT_EQ(
            client.CreatePostResponse(server.Url("/form"), responses.Callback(), c.parameters, kTimeout), 0);
        EXPECT_EQ(responses.First(), std::make_pair(HTTPCode::SUCCESS, "[" + c.body + "]" + type));
    }
    // Starts with text in it to show that the string is emptied even though the result is false.
    std::string content = "stale";
    EXPECT_FALSE(NetHttpClient::GetPostContent({}, content));
    EXPECT_EQ(content, "");
}

TEST(NetHttpClient, CookiesAreSentWithTheRequest) {
    LocalServer server;
    NetHttpClient client;
    Responses responses;
    EXPECT_EQ(client.CreateGetResponse(server.Url("/cookies"), responses.Callback(), kTimeout,
                                       {{"session", "abc123"}, {"lang", "en"}}),
              0);
    // The cookies were given with session first; the map puts lang before it.
    EXPECT_EQ(responses.First(), std::make_pair(HTTPCode::SUCCESS, std::string("[lang=en; session=abc123]")));
}

TEST(NetHttpClient, FailuresReachTheCallbackAsErrOther) {
    LocalServer server;
    baselib::testing::LoopbackPeer silent;
    NetHttpClient client;
    Responses missing, timedOut, post404;
    EXPECT_EQ(client.CreateGetResponse(server.Url("/missing"), missing.Callback(), kTimeout), 0);
    EXPECT_EQ(client.CreateGetResponse("http://127.0.0.1:" + std::to_string(silent.Port()) + "/",
                                       timedOut.Callback(), 200),
              0);
    // /text is registered for GET alone, so a POST to it gets a 404.
    EXPECT_EQ(client.CreatePostResponse(server.Url("/text"), post404.Callback(), {{"a", "1"}}, kTimeout), 0);

    const auto [code, text] = missing.First();
    EXPECT_EQ(code, HTTPCode::ERR_OTHER);
    EXPECT_NE(text.find("404"), std::string::npos) << text;
    const auto [tcode, ttext] = timedOut.First();
    EXPECT_EQ(tcode, HTTPCode::ERR_OTHER);
    // The phrase comes from libcurl's own error text, which the worker passes on; a time-out has
    // no code of its own.
    EXPECT_NE(ttext.find("timed out"), std::string::npos) << ttext;
    EXPECT_EQ(post404.First().first, HTTPCode::ERR_OTHER);
}

TEST(NetHttpClient, RequestsThatCannotBeCreatedAreRefusedAtOnce) {
    LocalServer server;
    NetHttpClient client;
    // A request that completed before: a later request's failure is not reported to it.
    Responses earlier;
    ASSERT_EQ(client.CreateGetResponse(server.Url("/text"), earlier.Callback(), kTimeout), 0);
    ASSERT_EQ(earlier.First().first, HTTPCode::SUCCESS);
    // The first three cases fail the URL check: one has no scheme, two have a scheme other than
    // http and https. The others have a good URL and fail on the cookie: line breaks in a value, a
    // semicolon and blank in a value, a blank in a name.
    struct Case {
        std::string url;
        NetHttpClient::Cookies cookies;
    } cases[] = {
        {"not a url", {}},
        {"file:///etc/passwd", {}},
        {"ftp://127.0.0.1/", {}},
        {server.Url("/cookies"), {{"a", "1\r\nX-Injected: yes"}}},
        {server.Url("/cookies"), {{"a", "1; admin=true"}}},
        {server.Url("/cookies"), {{"bad name", "1"}}},
    };
    for (const auto& c : cases) {
        Responses get, post;
        EXPECT_EQ(client.CreateGetResponse(c.url, get.Callback(), kTimeout, c.cookies),
                  CErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION)
            << c.url;
        EXPECT_EQ(client.CreatePostResponse(c.url, post.Callback(), {}, kTimeout, c.cookies),
                  CErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION)
            << c.url;
        // No wait is needed: a refused request calls back on the calling thread before the call
        // returns.
        EXPECT_EQ(get.Count(), 1u);
        EXPECT_EQ(get.First().first, HTTPCode::ERR_CREATEHANDLE);
        EXPECT_EQ(post.First().first, HTTPCode::ERR_CREATEHANDLE);
    }
    // Still the single success from before the loop, so the twelve refusals (six cases, GET and
    // POST) went to their own callbacks.
    EXPECT_EQ(earlier.Count(), 1u);
}

TEST(NetHttpClient, EachRequestAnswersItsOwnCallback) {
    LocalServer server;
    baselib::testing::LoopbackPeer silent;
    Responses slow, fast, empty;
    {
        NetHttpClient client;
        // The slow request is still running when the next one replaces it as the current request.
        client.CreateGetResponse("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", slow.Callback(),
                                 300);
        client.CreateGetResponse(server.Url("/text"), fast.Callback(), kTimeout);
        client.CreateGetResponse(server.Url("/empty"), empty.Callback(), kTimeout);
        EXPECT_EQ(fast.First().first, HTTPCode::SUCCESS);
        EXPECT_EQ(slow.First().first, HTTPCode::ERR_OTHER);
    } // the client waits for its requests
    EXPECT_EQ(fast.Count(), 1u);
    EXPECT_EQ(slow.Count(), 1u);
    // Zero proves something only here, after the client's destruction has joined the worker of
    // that request.
    EXPECT_EQ(empty.Count(), 0u); // a successful empty body is not reported
}

namespace {

// A certificate for 127.0.0.1 signed by nobody the system trusts.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (key == nullptr || cert == nullptr) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // The certificate is valid from now for 3600 seconds, so its dates are not the cause of a
    // refusal.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Using the subject as issuer and signing with the certificate's own key makes it self-signed.
    X509_set_issuer_name(cert, name);
    // Signed last, because the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certPath.c_str(), "wb");
    FILE* k = std::fopen(keyPath.c_str(), "wb");
    const bool ok = c && k && PEM_write_X509(c, cert) &&
                    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c) std::fclose(c);
    if (k) std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

} // namespace

TEST(NetHttpClient, HttpsRefusesAServerItCannotVerify) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("zd_net_tls_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));
    // Declared outside the block because the error text is read again after the server is gone.
    Responses get, post;
    {
        httplib::SSLServer server(cert.c_str(), key.c_str());
        ASSERT_TRUE(server.is_valid());
        server.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secret", "text/plain");
        });
        server.Post("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secret", "text/plain");
        });
        int port = 0;
        std::thread thread;
        StartServer(server, port, thread);
        {
            NetHttpClient client;
            const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";
            // The start itself succeeds with 0; the handshake fails later on the worker thread and
            // arrives through the callback.
            EXPECT_EQ(client.CreateGetResponse(url, get.Callback(), kTimeout), 0);
            EXPECT_EQ(client.CreatePostResponse(url, post.Callback(), {{"a", "1"}}, kTimeout), 0);
            // Without verification the server's answer would come through as SUCCESS with the text
            // "secret".
            EXPECT_EQ(get.First().first, HTTPCode::ERR_OTHER) << get.First().second;
            EXPECT_EQ(post.First().first, HTTPCode::ERR_OTHER) << post.First().second;
        }
        server.stop();
        thread.join();
    }
    std::filesystem::remove_all(dir);
    // Ties the failure to the certificate check; a refused connection or a time-out would give
    // ERR_OTHER as well.
    EXPECT_NE(get.First().second.find("certificate"), std::string::npos) << get.First().second;
}
