#pragma once
// The platform log: every module writes its diagnostics here, tests can capture them.
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Replaces where log lines go (nullptr restores standard error). Used by tests to read what was logged.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);
} // namespace Log
