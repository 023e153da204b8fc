#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tide {

/// Counts down and ends once. A timer of 0 seconds never ends.
class Timer {
public:
    explicit Timer(float duration) : _remainingSeconds(duration) {}

    Event<> OnTimerEnd;

    [[nodiscard]] float GetRemainingSeconds() const { return _remainingSeconds; }
    void Tick(float deltaTime);

private:
    float _remainingSeconds;
};

/// Raises an authored event some time after it starts, then removes itself from its node.
class TimerBehaviour : public Component {
public:
    float duration = 1; ///< Seconds.
    Event<> onTimerEnd;

private:
    void OnStart() override;
    void OnUpdate() override;
    void HandleTimerEnd();

    std::optional<Timer> _timer;
};

} // namespace tide
