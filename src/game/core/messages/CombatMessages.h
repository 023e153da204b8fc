#pragma once

#include "game/core/messages/MessageHub.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class EnemyLogic;
class SceneNode;

struct PlayerAttackedEventArgs {
    Ref<EnemyLogic> enemyLogic{};
    float damageDelay = 0; ///< Seconds until the strike lands.
};

/// The hero has begun a strike at an enemy within reach.
struct PlayerAttacked : ContentMessage<PlayerAttackedEventArgs> {};

struct PlayerDamagedInfo {
    int finalDamage = 0;
    bool isFatal = false;
    bool hadParasites = false;
};

/// The hero has taken damage, which the statuses already show.
struct PlayerTakeDamage : ContentMessage<PlayerDamagedInfo> {};

/// The reason and the parasites are known only at the moment of death.
struct PlayerDied {
    bool diedJustNow = false;
    HeroStatType statusDeathReason{};
    bool hadParasites = false;
};

/// Comes at the moment of death, and again when the hero has lain dead for a while. A hero who is loaded
/// dead sends only the second.
struct PlayerHadDied : ContentMessage<PlayerDied> {};

struct EnemyData {
    const models::EnemyConfig* enemyConfig = nullptr;
    Ref<SceneNode> controller{};
};

/// The sender is the dead enemy's `EnemyLogic`.
struct EnemyWasKilled : ContentMessage<EnemyData> {};

/// An island's enemy was restored from the save as already dead.
struct EnemyWasLoadedKilled : ContentMessage<Ref<SceneNode>> {};

/// A dead enemy has nothing left to take.
struct EnemyLootWasPickedUp : ContentMessage<Ref<SceneNode>> {};

/// A shark has started (true) or stopped attacking the raft. The sender is its attack condition.
struct BattleModeChanged : ContentMessage<bool> {};

} // namespace tide
