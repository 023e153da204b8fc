#pragma once

namespace tide {

/// Turns SIGINT, SIGTERM and SIGHUP into a wish to quit, so that the game saves first.
class QuitSignals {
public:
    static void Catch();
    /// Lets the signals end the process at once again.
    static void Release();
    [[nodiscard]] static bool WasRaised();
};

} // namespace tide
