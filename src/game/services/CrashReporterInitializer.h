#pragma once

namespace tide {

/// Starts the crash reporter, and from then on copies the engine's log to it.
class CrashReporterInitializer {
public:
    /// A reporter that cannot start is a logged error, and the game goes on without it.
    static void InitCrashReporter();
    static void CompleteInit();
    [[nodiscard]] static bool IsInitialized();
};

} // namespace tide
