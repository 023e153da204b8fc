/*
 * Decides when a shark may go for the raft and when its attack must end. A timer opens the attack,
 * and the two ending conditions work on a linked LookingForRaftCondition, whose target they clear
 * once its way is blocked or its floor is destroyed, so that the old floor is not carried on.
 */
#include "game/sea/enemies/attacks/RaftAttackConditions.h"

#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "game/core/GameLog.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/raft/GameRaft.h"

namespace tide {

bool WaitForTimeCondition::IsMet() {
    if (Time::GetRealTime() < _timeOut) {
        return false;
    }
    ResetTimer();
    return _enabled && !_gameRaft->IsOnlyOneRaftBaseLeft();
}

void WaitForTimeCondition::ResetTimer() {
    _timeOut = Time::GetRealTime() + _waitingTime;
}

void WaitForTimeCondition::Construct(Container& container) {
    _waitingTime = container.Resolve<const models::SharkWithCondition>().raftAttackPeriod;
    _gameRaft = container.Resolve<GameRaft>();
    // Has to follow the reading of _waitingTime: with the initial 0 the deadline would be now, and
    // the first poll would pass the time check.
    ResetTimer();
}

bool CheckForRaftBaseCreation::IsMet() {
    if (!lookingForRaftCondition->ShouldCancelAttack()) {
        return false;
    }
    GameLog::Warning(this, "CANCEL ATTACK ");
    lookingForRaftCondition->Reset();
    return true;
}

bool OnConstructionDestroyedCondition::IsMet() {
    if (const auto target = lookingForRaftCondition->GetTargetConstruction();
        target && target->IsDestroyed()) {
        lookingForRaftCondition->Reset();
        return true;
    }
    // Also reached with no target, or with one still standing; an empty raft ends the attack
    // either way.
    return _gameRaft->GetConstructions().empty();
}

void OnConstructionDestroyedCondition::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
}

} // namespace tide
