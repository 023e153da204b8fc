/*
 * Keeps its node ahead of the hero and turns the schedule's x values into floating loot at that
 * node's height and depth. Following starts when a hero is spawned and stops at his death or with
 * the component, while the schedule starts separately in `OnStart`. Loot forced through the raft's
 * event bypasses both the schedule and the node's position.
 */
#include "game/sea/loot/LootSpawnerBeh.h"

#include "engine/inject/Container.h"
#include "engine/scene/Template.h"
#include "game/core/GameLog.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/raft/GameRaft.h"
#include "game/sea/loot/LocationLootSelector.h"
#include "game/sea/loot/LootSpawner.h"
#include "platform/backend/BackendStorage.h"

#include <algorithm>

namespace tide {

void LootSpawnerBeh::Construct(Container& container) {
    _lootSpawner = container.Resolve<LootSpawner>();
    _factory = container.Resolve<FloatingLootBeh::Factory>();
    _locationLootSelector = container.Resolve<LocationLootSelector>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void LootSpawnerBeh::OnCreate() {
    MessageHub::Subscribe<PlayerHadDied>({this, &LootSpawnerBeh::StopFollowing});
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &LootSpawnerBeh::Follow});
    GlobalEvents::Raft().ForceSpawnLoot.Add({this, &LootSpawnerBeh::ForceSpawn});
}

void LootSpawnerBeh::OnStart() {
    const models::LocationLoot* loot = _locationLootSelector->GetActiveLoot();
    // Without a qualifying entry or an initialized backend storage no schedule begins, but forced
    // loot still arrives, since its handler was added in `OnCreate`.
    if (loot && BackendStorage::IsInitialized()) {
        _lootSpawner->Initialize(*loot, {this, &LootSpawnerBeh::Spawn});
    }
}

void LootSpawnerBeh::OnDestroy() {
    StopFollowing();
    if (_lootSpawner) {
        _lootSpawner->Stop();
    }
}

void LootSpawnerBeh::Follow(SceneNode& hero) {
    _playerTransform = hero;
    _updater->Start({this, &LootSpawnerBeh::Tick}, ProcessFlag::MainGameplay);
}

// Stops only the movement: the node stays where it last stood, and a running schedule goes on
// dropping loot there until the next hero is followed.
void LootSpawnerBeh::StopFollowing() {
    _updater->Stop();
    _playerTransform = nullptr;
}

void LootSpawnerBeh::Tick() {
    if (_playerTransform) {
        Vec3 position = GetNode().GetPosition();
        // A hero at z = 5 puts the node at 25; one at z = -8 counts as 0 and puts it at 20.
        position.z = std::max(0.0f, _playerTransform->GetPosition().z) + Z_OFFSET;
        GetNode().SetPosition(position);
    }
}

void LootSpawnerBeh::Spawn(float x) {
    // The active loot needs no null check here, because `OnStart` hands this method to the
    // schedule only when there is one, and the selector keeps its choice for life.
    const models::ItemsLoot* table = _locationLootSelector->GetActiveLoot()->loot.Get();
    const auto stacks =
        table ? ItemsLootExtension::GenerateLoot(*table) : std::vector<FloatingLootBeh::Stack>();
    // A missing table and one that yields nothing both end here: the error is logged, this piece
    // is skipped, and the schedule carries on.
    if (stacks.empty()) {
        GameLog::Error(this, "Generated loot List with 0 elements on spawn");
        return;
    }
    const Vec3 here = GetNode().GetPosition();
    // Only the first generated stack is used, so one call makes one floating piece; the empty last
    // argument means it carries no object id.
    _factory->Create(stacks.front(), {x, here.y, here.z}, {});
}

void LootSpawnerBeh::ForceSpawn(FloatingLootBeh::Stack item, Vec3 position, const std::string& objectId) {
    _factory->Create(std::move(item), position, objectId);
}

void LootSpawnerInstaller::Install(Container& container) {
    container.Bind<LootSpawner>();
    container.Bind<FloatingLootBeh::Factory>(PoolSettings{.source = debrisTemplate,
                                                          .initialSize = initialPoolSize,
                                                          .instanceName = "Debris",
                                                          .folder = spawnFolder});
}

} // namespace tide
