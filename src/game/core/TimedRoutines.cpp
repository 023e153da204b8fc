/*
 * Turns delays into coroutines on one shared runner: Wait and Periodic use the same counted loop,
 * and EveryFrame adds up frame deltas. The returned handle is the caller's means of stopping a
 * wait early.
 */
#include "game/core/TimedRoutines.h"

#include "engine/base/Time.h"
#include "game/core/scene/KeptRunner.h"

namespace tide {

namespace {

constexpr float NEGLIGIBLE_SECONDS = 0.00001f;

Routine RunRepeatedly(float periodSeconds, int count, Callback<> callback) {
    // The check precedes each wait, so an orphaned callback ends the loop without waiting another
    // period.
    for (int call = 0; call < count && !callback.IsOrphaned(); ++call) {
        co_await WaitSeconds{periodSeconds};
        callback();
    }
}

Routine ReportProgress(float durationSeconds, Callback<float> callback, Callback<> doneCallback) {
    callback(0);
    // With a duration of 1 and frames of 0.4 the reports are 0, 0.4, 0.8 and 1.2. A duration of
    // zero skips the loop, and with it the division, and completes at once.
    for (float elapsed = 0; elapsed < durationSeconds;) {
        co_await NextFrame{};
        elapsed += Time::GetDelta();
        callback(elapsed / durationSeconds);
    }
    doneCallback();
}

} // namespace

RoutineHandle TimedRoutines::Wait(float delaySeconds, Callback<> callback) {
    if (delaySeconds <= NEGLIGIBLE_SECONDS) {
        callback();
        return {};
    }
    return GetInstance().StartRoutine(RunRepeatedly(delaySeconds, 1, std::move(callback)));
}

RoutineHandle TimedRoutines::Periodic(float periodSeconds, float durationSeconds, Callback<> callback) {
    // Less than half a period would round to no calls, so no routine is started. Otherwise a
    // duration of 10 with a period of 3 gives 3 calls, at about 3, 6 and 9 seconds.
    if (durationSeconds < periodSeconds * 0.5f) {
        return {};
    }
    const int count = RoundToInt(durationSeconds / periodSeconds);
    return GetInstance().StartRoutine(RunRepeatedly(periodSeconds, count, std::move(callback)));
}

RoutineHandle TimedRoutines::EveryFrame(float durationSeconds, Callback<float> callback,
                                        Callback<> doneCallback) {
    return GetInstance().StartRoutine(
        ReportProgress(durationSeconds, std::move(callback), std::move(doneCallback)));
}

TimedRoutines& TimedRoutines::GetInstance() {
    return GetKeptRunner<TimedRoutines>("TimedRoutines");
}

} // namespace tide
