#pragma once

#include "game/core/toolkit/states/State.h"

#include <optional>

namespace tide {

/// Tells a movement behaviour where to go. It is met while it has somewhere.
class TargetPointCondition : public StateTransitionCondition {
public:
    [[nodiscard]] virtual Vec3 GetTargetPoint() const = 0;
    /// A second point from which to come at the first.
    [[nodiscard]] virtual std::optional<Vec3> GetTargetDirection() const { return std::nullopt; }
};

/// Tells a `WaitSomeTime` how long to wait.
class IWaitSomeTime {
public:
    virtual ~IWaitSomeTime() = default;
    /// Seconds.
    [[nodiscard]] virtual float GetWaitingTime() const = 0;
};

} // namespace tide
