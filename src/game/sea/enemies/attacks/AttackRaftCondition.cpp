/*
 * Times a shark's bites and the splinters that fly from the floor it holds. StartAttack resets one
 * timer, from which both rhythms are worked out, each remembering the number of its last beat.
 * Enabling with a floor announces the battle, and disabling ends it and resets the search for a
 * floor. The floor itself belongs to the looking condition and is asked for anew at each use, as
 * it may go at any time.
 */
#include "game/sea/enemies/attacks/AttackRaftCondition.h"

#include "engine/inject/Container.h"
#include "game/core/events/BattleEvents.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/fx/EffectsManager.h"
#include "game/raft/GameConstruction.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/attacks/LookingForRaftCondition.h"

#include <utility>

namespace tide {

void AttackRaftCondition::StartAttack() {
    _timer = 0;
    // Beats are numbered from 0, so -1 makes the first of each kind due.
    _lastAttackNumber = _lastAnimationNumber = -1;
    animationHolder->SetActive(true);
}

bool AttackRaftCondition::IsMet() {
    return !lookingForRaftCondition || !lookingForRaftCondition->GetTargetConstruction();
}

void AttackRaftCondition::Construct(Container& container) {
    TickBeh::Construct(container);
    _enemyConfig = &container.Resolve<const models::EnemyConfig>();
    _sharkConfig = &container.Resolve<const models::SharkWithCondition>();
}

void AttackRaftCondition::OnEnable() {
    TickBeh::OnEnable();
    // A bite taken up again after its floor was let go, as when the spawner puts the shark away and back, is
    // no attack: the shark leaves at its next check.
    _isAttacking = lookingForRaftCondition->GetTargetConstruction() != nullptr;
    if (!_isAttacking) {
        return;
    }
    MessageHub::Publish<BattleModeChanged>(this, true);
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Invoke(
        enemyLogic, lookingForRaftCondition->GetTargetConstruction());
}

void AttackRaftCondition::OnDisable() {
    TickBeh::OnDisable();
    animationHolder->SetActive(false);
    lookingForRaftCondition->Reset();
    // The flag pairs the announcements: an end is told only when a start was, and only once.
    if (!std::exchange(_isAttacking, false)) {
        return;
    }
    MessageHub::Publish<BattleModeChanged>(this, false);
    GlobalEvents::Battle().SharkStoppedAttackingTheRaft.Invoke(enemyLogic);
}

void AttackRaftCondition::Tick(float dt) {
    _timer += dt;
    BiteWhenDue();
    SplinterWhenDue();
}

void AttackRaftCondition::BiteWhenDue() {
    const float sinceFirstBite = _timer - _sharkConfig->raftFirstAttackDelay;
    // With a delay of 1 and a period of 2 seconds, the timer at 1.5 gives beat 0 and the first
    // bite, and at 3 beat 1 and the second. A long tick that skips beats still bites once.
    const int number = TruncateToInt(sinceFirstBite / _enemyConfig->attackPeriod);
    // The sign needs its own check, because truncation goes towards zero: half a second before the
    // first bite, -0.5 / 2 also gives 0, which would pass as a new beat.
    if (sinceFirstBite <= 0 || number <= _lastAttackNumber) {
        return;
    }
    _lastAttackNumber = number;
    if (const auto floor = lookingForRaftCondition->GetTargetConstruction();
        floor && _enemyConfig->damageInfo) {
        floor->TakeDamage(_enemyConfig->damageInfo->damage);
    }
    // Raised for the beat itself, even when no floor was there to be hurt.
    RaftAttacked.Invoke(*this);
}

void AttackRaftCondition::SplinterWhenDue() {
    // No delay applies here: splinters fly on the first tick and then at each half second of the
    // timer.
    const int number = TruncateToInt(_timer / ANIMATION_PERIOD);
    if (number <= _lastAnimationNumber) {
        return;
    }
    _lastAnimationNumber = number;
    if (const auto floor = lookingForRaftCondition->GetTargetConstruction()) {
        EffectsManager::InstantiateEffect(EffectsManager::EffectType::RaftBreak, floor->GetWorldPosition());
    }
}

} // namespace tide
