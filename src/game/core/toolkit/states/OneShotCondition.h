#pragma once

#include "game/core/toolkit/states/State.h"

#include <utility>

namespace tide {

/// A condition that is met once for each event that it has heard of.
class OneShotCondition : public StateTransitionCondition {
public:
    [[nodiscard]] bool IsMet() final { return std::exchange(_isMet, false); }

protected:
    void Latch() { _isMet = true; }
};

} // namespace tide
