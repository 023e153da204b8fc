/*
 * Turns a wish to attack into at most one blow. The event stores the enemy, and each update walks
 * the hero towards it until he arrives, the input changes or one of the two dies. On arrival the
 * swing begins and the stored enemy is let go at once. The blow lands later, through a delay that
 * carries its own enemy and weapon, so a new press does not redirect it. `_attacking` spans the
 * time from swing to landing and bars a second swing.
 */
#include "game/player/combat/AttackEnemyLogicBeh.h"

#include "engine/inject/Container.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/processes/WorldClock.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/items/ItemActions.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/player/movement/RotationBeh.h"
#include "game/player/navigation/WalkTowardsEnemy.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/enemies/EnemyLogic.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float REACH_BEYOND_RADIUS = 1;
constexpr float SHORTEST_WEAPON_DELAY = 0.5f; ///< Seconds.

// A weapon with an attackRadius of 2 strikes from up to 3 units away, just as far as bare hands.
float GetReach(const models::ItemActionWeapon* weapon) {
    return weapon ? weapon->attackRadius + REACH_BEYOND_RADIUS : AttackEnemyLogicBeh::MAX_DISTANCE_TO_ATTACK;
}

// Grows with the distance and equals damageDelay at attackRadius. With a radius of 10 and a
// damageDelay of 1, an enemy at 8 is hit after 0.8 seconds, and one at 2 after 0.5 rather than
// 0.2.
float GetDelay(const models::ItemActionWeapon* weapon, float distance) {
    return weapon ? std::max(SHORTEST_WEAPON_DELAY, distance * weapon->damageDelay / weapon->attackRadius)
                  : AttackEnemyLogicBeh::PUNCH_ATTACK_DELAY;
}

} // namespace

void AttackEnemyLogicBeh::Construct(Container& container) {
    _delayFactory = container.Resolve<Delay::Factory>();
    _statusController = container.Resolve<StatusController>();
    _inventoryController = container.Resolve<InventoryController>();
    _defaultDamage = container.Resolve<const models::HeroConfig>().defaultDamage;
}

void AttackEnemyLogicBeh::OnCreate() {
    _walkTowardsEnemy = GetComponent<WalkTowardsEnemy>();
    _playerRotationBeh = playerDamageHandler->GetComponentInChildren<RotationBeh>();
    GlobalEvents::Battle().PlayerWantsToAttack.Add({this, &AttackEnemyLogicBeh::OnPlayerWantsToAttack});
    GlobalEvents::Hero().PlayerFellInWater.Add({this, [this] { _inWater = true; }});
    GlobalEvents::Hero().PlayerWalkedOutOfTheWater.Add({this, [this] { _inWater = false; }});
}

void AttackEnemyLogicBeh::OnPlayerWantsToAttack(Ref<EnemyLogic> enemy) {
    // A press on a dead enemy changes nothing: a walk already under way goes on.
    if (!enemy || !enemy->IsAlive()) {
        return;
    }
    _enemyLogic = enemy;
    TurnToEnemy(false);
}

void AttackEnemyLogicBeh::OnUpdate() {
    // The handle is tested, not the enemy, so that one destroyed on the way still gets as far as
    // StopAttack below.
    if (_enemyLogic.GetHandle().IsNull()) {
        return;
    }
    // While a lesson stills the world, the walk and the strike wait for it; the press is kept.
    if (WorldClock::IsStill()) {
        _walkTowardsEnemy->CancelWalking();
        return;
    }
    // The walk toward an enemy that has been destroyed or has died must be called off too, or he would run on
    // for ever.
    if (!_enemyLogic || !_enemyLogic->IsAlive() || !playerDamageHandler->IsAlive() ||
        _walkTowardsEnemy->DidInputValueChanged()) {
        StopAttack();
    } else if (_walkTowardsEnemy->ReachTarget(*_enemyLogic, _inWater)) {
        TurnToEnemy(false);
        TryToStrike();
        // Comes after the strike, which needs the stored enemy, and also when no strike began:
        // another try takes another press.
        StopAttack();
    }
}

void AttackEnemyLogicBeh::TryToStrike() {
    // In the water null stands for bare hands, so reach, delay and damage all follow the punch.
    const Weapon* weapon = _inWater ? nullptr : _inventoryController->GetWeapon();
    const float distance = Distance(_enemyLogic->GetNode().GetPosition(), GetNode().GetPosition());
    if (_attacking || distance > GetReach(weapon)) {
        return;
    }
    const float delay = GetDelay(weapon, distance);
    _attacking = true;
    HitAfter(delay, _enemyLogic, weapon);
    // Carries the same delay as the blow, so that a projectile can arrive as it lands.
    MessageHub::Publish<PlayerAttacked>(this, {_enemyLogic, delay});
    TurnToEnemy(true);
}

void AttackEnemyLogicBeh::HitAfter(float seconds, Ref<EnemyLogic> enemy, const Weapon* weapon) {
    _delayFactory->Create(seconds, {this, [this, enemy, weapon] { Hit(enemy, weapon); }},
                          ProcessFlag::Player);
}

void AttackEnemyLogicBeh::Hit(Ref<EnemyLogic> enemy, const Weapon* weapon) {
    // A blow whose swing ended in the frame that a lesson stilled the world lands once it moves again.
    if (WorldClock::IsStill()) {
        HitAfter(0, enemy, weapon);
        return;
    }
    // Cleared before the enemy is tested, or a blow whose enemy is gone would bar every later one.
    _attacking = false;
    // Another blow may have killed it meanwhile, and a body is not worth the weapon's wear.
    if (!enemy || !enemy->IsAlive()) {
        return;
    }
    const int damage = RollDamage(weapon);
    if (weapon) {
        _inventoryController->DamageWeapon(1);
    }
    enemy->TakeDamage(damage);
    GlobalEvents::Battle().PlayerMadeDamage.Invoke(playerDamageHandler, enemy);
}

// A weapon's roll adds to the hero's own damage, while bare hands take the larger of own and
// default: with 3 and 5 they deal 5, and a roll of 4 deals 7.
int AttackEnemyLogicBeh::RollDamage(const Weapon* weapon) const {
    const int own = _statusController->GetStatusValue(HeroStatType::Damage);
    return weapon ? own + weapon->damage.GetRandom() : std::max(own, _defaultDamage);
}

void AttackEnemyLogicBeh::StopAttack() {
    _enemyLogic = nullptr;
    _walkTowardsEnemy->CancelWalking();
}

void AttackEnemyLogicBeh::TurnToEnemy(bool atOnce) const {
    if (!_playerRotationBeh || !_enemyLogic) {
        return;
    }
    SceneNode& root = _playerRotationBeh->GetTransform();
    const Vec3 direction = Normalized(Flattened(_enemyLogic->GetNode().GetPosition() - root.GetPosition()));
    _playerRotationBeh->Rotate(direction);
    if (atOnce) {
        root.LookAlong(direction);
    }
}

} // namespace tide
