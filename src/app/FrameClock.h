#pragma once

#include <chrono>

namespace tide {

/// Measures the real time between frames, and keeps them from coming faster than the game wants.
class FrameClock {
public:
    /// Seconds since the last call.
    double TakeElapsed();

    /// Sleeps out the rest of the frame. `syncedRate` is the display's rate if presenting waits for it, else
    /// 0.
    void WaitForNextFrame(int targetRate, int syncedRate);

    /// Unix seconds.
    static double ReadCalendar();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastReading = Clock::now();
    Clock::time_point _nextFrame = Clock::now();
};

} // namespace tide
