#pragma once

#include <cstdint>

namespace tide {

/// The engine's clocks. They move only when the host runs a frame or skips time, so a run can be replayed.
class Time {
public:
    static constexpr float MAX_FRAME_SECONDS = 0.1f;

    /// Seconds that this frame covers, at most `MAX_FRAME_SECONDS`.
    static float GetDelta();

    /// The sum of all frame times so far, in seconds.
    static double GetGameTime();

    /// Seconds since start-up, with long frames and time spent in the background counted in full.
    static double GetRealTime();

    /// The device's calendar clock in unix seconds.
    static double GetDeviceTime();

    /// Frames begun so far.
    static std::int64_t GetFrameCount();

    // For the host, which owns the passage of time.

    static void BeginFrame(double realSeconds);
    /// Moves the real and device clocks without a frame.
    static void Skip(double seconds);
    static void SetDeviceTime(double unixSeconds);
};

} // namespace tide
