#pragma once

#include "engine/base/Log.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tide {

/// Keeps the game's last log lines in memory and, only if the game crashes, writes them to the data folder
/// with what ended it, for the player to look at or pass on. Nothing is sent anywhere. Without a data folder
/// the lines are dropped.
class CrashReporter {
public:
    enum class DependencyStatus { Available, LogNotWritable };

    static constexpr std::string_view FILE_NAME = "crash.log";
    /// Takes the report of the crash before.
    static constexpr std::string_view OLDER_FILE_NAME = "crash.old.log";
    /// The most that is kept of the newest lines.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 128 * 1024;

    /// Starts to keep lines for the data folder, forgetting those of an earlier start, and from then on
    /// reports a fatal signal or an exception that nothing caught.
    static DependencyStatus CheckAndFixDependencies();
    /// The least that the reporter itself tells the engine's log.
    static void SetLogLevel(LogLevel level);

    static void Write(std::string_view line);
    /// What a report would hold of the log now: whole lines, oldest first.
    [[nodiscard]] static std::string GetRecentLines();
    /// Writes the report: the kept lines, the cause and the stack. The report of an earlier crash is kept as
    /// the older one. Safe within a signal handler; only the first report of a run is written.
    static void ReportCrash(std::string_view cause);
    /// The return addresses of the calling thread, innermost first, on one line.
    [[nodiscard]] static std::string GetStackTrace();
};

} // namespace tide
