/*
 * Replaces files whole: Write fills a temporary next to the target, flushes it, renames it over
 * the target and flushes the folder, so a reader finds either the old content or the new.
 * Temporaries carry the process id in their name. The first Write or Read in a folder sweeps out
 * those left by interrupted writes, while a shared set protects the ones still being written here.
 * Read, MoveAside and Resolve serve the callers around that, and a hook can make each step of a
 * write fail.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/core/Log.h"
#include "platform/storage/StorageError.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <signal.h>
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

// The hook runs with g_hookMutex held, so it must not call SetWriteFaultHook or Write itself.
bool Injected(WriteStep step) {
    std::lock_guard lock(g_hookMutex);
    return g_hook && g_hook(step);
}

// Returns false in every case, so callers can report and leave in one statement. An err of 0 marks
// an injected fault, which has no system error text.
bool Fail(std::string* error, const fs::path& path, WriteStep step, int err) {
    if (error)
        *error = "cannot save " + path.string() + ": " + WriteStepName(step) + " failed (" +
                 (err ? std::strerror(err) : "injected fault") + ")";
    return false;
}

// write may take only part of the data, so the loop goes on from where it stopped. EINTR means a
// signal came first, and the call is simply repeated.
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

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power loss.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::mutex g_sweepMutex;
std::set<std::string> g_sweptFolders;
std::set<std::string> g_inProgress; // temporaries of writes running in this process

constexpr int kMaxSweepEntries = 10000;
// A write takes milliseconds: a temporary untouched this long belongs to no write still running, even
// when its process id has been given to a live process since.
constexpr auto kStaleAfter = std::chrono::hours(1);

// Gives one spelling per file, so that "./a" and "a" match in the sets. Both the writer and the
// sweep have to build their keys here.
std::string Key(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    return (ec ? p : abs).lexically_normal().string();
}

// The process id in a name of this module's temporaries, ".<name>.tmp-<pid>-<counter>" with a non-empty
// name and decimal numbers, or 0 when the name is not one.
pid_t TempOwner(std::string_view name) {
    // At most ten digits, so the stoull below cannot overflow.
    auto digits = [](std::string_view d) {
        return !d.empty() && d.size() <= 10 && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (name.size() < 2 || name[0] != '.') return 0;
    // Reads the name from its end, since the file's own name may contain dashes or ".tmp-". In
    // ".a.txt.tmp-123-4" the last dash precedes the counter 4, ".tmp-" is found at 6, and the
    // owner is 123. A position below 2 would mean an empty file name.
    const auto dash = name.rfind('-');
    if (dash == std::string_view::npos || !digits(name.substr(dash + 1))) return 0;
    const std::string_view head = name.substr(0, dash);
    const auto tmp = head.rfind(".tmp-");
    if (tmp == std::string_view::npos || tmp < 2) return 0;
    const std::string_view pid = head.substr(tmp + 5);
    if (!digits(pid)) return 0;
    const unsigned long long n = std::stoull(std::string(pid));
    // Numbers that do not fit a pid_t are refused, and so is 0, which kill would take as the
    // caller's whole process group.
    return n == 0 || n > static_cast<unsigned long long>(std::numeric_limits<pid_t>::max())
               ? 0
               : static_cast<pid_t>(n);
}

bool ProcessAlive(pid_t pid) {
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // does, but belongs to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

void SweepOnFirstUse(const fs::path& folder) {
    {
        std::lock_guard lock(g_sweepMutex);
        // insert reports true only for the first caller, so each folder is swept once per process.
        // The lock ends before the sweep, which takes the same mutex.
        if (!g_sweptFolders.insert(Key(folder)).second) return;
    }
    AtomicFile::SweepStaleTemporaries(folder);
}

// Marks a temporary as belonging to a write in progress for as long as it lives.
struct InProgress {
    std::string key;
    explicit InProgress(const fs::path& temp) : key(Key(temp)) {
        std::lock_guard lock(g_sweepMutex);
        g_inProgress.insert(key);
    }
    ~InProgress() {
        std::lock_guard lock(g_sweepMutex);
        g_inProgress.erase(key);
    }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
};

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
    // The temporary goes into the target's own folder, because a rename is atomic only within one
    // file system.
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot save " + path.string() + ": cannot create folder (" + ec.message() + ")";
        return false;
    }
    std::string tempName(".");
    tempName += path.filename().string();
    // The process id separates processes and the counter separates the writes of this one, so two
    // threads saving the same file do not share a temporary.
    tempName += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter.fetch_add(1));
    const fs::path temp = folder / tempName;
    SweepOnFirstUse(folder);
    // Registered before the file exists, so a sweep on another thread cannot find it unregistered
    // and delete it. Every return below takes it out again.
    const InProgress inProgress(temp);

    if (Injected(WriteStep::CreateTemp)) return Fail(error, path, WriteStep::CreateTemp, 0);
    // O_EXCL makes the call fail on an existing file instead of writing into it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(error, path, WriteStep::CreateTemp, errno);

    // Callers pass errno as an argument, so its value is taken before close and unlink can change
    // it.
    auto abandon = [&](WriteStep step, int err, bool closeFd) {
        if (closeFd) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, path, step, err);
    };

    if (Injected(WriteStep::WriteData)) {
        // Leaves half of the data in the temporary, as a write that stopped midway would.
        WriteAll(fd, data.data(), data.size() / 2);
        return abandon(WriteStep::WriteData, 0, true);
    }
    if (!WriteAll(fd, data.data(), data.size())) return abandon(WriteStep::WriteData, errno, true);
    if (Injected(WriteStep::SyncFile)) return abandon(WriteStep::SyncFile, 0, true);
    // The data has to reach the disk before the rename. Otherwise a power loss could leave the
    // final name on an incomplete file.
    if (::fsync(fd) != 0) return abandon(WriteStep::SyncFile, errno, true);
    if (Injected(WriteStep::CloseFile)) return abandon(WriteStep::CloseFile, 0, true);
    // A descriptor is not closed again after a failed close, since its number may already belong
    // to another file.
    if (::close(fd) != 0) return abandon(WriteStep::CloseFile, errno, false);
    if (Injected(WriteStep::Rename)) return abandon(WriteStep::Rename, 0, false);
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon(WriteStep::Rename, errno, false);
    // From here on the target already holds the new data and the temporary is gone. A false result
    // now means only that the rename may not survive a power loss.
    if (Injected(WriteStep::SyncFolder)) return Fail(error, path, WriteStep::SyncFolder, 0);
    if (!SyncFolder(folder)) return Fail(error, path, WriteStep::SyncFolder, errno);
    return true;
}

std::optional<std::string> Read(const fs::path& path) {
    SweepOnFirstUse(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A missing file is a normal answer and gives nullopt; other failures throw, so that an
    // unreadable file is not taken for a new one.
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
    // The stamp counts whole seconds, so a second file moved aside within the same second gets
    // "-1", the next "-2".
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) {
        target = path;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    // An empty path tells the caller that the file could not be moved.
    return ec ? fs::path() : target;
}

int SweepStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return 0;
    const auto now = fs::file_time_type::clock::now();
    const pid_t self = ::getpid();
    int visited = 0, removed = 0;
    // The limit on visited entries bounds the time spent in a huge folder.
    for (; it != fs::directory_iterator() && visited < kMaxSweepEntries; it.increment(ec), ++visited) {
        if (ec) break;
        const fs::path& p = it->path();
        const pid_t owner = TempOwner(p.filename().string());
        if (owner == 0) continue;
        std::error_code sec;
        // symlink_status does not follow links, so a link with a matching name is left alone.
        if (!fs::is_regular_file(fs::symlink_status(p, sec)) || sec) continue;
        // This process is alive by definition, so the set decides. A leftover from an earlier
        // process with the same id is not in it and goes.
        if (owner == self) {
            std::lock_guard lock(g_sweepMutex);
            if (g_inProgress.count(Key(p))) continue;
        } else if (ProcessAlive(owner)) {
            // The id may have passed to an unrelated process, so age decides: touched five minutes
            // ago stays, two hours ago goes. If the time cannot be read, the file stays.
            const auto touched = fs::last_write_time(p, sec);
            if (sec || now - touched < kStaleAfter) continue;
        }
        if (fs::remove(p, sec)) ++removed;
    }
    if (removed > 0)
        Log::Info("removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " of interrupted writes in " + folder.string());
    return removed;
}

// Looser than TempOwner, as it asks for no valid process id: ".a.tmp-x" counts here but is not
// swept.
bool IsHousekeepingName(std::string_view name) {
    return name.find(".corrupt-") != std::string_view::npos ||
           (name.starts_with(".") && name.find(".tmp-") != std::string_view::npos);
}

fs::path Resolve(const fs::path& base, std::string_view relativeName) {
    if (relativeName.empty()) throw StorageError("invalid file name: the name is empty");
    // System calls stop at a NUL, so the rest of such a name would be cut off and another file
    // opened.
    if (relativeName.find('\0') != std::string_view::npos)
        throw StorageError("invalid file name \"" +
                           std::string(relativeName.substr(0, relativeName.find('\0'))) +
                           "\": it contains a NUL character");
    const fs::path rel(relativeName);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        throw StorageError("invalid file name \"" + std::string(relativeName) +
                           "\": absolute paths are not allowed, names are relative to the data folder");
    bool hasName = false;
    // Refuses ".." anywhere, even in "a/../b", which would stay inside. Parts that are empty or
    // "." are no name, so "./" alone fails below, while "saves/./a.json" gives base/saves/a.json.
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
