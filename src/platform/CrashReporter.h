#pragma once

#include "engine/base/Log.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tide {

/// Keeps the game's last log lines in the data folder, for the player to look at or pass on after a crash.
/// Nothing is sent anywhere. Without a data folder the lines are dropped.
class CrashReporter {
public:
    enum class DependencyStatus { Available, LogNotWritable };

    static constexpr std::string_view FILE_NAME = "crash.log";
    /// Takes a full log, in place of the one before it.
    static constexpr std::string_view OLDER_FILE_NAME = "crash.old.log";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 128 * 1024;

    /// Opens the log.
    static DependencyStatus CheckAndFixDependencies();
    /// The least that the reporter itself tells the engine's log.
    static void SetLogLevel(LogLevel level);

    /// The line reaches the file before this returns.
    static void Write(std::string_view line);
    /// The return addresses of the calling thread, innermost first, on one line.
    [[nodiscard]] static std::string GetStackTrace();
};

} // namespace tide
