#pragma once

#include "game/sea/enemies/IEnable.h"
#include "game/sea/enemies/sensing/PlayerTracker.h"

namespace tide {

class PlayerInteractionMonitor;

/// An enemy's main sense. Once the hero has come close, or has struck it, it watches a second and wider
/// sphere until he has been out of that for a while. The enemy's logic sits at or below its node.
class PlayerRadar final : public PlayerTracker, public IEnable {
public:
    bool adjustTriggerRadius = true; ///< Sizes the own sphere by the enemy's kind.

    Targets& GetAllTargets() override;
    DamageHandler* GetAnyPlayer() override;
    DamageHandler* GetAnyPlayerInWater();
    bool IsAnyPlayerInWater() { return GetAnyPlayerInWater() != nullptr; }

    void SetRadarActive(bool active) override;
    void Enable(bool enable) override { _enabled = enable; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnPlayerEnter(DamageHandler& player) override;

    void AddBattleTracker(float radius);
    void EnterBattleMode() { _battleMode = static_cast<bool>(_playerTracker); }
    void OnPlayerMadeDamage(Ref<PlayerDamageHandler> player, Ref<EnemyLogic> enemy);

    bool _enabled = false;
    Ref<PlayerInteractionMonitor> _playerMonitor;
    Ref<EnemyLogic> _enemyLogic;
    Ref<PlayerTracker> _playerTracker; ///< The wider sphere, if the enemy has one.
    bool _battleMode = false;
    float _battleModeExitDuration = 0;
    float _battleModeExitTimeLeft = 0;
};

} // namespace tide
