/*
 * Starts outside programs directly and keeps track of those it does not wait for. Spawn is the
 * common path: RunAndRead gives it a pipe and blocks until the child ends, while OpenURL gives it
 * none, returns at once and leaves the pid in openers_. ReapOpeners collects those pids later, on
 * the next OpenURL, in the destructor or through WaitForOpeners. The Android calls come down to
 * log lines, and PicturesFolder keeps its first answer in pictures_.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/core/Log.h"
#include "platform/storage/AppFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {
std::optional<float> EnvNumber(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    char* end = nullptr;
    float f = std::strtof(v, &end);
    // *end catches trailing text such as "160dpi". !(f > 0) refuses NaN along with zero and
    // negatives, which f <= 0 would not.
    if (*end || !(f > 0)) {
        Log::Warning(std::string(name) + " is not a positive number, ignored: " + v);
        return std::nullopt;
    }
    return f;
}

// Starts program (looked up in PATH) with args as its argument list; no shell sees them.
// stdoutFd: where the child's standard output goes (-1 leaves it as ours).
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, int stdoutFd) {
    std::vector<char*> argv;
    // The casts only satisfy the signature of posix_spawnp, which does not write to the strings.
    // argv borrows their storage, so program and args must stay unchanged until the call returns.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) {
        // The copy made by dup2 does not inherit close-on-exec, so the child keeps its standard
        // output while both pipe ends opened with O_CLOEXEC close in it.
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    int err = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        // posix_spawnp returns its error instead of setting errno. It is stored after the clean-up
        // call, so that OpenURL can pass errno to strerror.
        errno = err;
        return -1;
    }
    return pid;
}

// Runs program and returns its standard output, or std::nullopt if it could not run or failed.
std::optional<std::string> RunAndRead(const std::string& program, const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    // Our own copy of the write end has to be closed straight after the start: while it is open,
    // the read loop below would never see the end of the output.
    pid_t pid = Spawn(program, args, fds[1]);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    std::string out;
    char buf[512];
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Output past the limit is still read but dropped, since a child facing a full pipe would
        // block and never exit. The size is tested before a chunk is added, so the result can pass
        // 64 KiB by up to 511 bytes.
        if (out.size() < 64 * 1024) out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal counts as failure too, and whatever was printed until then is discarded.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}
} // namespace

DesktopDevice::DesktopDevice() : DesktopDevice(Options{}) {}

DesktopDevice::DesktopDevice(Options options) : options_(std::move(options)) {
    // The environment wins over the options passed in, but the setters can still replace both
    // values later. A fractional API level is cut: 30.9 becomes 30.
    if (auto dpi = EnvNumber("ZD_DPI")) options_.dpi = *dpi;
    if (auto level = EnvNumber("ZD_ANDROID_API_LEVEL")) options_.androidApiLevel = static_cast<int>(*level);
}

DesktopDevice::~DesktopDevice() {
    // Does not wait, so an opener that is still running cannot hold up the exit.
    ReapOpeners(false);
}

bool DesktopDevice::OpenURL(std::string_view url) {
    ReapOpeners(false);
    // One plain argument: not empty, no control characters, and not something the opener would read as
    // one of its own options.
    bool plain = !url.empty() && url.front() != '-';
    // Without the cast, the bytes of UTF-8 text would be negative where char is signed and would
    // pass for control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) plain = false;
    if (!plain) {
        Log::Error("not opening \"" + std::string(url.substr(0, 200)) + "\": not a plain address");
        return false;
    }
    pid_t pid = Spawn(options_.opener, {std::string(url)}, -1);
    if (pid < 0) {
        Log::Error("cannot start " + options_.opener + " to open an address: " + std::strerror(errno));
        return false;
    }
    // True means only that the opener started; its exit status is never looked at.
    openers_.push_back(pid);
    return true;
}

void DesktopDevice::ReapOpeners(bool wait) {
    std::erase_if(openers_, [wait](pid_t pid) {
        int status = 0;
        pid_t r;
        do {
            // With WNOHANG, 0 means the child is still running, the one result that keeps its pid
            // in the list.
            r = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        return r != 0; // ended (or not our child any more)
    });
}

void DesktopDevice::WaitForOpeners() {
    ReapOpeners(true);
}

void DesktopDevice::RequestPermission(std::string_view permission, std::function<void(bool)> answer) {
    Log::Info("permission " + std::string(permission) + " is granted on the desktop");
    if (answer) answer(true);
}

void DesktopDevice::ScanFile(const std::vector<std::string>& paths) {
    for (const auto& p : paths)
        Log::Info("media scan: " + p);
}

std::string DesktopDevice::ShareFile(std::string_view filePath, std::string_view text,
                                     std::string_view subject, std::string_view mimeType,
                                     std::string_view chooserTitle) {
    Log::Info("share " + std::string(filePath) + " (" + std::string(mimeType) + ", subject \"" +
              std::string(subject) + "\", text \"" + std::string(text) + "\", chooser \"" +
              std::string(chooserTitle) + "\")");
    return std::string(filePath);
}

void DesktopDevice::PlayintAds(bool playing) {
    Log::Info(std::string("bridge PlayintAds(") + (playing ? "true" : "false") + ")");
}

void DesktopDevice::shareImage(std::string_view filePath, std::string_view title, std::string_view shareUrl) {
    Log::Info("bridge shareImage " + std::string(filePath) + " \"" + std::string(title) + "\" " +
              std::string(shareUrl));
}

fs::path DesktopDevice::PrivateDataFolder() const {
    return AppFolders::DataFolder();
}
fs::path DesktopDevice::ConfigFolder() const {
    return AppFolders::ConfigFolder();
}

fs::path DesktopDevice::PicturesFolder() const {
    // The tool runs at most once per device, so later changes to the home folder or its
    // configuration are not noticed.
    if (pictures_) return *pictures_;
    const fs::path home = AppFolders::HomeFolder();
    fs::path folder = home / "Pictures";
    if (auto out = RunAndRead(options_.userDirTool, {"PICTURES"})) {
        // The line end is stripped first; a line break still left after that means more than one
        // line, and the answer is refused below.
        while (!out->empty() && (out->back() == '\n' || out->back() == '\r'))
            out->pop_back();
        fs::path reported(*out);
        // The tool answers with the home folder itself when no pictures folder is configured.
        if (reported.is_absolute() && reported.lexically_normal() != home.lexically_normal() &&
            out->find('\n') == std::string::npos)
            folder = reported;
    }
    // Joining "" adds a trailing separator: /srv/pics becomes /srv/pics/Zandoro/.
    pictures_ = folder / "Zandoro" / "";
    return *pictures_;
}
