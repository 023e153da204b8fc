#pragma once

#include "game/core/processes/WorldClock.h"
#include "game/core/toolkit/states/State.h"

namespace tide {

/// Met once it has been enabled for some time of the world.
class DelayCondition final : public StateTransitionCondition {
public:
    explicit DelayCondition(float seconds = 0) : delay(seconds) {}

    float delay; ///< Seconds.

private:
    void OnEnable() override { _timer = delay; }
    void OnDisable() override { _isMet = false; }
    void OnUpdate() override {
        _timer -= WorldClock::GetDelta();
        _isMet = _timer <= 0;
    }

    float _timer = 0;
};

} // namespace tide
