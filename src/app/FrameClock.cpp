#include "app/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tide {

namespace {

using Seconds = std::chrono::duration<double>;

/// A display this near the target sets the pace itself. Our limit then runs this much faster, so that the two
/// never beat against each other, and matters only if the display turns out not to wait.
constexpr double DISPLAY_TOLERANCE = 1.05;

} // namespace

double FrameClock::TakeElapsed() {
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(_lastReading, now)).count();
}

void FrameClock::WaitForNextFrame(int targetRate, int syncedRate) {
    if (targetRate <= 0) {
        return;
    }
    const bool isPacedByDisplay = syncedRate > 0 && syncedRate <= targetRate * DISPLAY_TOLERANCE;
    const Seconds period(1 / (targetRate * (isPacedByDisplay ? DISPLAY_TOLERANCE : 1)));
    _nextFrame = std::max(_nextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

double FrameClock::ReadCalendar() {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace tide
