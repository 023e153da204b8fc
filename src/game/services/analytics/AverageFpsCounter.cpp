/*
 * Averages the frame rate over a sliding window of frame times, on a clock that leaves out time
 * spent paused.
 */
#include "game/services/analytics/AverageFpsCounter.h"

#include "engine/base/Time.h"

namespace tide {

void AverageFpsCounter::OnUpdate() {
    const double now = GetPlayedTime();
    _frameTimes.push_back(now);
    while (now - _frameTimes.front() > collectSeconds) {
        _frameTimes.pop_front();
    }
    // Straight after a reset the span can be zero, and the last figure stays. Otherwise 181 times
    // over 3 seconds give 60.
    if (const double age = now - _frameTimes.front(); age > 0) {
        _measuredFps = RoundToInt(static_cast<double>(_frameTimes.size()) / age);
    }
}

void AverageFpsCounter::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        _timeWhenPause = Time::GetRealTime();
    } else {
        _pauseTime += Time::GetRealTime() - _timeWhenPause;
    }
}

double AverageFpsCounter::GetPlayedTime() const {
    return Time::GetRealTime() - _pauseTime;
}

} // namespace tide
