/*
 * Carries one blow from wind-up to hit or miss. StartAttack picks a player from the radar, and
 * each tick then checks the reach, turns the body and counts the wind-up. The outcome is left in
 * two flags, which tell the state when to leave and how long to wait afterwards. Disabling drops
 * the target, so StartAttack has to be called again for another blow.
 */
#include "game/sea/enemies/attacks/AttackEnemyBeh.h"

#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "game/core/InjectTag.h"
#include "game/core/events/BattleEvents.h"
#include "game/data/models/hero/StatusChange.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/player/damage/DamageHandler.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"

namespace tide {

namespace {

constexpr float SHARE_OF_WAIT_AFTER_MISS = 0.2f;
constexpr float SHORTEST_AIM = 0.01f;

} // namespace

void AttackEnemyBeh::StartAttack() {
    _attacked = false;
    _windUpSeconds = 0;
    // With no player on the radar this is null, and IsMet holds at once.
    _targetToAttack = playerRadar->GetAnyPlayer();
}

float AttackEnemyBeh::GetWaitingTime() const {
    // With an attack period of 5 seconds, the wait is 5 after a blow and 1 after a miss.
    return _enemyConfig->attackPeriod * (_attackWasSuccessful ? 1 : SHARE_OF_WAIT_AFTER_MISS);
}

void AttackEnemyBeh::Construct(Container& container) {
    TickBeh::Construct(container);
    _enemyConfig = &container.Resolve<const models::EnemyConfig>();
    _moveController = container.Resolve<CharacterController>();
    _enemySceneNode = container.Resolve<SceneNode>(InjectTag::EnemySceneObject);
}

void AttackEnemyBeh::OnDisable() {
    _targetToAttack = nullptr;
    TickBeh::OnDisable();
}

void AttackEnemyBeh::Tick(float dt) {
    if (!_targetToAttack) {
        return;
    }
    const Vec3 offset = _targetToAttack->GetNode().GetPosition() - playerRadar->GetNode().GetPosition();
    // The margin lets a target drift a little during the wind-up: a distance of 2 reaches 2.7.
    // Beyond that the blow is a miss at once, however much of the wind-up is left.
    if (Length(offset) > _enemyConfig->dealDamageDistance + SAFE_DISTANCE_TO_DEAL_DAMAGE) {
        _attackWasSuccessful = false;
        _attacked = true;
        return;
    }
    const float degreesOff = TurnTowards(offset, dt);
    _windUpSeconds += dt;
    if (_windUpSeconds < _enemyConfig->dealDamageDelay) {
        return;
    }
    // Set before the angle is looked at: a blow that faces the wrong way hurts nobody, yet it is
    // no miss and costs the full wait.
    _attackWasSuccessful = _attacked = true;
    if (degreesOff < MAX_ANGLE_FOR_ATTACK) {
        Hit(*_targetToAttack);
    }
}

float AttackEnemyBeh::TurnTowards(Vec3 offset, float dt) const {
    // So short an offset gives no direction to turn to, so the enemy counts as facing its target.
    if (Length(offset) <= SHORTEST_AIM) {
        return 0;
    }
    SceneNode& body = _moveController->GetNode();
    body.SetRotation(RotateTowards(body.GetRotation(), LookRotation(offset), _enemyConfig->turnSpeed * dt));
    // Measured after this tick's turn, which is at most the turn speed times dt: 90 degrees a
    // second over 0.1 seconds turns 9.
    return Angle(body.GetForward(), offset);
}

void AttackEnemyBeh::Hit(DamageHandler& target) const {
    const models::DamageInfo* info = _enemyConfig->damageInfo.Get();
    if (!info) {
        return;
    }
    const int damage = info->damage + _extraDamage;
    target.TakeDamage(damage, _enemyConfig);
    GlobalEvents::Battle().EnemyDamagedPlayer.Invoke(damage, _enemyConfig, _enemySceneNode);
    for (const models::StatusChangeRanged* status : info->statuses) {
        // The chance is in percent and each status rolls for itself, so one blow may bring several
        // or none.
        if (Random::Range(0, 100) < status->chance) {
            target.ChangeStatus(status->type, status->valueRange.GetRandom());
        }
    }
}

} // namespace tide
