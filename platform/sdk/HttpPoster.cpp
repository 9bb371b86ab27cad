/*
 * Runs HTTP POSTs on one worker thread, with two queues under a single mutex between it and the
 * owner. Post appends a job and wakes the worker, which sends jobs in order and appends a result
 * for each one it finishes; Poll takes the oldest result without waiting. The stopping flag ends
 * both an idle wait and a running transfer, so on destruction jobs still queued are dropped
 * without a result.
 */
#include "platform/sdk/HttpPoster.h"

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <mutex>
#include <thread>

namespace {
struct Job {
    std::uint64_t id;
    std::string url, body;
    long timeout;
};

// curl's global setup has to run once per process, however many posters are created.
std::once_flag g_curlInit;

// Reports all bytes as taken, because a smaller number would make curl fail the transfer. Only the
// status is used, not the answer's body.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// curl calls this during a transfer, and a nonzero return aborts it. That is how the destructor
// cuts a request short. It needs CURLOPT_NOPROGRESS set to 0.
int Progress(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}
} // namespace

struct HttpPoster::Impl {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::deque<Result> results;
    std::atomic<bool> stopping{false};
    std::thread worker;

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Sent without holding the mutex, so Post and Poll do not wait for the network.
            Result r = Send(job);
            std::lock_guard lock(mutex);
            results.push_back(std::move(r));
        }
    }

    Result Send(const Job& job) {
        Result r;
        r.id = job.id;
        CURL* curl = curl_easy_init();
        if (!curl) {
            r.error = "cannot start an HTTP request";
            return r;
        }
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for timeouts, which does not suit a process with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // curl keeps only this pointer, so the job has to outlive the transfer. The explicit size
        // lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.timeout);
        // Connecting may take 5 seconds at most: a timeout of 30 gives 5 here, a timeout of 1
        // gives 1.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.timeout < 5 ? job.timeout : 5L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        CURLcode code = curl_easy_perform(curl);
        if (code == CURLE_OK) {
            // An answer such as 500 is still CURLE_OK, so it arrives as a status with an empty
            // error.
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        } else {
            r.error = errorText[0] ? errorText : curl_easy_strerror(code);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return r;
    }
};

HttpPoster::HttpPoster() : impl_(std::make_unique<Impl>()) {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->worker = std::thread([this] { impl_->Run(); });
}

HttpPoster::~HttpPoster() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, so it cannot fall between the worker's check and its sleep, where
        // the wake-up would be lost.
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->worker.join();
}

void HttpPoster::Post(std::uint64_t id, std::string url, std::string body, long timeoutSeconds) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->jobs.push_back(Job{id, std::move(url), std::move(body), timeoutSeconds});
    }
    impl_->wake.notify_one();
}

std::optional<HttpPoster::Result> HttpPoster::Poll() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->results.empty()) return std::nullopt;
    Result r = std::move(impl_->results.front());
    impl_->results.pop_front();
    return r;
}

bool HttpPoster::IsAcceptedUrl(const std::string& url) {
    std::string rest;
    if (url.starts_with("http://"))
        rest = url.substr(7);
    else if (url.starts_with("https://"))
        rest = url.substr(8);
    else
        return false;
    // Refuses spaces and control characters. The cast keeps bytes above 0x7f from counting as
    // negative and so as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return !rest.empty() && rest[0] != '/';
}

std::string HttpPoster::Redacted(const std::string& url) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return "(invalid address)";
    std::string rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("?#"));
    auto slash = rest.find('/');
    auto at = rest.rfind('@', slash);
    if (at != std::string::npos) rest = rest.substr(at + 1);
    return url.substr(0, scheme + 3) + rest;
}
