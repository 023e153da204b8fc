#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/sea/enemies/movement/TickBeh.h"

namespace tide {

class EnemyLogic;
class LookingForRaftCondition;

/// A shark's gnawing at the floor it has chosen. The raft is in battle for as long as this is enabled with a
/// floor to bite.
class AttackRaftCondition final : public TickBeh {
public:
    static constexpr float ANIMATION_PERIOD = 0.5f; ///< Seconds between bursts of splinters.

    Link<LookingForRaftCondition> lookingForRaftCondition{this, "lookingForRaftCondition"};
    Link<SceneNode> animationHolder{this, "animationHolder"}; ///< Shown while it bites.
    Link<EnemyLogic> enemyLogic{this, "enemyLogic"};

    /// Raised at every bite.
    Event<AttackRaftCondition&> RaftAttacked;

    void StartAttack();
    /// Whether it is at its bite now, the attack announced and not yet ended.
    [[nodiscard]] bool IsBiting() const { return _isAttacking; }
    /// Met once there is no floor to bite.
    [[nodiscard]] bool IsMet() override;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick(float dt) override;

    void BiteWhenDue();
    void SplinterWhenDue();

    const models::EnemyConfig* _enemyConfig = nullptr;
    const models::SharkWithCondition* _sharkConfig = nullptr;
    float _timer = 0;
    int _lastAttackNumber = -1;
    int _lastAnimationNumber = -1;
    bool _isAttacking = false; ///< The attack has been announced, so its end will be too.
};

} // namespace tide
