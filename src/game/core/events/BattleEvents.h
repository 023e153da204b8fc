#pragma once

#include "engine/base/Event.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class DamageHandler;
class EnemyLogic;
class GameConstruction;
class PlayerDamageHandler;
class SceneNode;

/// News of enemies and of fighting them.
struct BattleEvents {
    using EnemyEvent = Event<Ref<EnemyLogic>>;

    Event<SceneNode&> EnemySpawned;
    /// Comes after the message of the same name.
    Event<const models::EnemyConfig*, Ref<SceneNode> /*controller*/> EnemyWasKilled;
    /// A request to let sharks come, or to hold them off.
    Event<bool /*isActive*/> SetEnemiesActive;

    Event<Ref<EnemyLogic>, std::shared_ptr<GameConstruction>> SharkStartedAttackingTheRaft;
    EnemyEvent SharkStoppedAttackingTheRaft;
    Event<Ref<SceneNode>> SharkWasScaredAway;
    /// One construction has lost the last of its durability.
    Event<std::shared_ptr<GameConstruction>> RaftWasDestroyed;

    /// An enemy has come into the hero's range.
    EnemyEvent EnemyAppeared;
    EnemyEvent EnemyDisappeared;
    /// Empty when no enemy is in focus.
    EnemyEvent EnemyFocusChanged;
    /// The player has tapped it.
    EnemyEvent EnemyWasSelected;
    EnemyEvent PlayerWantsToAttack;
    EnemyEvent EnemyIsAttackingPlayer;
    EnemyEvent EnemyStoppedAttackingPlayer;

    Event<int /*damage*/, const models::EnemyConfig*, Ref<SceneNode> /*enemyRoot*/> EnemyDamagedPlayer;
    Event<Ref<PlayerDamageHandler>, Ref<EnemyLogic>> PlayerMadeDamage;
    /// Anything at all has taken damage.
    Event<DamageHandler&, int /*damage*/> OnDamaged;
};

namespace GlobalEvents {
BattleEvents& Battle();
}

} // namespace tide
