/*
 * Counts down by the time each tick brings and raises the end event once.
 */
#include "game/core/toolkit/Timer.h"

#include "engine/base/Time.h"

namespace tide {

void Timer::Tick(float deltaTime) {
    if (_remainingSeconds == 0) {
        return;
    }
    _remainingSeconds -= deltaTime;
    if (_remainingSeconds <= 0) {
        // Exactly 0 marks an ended timer. An overshoot, say from 0.25 to -0.25, would otherwise
        // raise the event again.
        _remainingSeconds = 0;
        OnTimerEnd.Invoke();
    }
}

void TimerBehaviour::OnStart() {
    _timer.emplace(duration).OnTimerEnd.Add({this, &TimerBehaviour::HandleTimerEnd});
}

void TimerBehaviour::OnUpdate() {
    _timer->Tick(Time::GetDelta());
}

void TimerBehaviour::HandleTimerEnd() {
    onTimerEnd.Invoke();
    Destroy();
}

} // namespace tide
