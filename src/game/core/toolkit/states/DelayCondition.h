#pragma once

#include "engine/base/Time.h"
#include "game/core/toolkit/states/State.h"

namespace tide {

/// Met once it has been enabled for some time.
class DelayCondition final : public StateTransitionCondition {
public:
    explicit DelayCondition(float seconds = 0) : delay(seconds) {}

    float delay; ///< Seconds.

private:
    void OnEnable() override { _timer = delay; }
    void OnDisable() override { _isMet = false; }
    void OnUpdate() override {
        _timer -= Time::GetDelta();
        _isMet = _timer <= 0;
    }

    float _timer = 0;
};

} // namespace tide
