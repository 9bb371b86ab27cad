#pragma once
// Collects every line logged while it lives, in place of the log's usual output. Meant for tests; the
// helpers may be called while other threads log, `lines` only when none does.
#include "platform/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct LogCapture {
    std::vector<std::string> lines;

    LogCapture() {
        Log::SetSink([this](LogLevel, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines.emplace_back(text);
        });
    }
    ~LogCapture() { Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line so far, each ended by '\n'.
    std::string All() const {
        std::lock_guard lock(mutex_);
        std::string s;
        for (auto& l : lines)
            s += l + "\n";
        return s;
    }
    bool Contains(std::string_view part) const {
        std::lock_guard lock(mutex_);
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
};
