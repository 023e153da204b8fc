#pragma once

#include "game/core/toolkit/states/State.h"

#include <utility>

namespace tide {

/// Fires once after its node was switched off by anything but its own firing: for a pooled object, when it is
/// next used.
class DisableCondition final : public StateTransitionCondition {
public:
    bool IsMet() override {
        const bool fires = std::exchange(_isMet, false);
        _willDisable = _willDisable || fires;
        return fires;
    }

private:
    void OnDisable() override {
        if (!std::exchange(_willDisable, false)) {
            _isMet = true;
        }
    }

    bool _willDisable = false;
};

} // namespace tide
