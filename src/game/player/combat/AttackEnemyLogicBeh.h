#pragma once

#include "engine/scene/Component.h"
#include "game/core/processes/Delay.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class EnemyLogic;
class InventoryController;
class PlayerDamageHandler;
class RotationBeh;
class StatusController;
class WalkTowardsEnemy;

/// Answers the attack button: walks the hero into reach, and strikes once. It sits beside `WalkTowardsEnemy`.
class AttackEnemyLogicBeh final : public Component {
public:
    // Without a weapon.
    static constexpr float MAX_DISTANCE_TO_ATTACK = 3;
    static constexpr float PUNCH_ATTACK_DELAY = 0.4f; ///< Seconds.

    Link<PlayerDamageHandler> playerDamageHandler{this, "playerDamageHandler"};

private:
    using Weapon = models::ItemActionWeapon;

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;

    void OnPlayerWantsToAttack(Ref<EnemyLogic> enemy);
    void TryToStrike();
    void HitAfter(float seconds, Ref<EnemyLogic> enemy, const Weapon* weapon);
    void Hit(Ref<EnemyLogic> enemy, const Weapon* weapon);
    [[nodiscard]] int RollDamage(const Weapon* weapon) const;
    void StopAttack();
    void TurnToEnemy(bool atOnce) const;

    Ref<EnemyLogic> _enemyLogic;
    Ref<WalkTowardsEnemy> _walkTowardsEnemy;
    Ref<RotationBeh> _playerRotationBeh;
    Ref<Delay::Factory> _delayFactory;
    Ref<StatusController> _statusController;
    Ref<InventoryController> _inventoryController;
    int _defaultDamage = 0;
    bool _attacking = false; ///< A strike has yet to land.
    bool _inWater = false;
};

} // namespace tide
