#pragma once

#include "engine/base/Event.h"

#include <fmt/core.h>

#include <string>
#include <utility>

namespace tide {

enum class LogLevel { Info, Warning, Error };

/// The engine's log, for the game thread only. Lines go to standard error and to whoever listens.
/// Text that is not a literal is passed as an argument: `Log::Error("{}", text)`.
class Log {
public:
    template <class... Args> static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args> static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, const std::string& message);

    /// Raised for every line. A line that a listener logs is printed but not raised again.
    static Event<LogLevel, const std::string&>& OnMessage();

    /// Errors logged in this run.
    static int GetErrorCount();

    /// Lines below this level are not printed; listeners still get them. Unless set, all are printed.
    static void SetPrintThreshold(LogLevel level);
    static void StopPrinting();
};

} // namespace tide
