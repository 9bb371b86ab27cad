#include "platform/storage/AtomicFile.h"

#include "platform/storage/StorageError.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

const char* WriteStepName(WriteStep step) {
    switch (step) {
    case WriteStep::CreateTemp:
        return "create temporary file";
    case WriteStep::WriteData:
        return "write";
    case WriteStep::SyncFile:
        return "flush file";
    case WriteStep::CloseFile:
        return "close";
    case WriteStep::Rename:
        return "rename";
    case WriteStep::SyncFolder:
        return "flush folder";
    }
    return "?";
}

namespace {
std::mutex g_hookMutex;
AtomicFile::FaultHook g_hook;
std::atomic<unsigned> g_tempCounter{0};

bool Injected(WriteStep step) {
    std::lock_guard lock(g_hookMutex);
    return g_hook && g_hook(step);
}

bool Fail(std::string* error, const fs::path& path, WriteStep step, int err) {
    if (error)
        *error = "cannot save " + path.string() + ": " + WriteStepName(step) + " failed (" +
                 (err ? std::strerror(err) : "injected fault") + ")";
    return false;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}
} // namespace

namespace AtomicFile {
void SetWriteFaultHook(FaultHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

bool Write(const fs::path& path, std::string_view data, std::string* error) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot save " + path.string() + ": cannot create folder (" + ec.message() + ")";
        return false;
    }
    std::string tempName(".");
    tempName += path.filename().string();
    tempName += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter.fetch_add(1));
    const fs::path temp = folder / tempName;

    if (Injected(WriteStep::CreateTemp)) return Fail(error, path, WriteStep::CreateTemp, 0);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(error, path, WriteStep::CreateTemp, errno);

    auto abandon = [&](WriteStep step, int err, bool closeFd) {
        if (closeFd) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, path, step, err);
    };

    if (Injected(WriteStep::WriteData)) {
        WriteAll(fd, data.data(), data.size() / 2);
        return abandon(WriteStep::WriteData, 0, true);
    }
    if (!WriteAll(fd, data.data(), data.size())) return abandon(WriteStep::WriteData, errno, true);
    if (Injected(WriteStep::SyncFile)) return abandon(WriteStep::SyncFile, 0, true);
    if (::fsync(fd) != 0) return abandon(WriteStep::SyncFile, errno, true);
    if (Injected(WriteStep::CloseFile)) return abandon(WriteStep::CloseFile, 0, true);
    if (::close(fd) != 0) return abandon(WriteStep::CloseFile, errno, false);
    if (Injected(WriteStep::Rename)) return abandon(WriteStep::Rename, 0, false);
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon(WriteStep::Rename, errno, false);
    if (Injected(WriteStep::SyncFolder)) return Fail(error, path, WriteStep::SyncFolder, 0);
    if (!SyncFolder(folder)) return Fail(error, path, WriteStep::SyncFolder, errno);
    return true;
}

std::optional<std::string> Read(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) {
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw StorageError("cannot read " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    if (!fs::is_regular_file(st)) throw StorageError("cannot read " + path.string() + ": it is not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StorageError("cannot open " + path.string() + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw StorageError("cannot read " + path.string());
    return std::move(text).str();
}

fs::path MoveAside(const fs::path& path) {
    const std::string stamp = UtcStamp();
    fs::path target = path;
    target += ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) {
        target = path;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    return ec ? fs::path() : target;
}

bool IsHousekeepingName(std::string_view name) {
    return name.find(".corrupt-") != std::string_view::npos ||
           (name.starts_with(".") && name.find(".tmp-") != std::string_view::npos);
}

fs::path Resolve(const fs::path& base, std::string_view relativeName) {
    if (relativeName.empty()) throw StorageError("invalid file name: the name is empty");
    if (relativeName.find('\0') != std::string_view::npos)
        throw StorageError("invalid file name \"" +
                           std::string(relativeName.substr(0, relativeName.find('\0'))) +
                           "\": it contains a NUL character");
    const fs::path rel(relativeName);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        throw StorageError("invalid file name \"" + std::string(relativeName) +
                           "\": absolute paths are not allowed, names are relative to the data folder");
    bool hasName = false;
    for (const auto& part : rel) {
        if (part == "..")
            throw StorageError("invalid file name \"" + std::string(relativeName) +
                               "\": \"..\" is not allowed, names stay inside the data folder");
        if (!part.empty() && part != ".") hasName = true;
    }
    if (!hasName) throw StorageError("invalid file name \"" + std::string(relativeName) + "\": no file name");
    return (base / rel).lexically_normal();
}
} // namespace AtomicFile
