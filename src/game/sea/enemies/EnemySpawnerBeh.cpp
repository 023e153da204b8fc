/*
 * Spawns the enemies listed in the location's config and replaces those that are killed. OnStart
 * brings out each entry whose conditions are complete, and InstantiateShark builds it, sets it up
 * and lists it with its entry. A death message takes it off that list and starts a routine that
 * waits and spawns from the same entry. Switching enemies off reaches both the listed ones and
 * those spawned later.
 */
#include "game/sea/enemies/EnemySpawnerBeh.h"

#include "engine/inject/Container.h"
#include "game/core/GameLog.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/Islands.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/world/containers/ChestSceneObject.h"

#include <algorithm>

namespace tide {

namespace {

constexpr Vec3 SPAWN_POSITION{5, 0, 0};

void FillBody(const SceneNode& shark) {
    auto* chest = shark.GetComponentInChildren<ChestSceneObject>(Search::IncludeInactive);
    // Only a chest that always resets gets a new record; others are left as they are.
    if (chest && chest->resetType == SceneObjectBeh::ResetType::AlwaysReset) {
        chest->Init(records::SceneObject::Instantiate());
    }
}

} // namespace

void EnemySpawnerBeh::Construct(Container& container) {
    _container = container;
    _locationConfig = &container.Resolve<const models::LocationConfig>();
}

void EnemySpawnerBeh::OnCreate() {
    GlobalEvents::Battle().SetEnemiesActive.Add({this, &EnemySpawnerBeh::SetEnemiesActive});
}

void EnemySpawnerBeh::OnStart() {
    for (const models::EnemyWithCondition* entry : _locationConfig->enemies) {
        // Conditions are looked at once, here; a respawn does not ask them again.
        if (entry->enemy && ItemsLootExtension::AreAllConditionsComplete(entry->conditions)) {
            InstantiateShark(*entry);
        }
    }
    _token = MessageHub::Subscribe<EnemyWasKilled>({this, &EnemySpawnerBeh::OnEnemyWasKilled});
}

void EnemySpawnerBeh::InstantiateShark(const models::EnemyWithCondition& entry) {
    // The scene's installer has reported a kind that has no factory.
    auto* factory = _container->TryResolve<TemplateSpawner::Factory>(entry.enemy->bexelId);
    if (!factory) {
        return;
    }
    // A respawn can fall due while the enemies are switched off, so the new one takes the present
    // state.
    SceneNode& root = factory->Create(SPAWN_POSITION, {}).GetNode().SetActive(_isEnemiesActive);
    const Ref<EnemyInstaller> installer = root.GetComponent<EnemyInstaller>();
    // The config must be set before Launch, which runs the context that binds it for the enemy's
    // components.
    installer->SetEnemyConfig(entry);
    installer->Launch();
    FillBody(root);
    _activeSharks.push_back({root, &entry});
    GlobalEvents::Battle().EnemySpawned.Invoke(root);
}

void EnemySpawnerBeh::OnEnemyWasKilled(const EnemyWasKilled& message) {
    // The message tells of any enemy's death, so one whose root is not listed here brings no
    // respawn.
    const auto killed = std::ranges::find(_activeSharks, message.content.controller, &ActiveShark::root);
    if (killed != _activeSharks.end()) {
        // Taken out before the erase, which makes the iterator invalid.
        const models::EnemyWithCondition* entry = killed->entry;
        _activeSharks.erase(killed);
        StartRoutine(Respawn(entry));
    }
}

Routine EnemySpawnerBeh::Respawn(const models::EnemyWithCondition* entry) {
    co_await WaitSeconds{entry->enemy->deathResetPeriod};
    InstantiateShark(*entry);
}

void EnemySpawnerBeh::SetEnemiesActive(bool isActive) {
    _isEnemiesActive = isActive;
    for (const ActiveShark& shark : _activeSharks) {
        if (shark.root) {
            shark.root->SetActive(isActive);
        }
    }
}

} // namespace tide
