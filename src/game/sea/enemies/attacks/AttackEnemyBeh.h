#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/sea/enemies/conditions/TargetPointCondition.h"
#include "game/sea/enemies/movement/TickBeh.h"

namespace tide {

class CharacterController;
class DamageHandler;
class PlayerRadar;

/// One blow at the hero: a wind-up that he can step away from, then the hit. The state must be left as soon
/// as this is met, or it strikes again.
class AttackEnemyBeh final : public TickBeh, public IWaitSomeTime {
public:
    static constexpr float SAFE_DISTANCE_TO_DEAL_DAMAGE = 0.7f;
    static constexpr float MAX_ANGLE_FOR_ATTACK = 30;

    Link<PlayerRadar> playerRadar{this, "playerRadar"};

    void StartAttack();
    [[nodiscard]] bool IsMet() override { return _attacked || !_targetToAttack; }
    /// Whether the target went out of reach before the wind-up was over, so that the blow came to nothing.
    [[nodiscard]] bool IsMissed() const { return _attacked && !_attackWasSuccessful; }
    /// Shorter after a miss.
    [[nodiscard]] float GetWaitingTime() const override;
    /// Sets the damage that far above its kind's.
    void IncreaseDamageValue(int deltaDmg) { _extraDamage = deltaDmg; }

private:
    void Construct(Container& container) override;
    void OnDisable() override;
    void Tick(float dt) override;

    /// Gives the degrees that are still to turn.
    float TurnTowards(Vec3 offset, float dt) const;
    void Hit(DamageHandler& target) const;

    const models::EnemyConfig* _enemyConfig = nullptr;
    Ref<CharacterController> _moveController;
    Ref<SceneNode> _enemySceneNode;
    Ref<DamageHandler> _targetToAttack;
    float _windUpSeconds = 0; ///< Of the world, since the attack began.
    int _extraDamage = 0;
    bool _attacked = false;
    bool _attackWasSuccessful = false;
};

} // namespace tide
