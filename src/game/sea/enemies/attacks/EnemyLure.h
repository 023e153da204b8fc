#pragma once

#include "game/sea/enemies/conditions/TargetPointCondition.h"

namespace tide {

class DamageHandler;
class EnemyLogic;
class PlayerDamageHandler;

/// The bait that draws an enemy, until it runs out or the hero strikes. It sits above the enemy's logic, only
/// gives a point to go to, and is never met.
class EnemyLureTarget final : public TargetPointCondition, public IWaitSomeTime {
public:
    float lureAttackPeriod = 2; ///< Seconds between bites at the bait.

    [[nodiscard]] SceneNode* GetLureTransform() const { return _lureTransform.Get(); }
    void SetLureTarget(SceneNode* lure) { _lureTransform = lure; }
    /// Does nothing when another lure has taken its place.
    void RemoveLureTarget(const SceneNode* lure);

    [[nodiscard]] Vec3 GetTargetPoint() const override;
    [[nodiscard]] std::optional<Vec3> GetTargetDirection() const override { return Vec3(); }
    [[nodiscard]] float GetWaitingTime() const override { return lureAttackPeriod; }

private:
    void OnCreate() override;
    void OnPlayerMadeDamage(Ref<PlayerDamageHandler> player, Ref<EnemyLogic> enemy);

    Ref<SceneNode> _lureTransform;
    Ref<DamageHandler> _damageHandler;
};

/// Met while the enemy is lured; or, with `isLured` off, while it is not.
class EnemyLureCondition final : public StateTransitionCondition {
public:
    explicit EnemyLureCondition(Ref<EnemyLureTarget> target = {}, bool expected = true) : isLured(expected) {
        lureTarget = target;
    }

    Link<EnemyLureTarget> lureTarget{this, "lureTarget"};
    bool isLured;

    [[nodiscard]] bool IsMet() override { return (lureTarget->GetLureTransform() != nullptr) == isLured; }
};

} // namespace tide
