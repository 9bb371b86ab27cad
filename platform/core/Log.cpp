/*
 * Sends each message to the installed sink, or to standard error when there is none. One mutex
 * guards both the sink and the output, so calls from several threads run one at a time.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex g_mutex;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        // Runs with the mutex held, so a sink must not log or call SetSink itself.
        g_sink(level, text);
        return;
    }
    // The text need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}
} // namespace Log
