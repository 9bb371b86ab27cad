#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace baselib {

// Codes passed to a ResponseDelegate.
struct HTTPCode {
    static constexpr int SUCCESS = 1;
    static constexpr int ERR_CREATEHANDLE = -301;
    static constexpr int ERR_TIMEOUT = -302; // not produced: a time-out is reported as ERR_OTHER
    static constexpr int ERR_OTHER = -399;
};

// Minimal asynchronous HTTP client: a GET, or a POST of form content, each delivering the whole
// response body as text to its own callback. Requests run on worker threads and the callback is
// called there; hand the result over to your own thread if needed. Only http and https are
// accepted, and https always verifies the server certificate and host name against the system's
// trusted authorities.
//
// The first requests of the process block their caller until a request has completed (success or
// failure) or the request's timeout has passed; once any request has completed, later calls return
// as soon as the request is started.
class NetHttpClient {
public:
    using ResponseDelegate = std::function<void(int code, const std::string& content)>;
    using Parameters = std::map<std::string, std::string>;
    // Cookie name to value, sent with the request.
    using Cookies = std::map<std::string, std::string>;

    static constexpr int BUFFER_SIZE = 1024;

    NetHttpClient();
    // Cancels the requests still running (their callbacks are not called) and waits for them.
    ~NetHttpClient();

    NetHttpClient(const NetHttpClient&) = delete;
    NetHttpClient& operator=(const NetHttpClient&) = delete;

    // `timeout` in milliseconds bounds the whole request (connect, send, response); 0 or less means
    // no limit. The callback gets (SUCCESS, body) for a non-empty body, nothing for an empty one,
    // and (ERR_OTHER, error text) when sending, a non-success status, a time-out or reading fails.
    // A request that cannot be created (bad URL, scheme other than http or https, malformed cookie)
    // calls back (ERR_CREATEHANDLE, error text) and returns ERR_BASE_NET_HTTP_GETEXCEPTION
    // (GET) or ERR_BASE_NET_HTTP_POSTEXCEPTION (POST); 0 when the request was started.
    int CreateGetResponse(const std::string& url, ResponseDelegate callback, int timeout,
                          const Cookies& cookies = {});
    // Posts `parameters` as "application/x-www-form-urlencoded" content, in key order. Keys and
    // values are sent as given: callers pass them already form-encoded.
    int CreatePostResponse(const std::string& url, ResponseDelegate callback, const Parameters& parameters,
                           int timeout, const Cookies& cookies = {});

    // "k1=v1&k2=v2..." in key order; false and empty text when there is no parameter.
    static bool GetPostContent(const Parameters& parameters, std::string& content);
    // Calls the callback of the latest request, if any.
    void HasException(int code, const std::string& exception);
    // Forgets the latest request's callback and state; requests in flight keep theirs.
    void Reset();

private:
    struct RequestState;
    struct Workers;

    int Start(const std::string& url, ResponseDelegate callback, const Parameters* form, int timeout,
              const Cookies& cookies, int failCode);

    ResponseDelegate m_CurResponseCallback;
    std::shared_ptr<RequestState> m_RequestState;
    std::unique_ptr<Workers> m_workers;
};

} // namespace baselib
