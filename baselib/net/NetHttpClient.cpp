/*
 * Runs each HTTP request on a thread of its own through a libcurl easy handle. Start checks the
 * URL and cookies, sets up the handle in a RequestState, shares that state with a worker thread
 * and then waits on a process-wide event, which the first finished request sets for good. The
 * worker performs the transfer, turns the outcome into at most one callback and marks itself done,
 * so that a later Start or the client's destruction can join it. Destruction raises a cancel flag
 * that the progress callback polls.
 */
#include "baselib/net/NetHttpClient.h"

#include "baselib/CErrCode.h"
#include "baselib/net/NetUtf8.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

namespace baselib {

namespace {

// The process-wide event that holds back the first callers until some request has completed. It is
// set once and never reset.
struct AllDoneEvent {
    std::mutex mutex;
    std::condition_variable cv;
    bool signalled = false;

    void Set() {
        {
            std::lock_guard lock(mutex);
            signalled = true;
        }
        cv.notify_all();
    }

    // A limit of zero or less waits without end. The predicate lets a caller through at once when
    // the event is already set, and sends it back to waiting after a spurious wake-up.
    void Wait(int timeoutMs) {
        std::unique_lock lock(mutex);
        if (timeoutMs > 0)
            cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signalled; });
        else
            cv.wait(lock, [this] { return signalled; });
    }
};

// Never destroyed: a request still running while the process exits may still signal it.
AllDoneEvent& s_AllDone() {
    static auto* event = new AllDoneEvent;
    return *event;
}

// libcurl's global set-up must be finished before handles are used; call_once makes a second
// constructor running at the same time wait for the first.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The parameter is unsigned so that bytes from 0x80 up compare as large values and fail the upper
// bound instead of turning negative.
bool IsTokenChar(unsigned char c) {
    static constexpr char separators[] = "()<>@,;:\\\"/[]?={} \t";
    return c > 0x20 && c < 0x7F &&
           std::string_view(separators).find(static_cast<char>(c)) == std::string_view::npos;
}

// Cookie octets as the cookie standard allows them: no controls, blanks, quotes, commas,
// semicolons or backslashes, so a value can never end the header or start another one.
bool IsCookieOctet(unsigned char c) {
    // The gaps between the ranges are 0x22 (quote), 0x2C (comma), 0x3B (semicolon) and 0x5C
    // (backslash).
    return c == 0x21 || (c >= 0x23 && c <= 0x2B) || (c >= 0x2D && c <= 0x3A) || (c >= 0x3C && c <= 0x5B) ||
           (c >= 0x5D && c <= 0x7E);
}

// Pairs come out in map order: session=abc123 and lang=en become "lang=en; session=abc123". No
// cookies give true and an empty header, which Start then leaves unset.
bool BuildCookieHeader(const NetHttpClient::Cookies& cookies, std::string& header, std::string& error) {
    header.clear();
    for (const auto& [name, value] : cookies) {
        const bool nameOk =
            !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(c); });
        const bool valueOk = std::all_of(value.begin(), value.end(), [](char c) { return IsCookieOctet(c); });
        if (!nameOk || !valueOk) {
            // The message names the cookie only if the name itself is well formed, and does not
            // contain the value.
            error = "invalid cookie: " + (nameOk ? name : std::string("(name)"));
            return false;
        }
        if (!header.empty()) header += "; ";
        header += name + "=" + value;
    }
    return true;
}

// True for an absolute http or https URL that libcurl can parse.
bool CheckUrl(const std::string& url, std::string& error) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        error = "out of memory";
        return false;
    }
    bool ok = false;
    // Without flags libcurl does not guess a missing scheme, so "not a url" fails here, as does a
    // scheme it was not built to support.
    const CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    if (rc != CURLUE_OK) {
        error = std::string("invalid URL: ") + curl_url_strerror(rc);
    } else {
        char* scheme = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme != nullptr) {
            const std::string s = scheme;
            ok = s == "http" || s == "https";
            if (!ok) error = "unsupported URL scheme: " + s;
        }
        // The string from curl_url_get belongs to the caller. curl_free accepts null, so the path
        // where no scheme was returned needs no branch.
        curl_free(scheme);
    }
    curl_url_cleanup(parsed);
    return ok;
}

} // namespace

// Owned jointly by the client, for its latest request, and by the worker running it, so a Reset or
// a newer request cannot free a handle in use.
struct NetHttpClient::RequestState {
    ~RequestState() {
        // The handle goes first because it still points to the header list, which libcurl does not
        // copy.
        if (request != nullptr) curl_easy_cleanup(request);
        curl_slist_free_all(headers);
    }

    // The form content before sending, the response text after.
    std::string m_Data;
    CURL* request = nullptr;
    long response = 0;
    // Each request answers to the callback it was started with, even when a newer request has
    // replaced it as the client's current one.
    ResponseDelegate callback;
    curl_slist* headers = nullptr;
    std::string cookieHeader;
    // libcurl writes here during the transfer, so the buffer must live as long as the handle. It
    // starts empty, which lets the worker tell whether any detail was given.
    char errorText[CURL_ERROR_SIZE] = {};
};

struct NetHttpClient::Workers {
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    ~Workers() {
        // The flag must be raised before the joins, or a request without a time limit could hold
        // up destruction for as long as its server stays silent.
        cancel.store(true);
        for (auto& w : list)
            w.thread.join();
    }

    // Joins the workers that have finished. Called from the owner's thread only.
    void Reap() {
        for (auto it = list.begin(); it != list.end();) {
            if (it->done.load()) {
                it->thread.join();
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A list, because each thread keeps a reference to its own element and those must stay put
    // while others are added or erased.
    std::list<Worker> list;
    std::atomic<bool> cancel{false};
};

namespace {

// libcurl calls this for each piece of the body and treats a return value other than the piece's
// size as a write error. The raw bytes are joined first, so a character split between two pieces
// is whole again before the text is converted.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* text = static_cast<std::string*>(user);
    text->append(data, size * count);
    return size * count;
}

// A non-zero result makes curl_easy_perform return CURLE_ABORTED_BY_CALLBACK, which the worker
// checks for.
int OnProgress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

} // namespace

NetHttpClient::NetHttpClient()
    : m_RequestState(std::make_shared<RequestState>()), m_workers(std::make_unique<Workers>()) {
    InitCurlOnce();
}

// Defined here because Workers must be a complete type. m_workers is the last member and so is
// destroyed first, which cancels and joins the requests.
NetHttpClient::~NetHttpClient() = default;

bool NetHttpClient::GetPostContent(const Parameters& parameters, std::string& content) {
    content.clear();
    if (parameters.empty()) return false;
    for (const auto& [key, value] : parameters) {
        if (!content.empty()) content += '&';
        content += key;
        content += '=';
        content += value;
    }
    return true;
}

void NetHttpClient::HasException(int code, const std::string& exception) {
    if (m_CurResponseCallback) m_CurResponseCallback(code, exception);
}

void NetHttpClient::Reset() {
    m_CurResponseCallback = nullptr;
    m_RequestState = std::make_shared<RequestState>();
}

int NetHttpClient::CreateGetResponse(const std::string& url, ResponseDelegate callback, int timeout,
                                     const Cookies& cookies) {
    return Start(url, std::move(callback), nullptr, timeout, cookies,
                 CErrCode::ERR_BASE_NET_HTTP_GETEXCEPTION);
}

int NetHttpClient::CreatePostResponse(const std::string& url, ResponseDelegate callback,
                                      const Parameters& parameters, int timeout, const Cookies& cookies) {
    return Start(url, std::move(callback), &parameters, timeout, cookies,
                 CErrCode::ERR_BASE_NET_HTTP_POSTEXCEPTION);
}

int NetHttpClient::Start(const std::string& url, ResponseDelegate callback, const Parameters* form,
                         int timeout, const Cookies& cookies, int failCode) {
    auto state = std::make_shared<RequestState>();
    state->callback = std::move(callback);
    // Reports on the caller's own thread, before Start returns; the state, with any handle and
    // header list in it, is freed on the way out.
    auto fail = [&](const std::string& text) {
        if (state->callback) state->callback(HTTPCode::ERR_CREATEHANDLE, text);
        return failCode;
    };

    std::string error;
    if (!CheckUrl(url, error)) return fail(error);
    if (!BuildCookieHeader(cookies, state->cookieHeader, error)) return fail(error);
    CURL* h = curl_easy_init();
    if (h == nullptr) return fail("could not create the request");
    state->request = h;

    const long limit = timeout > 0 ? timeout : 0;
    CURLcode rc = CURLE_OK;
    // The first failing option sticks in rc and the later ones are skipped, so one check at the
    // end is enough. curl_easy_setopt is variadic, so each value must already have the exact type
    // libcurl reads, hence 1L and the curl_off_t cast.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(h, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 50L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, limit);
    set(CURLOPT_CONNECTTIMEOUT_MS, limit);
    set(CURLOPT_BUFFERSIZE, static_cast<long>(BUFFER_SIZE));
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, &state->m_Data);
    set(CURLOPT_ERRORBUFFER, state->errorText);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    set(CURLOPT_XFERINFODATA, &m_workers->cancel);
    if (!state->cookieHeader.empty()) set(CURLOPT_COOKIE, state->cookieHeader.c_str());
    if (form != nullptr) {
        // The result is ignored on purpose of the flow below: an empty form still goes out as a
        // POST with an empty body. The size is set before CURLOPT_COPYPOSTFIELDS because libcurl
        // copies that many bytes at that moment.
        GetPostContent(*form, state->m_Data);
        state->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        if (state->headers == nullptr) return fail("out of memory");
        set(CURLOPT_POST, 1L);
        set(CURLOPT_HTTPHEADER, state->headers);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state->m_Data.size()));
        set(CURLOPT_COPYPOSTFIELDS, state->m_Data.c_str());
        // libcurl has its own copy by now, and OnBody appends the response to this same string, so
        // it must start empty.
        state->m_Data.clear();
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    if (rc != CURLE_OK) return fail(curl_easy_strerror(rc));

    // Replaced only after the handle is fully set up, so a request refused above leaves the
    // previous one current for HasException.
    m_RequestState = state;
    m_CurResponseCallback = state->callback;

    m_workers->Reap();
    // The element must exist before the thread starts, since the thread keeps a reference to it.
    auto& worker = m_workers->list.emplace_back();
    try {
        worker.thread = std::thread([state, &worker, cancel = &m_workers->cancel] {
            const CURLcode result = curl_easy_perform(state->request);
            int code = 0;
            std::string text;
            if (result == CURLE_ABORTED_BY_CALLBACK && cancel->load()) {
                // The client is being destroyed: nobody is left to hear about it.
            } else if (result != CURLE_OK) {
                code = HTTPCode::ERR_OTHER;
                text = state->errorText[0] != '\0' ? state->errorText : curl_easy_strerror(result);
            } else {
                curl_easy_getinfo(state->request, CURLINFO_RESPONSE_CODE, &state->response);
                if (state->response < 200 || state->response >= 300) {
                    code = HTTPCode::ERR_OTHER;
                    text = "The requested URL returned error: " + std::to_string(state->response);
                } else if (!state->m_Data.empty()) {
                    code = HTTPCode::SUCCESS;
                    netdetail::AssignUtf8(text, reinterpret_cast<const std::uint8_t*>(state->m_Data.data()),
                                          state->m_Data.size());
                }
            }
            // The code is still 0 after a cancelled request or a successful empty body, and then
            // nothing is reported.
            if (code != 0 && state->callback) state->callback(code, text);
            // Set after the callback, so a caller released by its own request finds the callback
            // already made. A cancelled request sets it too.
            s_AllDone().Set();
            worker.done.store(true);
        });
    } catch (const std::system_error& e) {
        // An element without a running thread must not stay, because ~Workers joins whatever is in
        // the list.
        m_workers->list.pop_back();
        return fail(std::string("could not start the request: ") + e.what());
    }
    // Any finished request in the process ends this wait. If the time runs out first the result is
    // still 0, and the callback may come later.
    s_AllDone().Wait(timeout);
    return 0;
}

} // namespace baselib
