#pragma once

#include "game/core/events/BattleEvents.h"
#include "game/sea/enemies/EnemyLogic.h"

namespace tide {

/// Tells the game that its enemy is after the hero, for as long as it is enabled.
class EnemyAggroWatcher final : public Component {
public:
    Link<EnemyLogic> enemyLogic{this, "enemyLogic"};

private:
    void OnEnable() override { GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(enemyLogic); }
    void OnDisable() override { GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Invoke(enemyLogic); }
};

} // namespace tide
