#pragma once

namespace tide {

/// Turns SIGINT, SIGTERM and SIGHUP into a wish to quit, so that the game saves first.
class QuitSignals {
public:
    static void Catch();
    [[nodiscard]] static bool WasRaised();
};

} // namespace tide
