#pragma once
// Posts JSON bodies over HTTP(S) on a worker thread of its own, one request at a time, and hands each
// answer back through a queue that the owner drains on its own thread (Poll). Only http and https
// addresses are accepted, redirects are not followed, and certificates are checked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class HttpPoster {
public:
    struct Result {
        std::uint64_t id = 0;
        long status = 0;   // HTTP status, 0 when no answer arrived
        std::string error; // transport error text when status is 0
    };

    HttpPoster();
    // Stops the worker; a request in flight is abandoned.
    ~HttpPoster();
    HttpPoster(const HttpPoster&) = delete;
    HttpPoster& operator=(const HttpPoster&) = delete;

    // Queues a POST of body (Content-Type: application/json); the answer comes back under id.
    void Post(std::uint64_t id, std::string url, std::string body, long timeoutSeconds);
    std::optional<Result> Poll();

    // True for an absolute http:// or https:// address with a host.
    static bool IsAcceptedUrl(const std::string& url);
    // The address without user name, password and query, for log lines.
    static std::string Redacted(const std::string& url);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
