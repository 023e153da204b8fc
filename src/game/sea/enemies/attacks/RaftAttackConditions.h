#pragma once

#include "game/sea/enemies/IEnable.h"
#include "game/sea/enemies/attacks/LookingForRaftCondition.h"

namespace tide {

/// Lets a shark go for the raft once in its period, and never for the last floor.
class WaitForTimeCondition final : public StateTransitionCondition, public IEnable {
public:
    /// Uses the turn up even when it refuses.
    [[nodiscard]] bool IsMet() override;
    void Enable(bool enable) override { _enabled = enable; }
    /// Ends the wait.
    void Activate() { _timeOut = 0; }
    void ResetTimer();

private:
    void Construct(Container& container) override;

    float _waitingTime = 0;
    double _timeOut = 0; ///< Real seconds.
    Ref<GameRaft> _gameRaft;
    bool _enabled = true;
};

/// Calls an attack off when the player has built in its way.
class CheckForRaftBaseCreation final : public StateTransitionCondition {
public:
    Link<LookingForRaftCondition> lookingForRaftCondition{this, "lookingForRaftCondition"};

    [[nodiscard]] bool IsMet() override;
};

/// Ends an attack whose floor is gone.
class OnConstructionDestroyedCondition final : public StateTransitionCondition {
public:
    Link<LookingForRaftCondition> lookingForRaftCondition{this, "lookingForRaftCondition"};

    [[nodiscard]] bool IsMet() override;

private:
    void Construct(Container& container) override;

    Ref<GameRaft> _gameRaft;
};

} // namespace tide
