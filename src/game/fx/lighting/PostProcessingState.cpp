/*
 * Runs the fade of one mood on a clock that starts again whenever the request flips.
 */
#include "game/fx/lighting/PostProcessingState.h"

namespace tide {

void PostProcessingStateController::Tick(float dt) {
    CheckActiveTime();
    if (active ? strengthMultiplier >= 1 : strengthMultiplier <= 0) {
        strengthMultiplier = active ? 1 : 0;
        return;
    }
    // Of a transition of 2 seconds, 0.5 elapsed gives 0.25 while fading in and 0.75 while fading
    // out.
    _elapsedTime = std::min(_elapsedTime + dt, state->transitionTime);
    strengthMultiplier = active ? GetProgress() : 1 - GetProgress();
}

void PostProcessingStateController::CheckActiveTime() {
    if (std::exchange(_active, active) != active) {
        _elapsedTime = 0;
    }
}

float PostProcessingStateController::GetProgress() const {
    // No transition time means the fade is complete at once, without dividing by zero.
    return state->transitionTime > 0 ? Clamp01(_elapsedTime / state->transitionTime) : 1;
}

} // namespace tide
