#include "platform/sdk/AnalyticsQueue.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The id of a queued record, or std::nullopt if the line is not one. Records are written with the id
// first, so that common case is read without building the document; every line is still checked to be
// whole JSON, because a line that is not would spoil every batch it is sent in.
std::optional<std::string> RecordId(const std::string& line) {
    constexpr std::string_view prefix = R"({"id":")";
    if (line.starts_with(prefix)) {
        std::size_t end = line.find('"', prefix.size());
        std::string_view id(line.data() + prefix.size(), end == std::string::npos ? 0 : end - prefix.size());
        bool plain = end != std::string::npos && !id.empty() &&
                     id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
        if (plain) {
            if (JsonGuard::NestedTooDeep(line) || !nlohmann::json::accept(line)) return std::nullopt;
            return std::string(id);
        }
    }
    nlohmann::json j;
    if (!JsonGuard::Parse(line, j) || !j.is_object() || !j.contains("id") || !j["id"].is_string())
        return std::nullopt;
    return j["id"].get<std::string>();
}
} // namespace

AnalyticsQueue::AnalyticsQueue(fs::path file, std::size_t maxRecords)
    : file_(std::move(file)), maxRecords_(maxRecords) {
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(file_);
    } catch (const StorageError& e) {
        Log::Error(std::string("analytics queue unreadable, starting a new one beside it: ") + e.what());
        AtomicFile::MoveAside(file_);
    }
    bool repair = false;
    if (text) {
        std::size_t lineNo = 0;
        for (std::size_t pos = 0; pos < text->size();) {
            std::size_t end = text->find('\n', pos);
            bool complete = end != std::string::npos;
            std::string line = text->substr(pos, complete ? end - pos : std::string::npos);
            pos = complete ? end + 1 : text->size();
            ++lineNo;
            if (line.empty()) continue;
            std::optional<std::string> id = complete ? RecordId(line) : std::nullopt;
            if (!id) {
                Log::Warning("analytics queue " + file_.string() + ": line " + std::to_string(lineNo) +
                             (complete ? " is not a record" : " was cut short by an interrupted write") +
                             ", skipped");
                repair = true;
                continue;
            }
            records_.push_back({std::move(*id), std::move(line)});
        }
    }
    // A torn tail must go before anything is appended, or the next record would be glued onto it.
    if (repair && !Rewrite()) tailOpen_ = !text->empty() && text->back() != '\n';
    OpenForAppend();
}

AnalyticsQueue::~AnalyticsQueue() {
    if (fd_ >= 0) ::close(fd_);
}

bool AnalyticsQueue::OpenForAppend() {
    if (fd_ >= 0) ::close(fd_);
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    const bool created = !fs::exists(file_, ec);
    fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        Log::Error("cannot open analytics queue " + file_.string() + ": " + std::strerror(errno));
        return false;
    }
    // A new file's name must reach the disk too, or a power cut could lose the whole queue.
    if (created) {
        int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

bool AnalyticsQueue::Append(std::string id, std::string line) {
    records_.push_back({std::move(id), line});
    if (maxRecords_ > 0 && records_.size() > maxRecords_) {
        const std::size_t keep = maxRecords_ - maxRecords_ / 10;
        const std::size_t drop = records_.size() - keep;
        Log::Warning("analytics queue " + file_.string() + " is full: the " + std::to_string(drop) +
                     " oldest events are dropped");
        records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(drop));
        return Rewrite();
    }
    if (fd_ < 0 && !OpenForAppend()) return false;
    if (tailOpen_) line.insert(line.begin(), '\n');
    line += '\n';
    struct stat st {};
    const off_t before = ::fstat(fd_, &st) == 0 ? st.st_size : -1;
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Log::Error("cannot write analytics queue " + file_.string() + ": " + std::strerror(errno) +
                       "; the event is kept in memory only");
            // Cut a partial line off again so the next record starts on a line of its own.
            if (before >= 0 && ::ftruncate(fd_, before) != 0) OpenForAppend();
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    tailOpen_ = false;
    return true;
}

bool AnalyticsQueue::Remove(const std::set<std::string>& ids) {
    std::deque<Record> kept;
    for (auto& r : records_)
        if (!ids.contains(r.id)) kept.push_back(r);
    if (kept.size() == records_.size()) return true;
    std::swap(records_, kept);
    if (Rewrite()) return true;
    std::swap(records_, kept);
    return false;
}

bool AnalyticsQueue::Rewrite() {
    std::string text;
    for (auto& r : records_)
        text += r.line + '\n';
    std::string error;
    if (!AtomicFile::Write(file_, text, &error)) {
        Log::Error("analytics queue: " + error);
        return false;
    }
    return OpenForAppend();
}
