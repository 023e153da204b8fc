/*
 * Turns a spawner's saved state into living or dead enemies. On loading, a spawner lays out
 * remains, spawns again after a delay or sets up a proximity trigger; an animated change to
 * Activated spawns at once. Spawn builds and launches one enemy, settles its loot and stores its
 * root, by which the kill event is later matched and the state set to Dead. The group spawner adds
 * a timer that runs while none of its registered enemies is left, and strengthens each wave by a
 * saved count.
 */
#include "game/world/enemies/EnemySpawners.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "game/core/InjectHelper.h"
#include "game/core/InjectTag.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/ConfigAssets.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/EnemyModelSpawner.h"
#include "game/sea/enemies/attacks/AttackEnemyBeh.h"
#include "game/sea/enemies/sensing/PlayerTracker.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/enemies/EnemyDeathCondition.h"

#include <nlohmann/json.hpp>

#include <array>

namespace tide {

namespace {

constexpr float LOADED_SPAWN_DELAY_SECONDS = 1;
constexpr float EFFECTS_DELAY_SECONDS = 0.1f;
// A radius of this size or less leaves the spawner without a proximity trigger.
constexpr float LEAST_ACTIVATION_RADIUS = 0.1f;
constexpr const char* SPAWNS_KEY = "spawns";
constexpr const char* FELL_KEY = "fell"; ///< Where a single enemy's remains lie: x, y, z and the heading.

} // namespace

void EnemySpawnerSceneObject::Construct(Container& container) {
    SceneObjectBeh::Construct(container);
    // Kept beyond construction, because MakeEnemy and RemoveDefaultLoot build objects through it
    // later.
    _container = container;
    _factory = container.Resolve<TemplateSpawner::Factory>(InjectTag::EnemyController);
}

void EnemySpawnerSceneObject::OnCreate() {
    GlobalEvents::Battle().EnemyWasKilled.Add({this, &EnemySpawnerSceneObject::OnEnemyWasKilledEvent});
}

void EnemySpawnerSceneObject::Load() {
    SceneObjectBeh::Load();
    TryToSpawn();
}

void EnemySpawnerSceneObject::TryToSpawn() {
    if (GetState() == SceneObjectState::Dead) {
        // Remains are laid out again only if the spawner has a chest below it; otherwise a dead
        // enemy leaves nothing behind on the next load.
        if (GetComponentInChildren<ChestSceneObject>()) {
            TimedRoutines::Wait(LOADED_SPAWN_DELAY_SECONDS, {this, &EnemySpawnerSceneObject::SpawnDead});
        }
    } else if (GetState() == SceneObjectState::Activated) {
        // Activated on loading means that no kill has set the state to Dead since, so the enemy is
        // spawned afresh.
        TimedRoutines::Wait(LOADED_SPAWN_DELAY_SECONDS, {this, &EnemySpawnerSceneObject::SpawnAll});
    } else if (autoActivationRadius > LEAST_ACTIVATION_RADIUS) {
        AddProximityTrigger();
    }
}

void EnemySpawnerSceneObject::AddProximityTrigger() {
    // A node of its own can take the EnemyRadar layer without changing the layer of the spawner.
    SceneNode& node = SceneNode::Create(GetNode().GetName() + "_trigger");
    node.SetPosition(GetNode().GetPosition()).SetLayer(LayerMaskStruct::EnemyRadar);
    node.AddComponent<SphereCollider>(autoActivationRadius).SetTrigger(true);
    auto& trigger = node.AddComponent<PlayerTrigger>();
    const auto activate = [this, &trigger] {
        // The trigger works once: its listeners go before the state changes, so entering again
        // does not activate the spawner a second time.
        trigger.onPlayerEnter.Clear();
        SetState(SceneObjectState::Activated, true);
    };
    trigger.onPlayerEnter.Add({this, activate});
}

void EnemySpawnerSceneObject::SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting) {
    SceneObjectBeh::SetState(newState, animated, isStartSceneSetting);
    // Only an animated change spawns here. A state that comes from loading is handled by
    // TryToSpawn, with its delay.
    if (animated) {
        OnStateWasChanged(newState);
    }
}

void EnemySpawnerSceneObject::OnStateWasChanged(SceneObjectState newState) {
    if (newState == SceneObjectState::Activated) {
        SpawnAll();
    }
}

SceneNode* EnemySpawnerSceneObject::Spawn() {
    const SceneNode* place = _spawned ? nullptr : GetSpawnTransform();
    if (!place) {
        return nullptr;
    }
    // Set before the launch, so a spawner limited to one enemy does not try again after a failed
    // launch. Where CanMultiSpawn holds, the flag stays false and Spawn can be repeated.
    _spawned = !CanMultiSpawn();

    EnemyInstaller& enemy = MakeEnemy(*place);
    // The spawner's own installer, if it has one, serves as settings for the enemy. They have to
    // be copied before Launch, while the enemy is still dormant.
    if (const auto* settings = GetComponent<EnemyInstaller>()) {
        enemy.CopyFrom(*settings);
    }
    SceneNode& root = enemy.GetNode();
    if (!enemy.Launch()) {
        root.Destroy();
        return nullptr;
    }
    if (auto* death = root.GetComponent<EnemyDeathCondition>()) {
        death->Init(nullptr);
        // Rolls the loot now; the component's own OnCreate only hands over the config.
        death->InitLoot(true);
    }
    // Has to come before the reparenting below: once the spawner hangs under the enemy, the search
    // for the enemy's chest could find the spawner's own.
    if (removeDefaultLoot) {
        RemoveDefaultLoot(root);
    }
    if (followEnemy) {
        GetNode().SetParent(&root);
    }
    _enemyControllerNode = root;
    // Raised last, so that listeners meet an enemy that is launched and has its loot settled.
    onSpawned.Invoke(root);
    return &root;
}

/// The enemy is still dormant.
EnemyInstaller& EnemySpawnerSceneObject::MakeEnemy(const SceneNode& place) const {
    // Three cases follow. A template that contains an installer is a complete enemy and is used as
    // it is; one without is taken as a mere model and mounted on a controller from the factory;
    // with no template, the controller is used alone.
    SceneNode* made = enemyTemplate ? &enemyTemplate->Instantiate({.container = _container.Get()}) : nullptr;
    if (auto* complete = made ? made->GetComponentInChildren<EnemyInstaller>() : nullptr) {
        made->SetPosition(place.GetPosition()).SetRotation(place.GetRotation());
        return *complete;
    }
    SceneNode& controller = _factory->Create(place.GetPosition(), place.GetRotation()).GetNode();
    if (made) {
        const auto* mount = controller.GetComponentInChildren<EnemyModelSpawner>(Search::IncludeInactive);
        made->SetParent(mount ? &mount->GetNode() : nullptr);
        // Reset after the parent is set, so that the zeros are relative to the mount and the model
        // sits exactly on it.
        made->SetLocalPosition({}).SetLocalRotation({});
    }
    return *Ref(controller.GetComponent<EnemyInstaller>());
}

void EnemySpawnerSceneObject::RemoveDefaultLoot(SceneNode& enemyController) const {
    const auto* original = GetComponentInChildren<ChestSceneObject>(Search::IncludeInactive);
    auto* usual = enemyController.GetComponentInChildren<ChestSceneObject>(Search::IncludeInactive);
    if (!usual) {
        return;
    }
    SceneNode& body = usual->GetNode();
    // With no chest below the spawner there is nothing to stand in for, so the enemy's body goes
    // and no loot remains.
    if (!original) {
        body.Destroy();
        return;
    }
    // The stand-in takes over the body's triggers, and shares the original's record and inventory.
    auto& standIn = _container->AddComponent<ChestSceneObject>(body);
    // Reads from the usual chest, and so has to run before that is destroyed.
    standIn.PlaceMarkAs(*usual);
    usual->Destroy();
    standIn.StandInFor(*original);
}

void EnemySpawnerSceneObject::SpawnDead() {
    SceneNode* root = Spawn();
    if (!root) {
        return;
    }
    LayWhereItFell(*root);
    if (auto* death = root->GetComponent<EnemyDeathCondition>()) {
        death->EnemyWasLoadedDead();
        // It stirs until it is told that it is dead, so it is laid down again then.
        const auto layAgain = [this, body = Ref(root)] {
            // The enemy may be gone by the time the delay is over.
            if (body) {
                LayWhereItFell(*body);
            }
        };
        TimedRoutines::Wait(EnemyDeathCondition::LOADED_DEAD_DELAY_SECONDS, {this, layAgain});
    }
}

void EnemySpawnerSceneObject::OnEnemyWasKilledEvent(const models::EnemyConfig*, Ref<SceneNode> root) {
    // The event is global, so kills of other enemies pass through here too. They are told apart by
    // the root that Spawn stored.
    if (root && root == _enemyControllerNode) {
        RememberWhereItFell(*root);
        SetState(SceneObjectState::Dead, true);
        _enemyControllerNode = nullptr;
    }
}

/// So that its remains are found where it was killed on every later visit, and not back at its lair.
void EnemySpawnerSceneObject::RememberWhereItFell(const SceneNode& root) {
    const Vec3 position = root.GetPosition();
    // Of the rotation only the heading is kept. A kill at (4, 0, 7) with heading 90 stores the
    // array 4, 0, 7, 90 under the key.
    SetMeta(nlohmann::json{{FELL_KEY, {position.x, position.y, position.z, root.GetEuler().y}}}.dump());
}

void EnemySpawnerSceneObject::LayWhereItFell(SceneNode& root) const {
    ReadMeta([&root](const std::string& meta) {
        // Parsing throws if the key or one of the four numbers is absent, and the root is moved
        // only after all of them are read. Pitch and roll are set to 0.
        const auto fell = nlohmann::json::parse(meta).at(FELL_KEY).get<std::array<float, 4>>();
        root.SetPosition({fell[0], fell[1], fell[2]}).SetEuler({0, fell[3], 0});
    });
}

void EnemyGroupSpawnerSceneObject::Construct(Container& container) {
    EnemySpawnerSceneObject::Construct(container);
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void EnemyGroupSpawnerSceneObject::OnCreate() {
    EnemySpawnerSceneObject::OnCreate();
    _update->Start({this, &EnemyGroupSpawnerSceneObject::UpdateTimer}, ProcessFlag::MainGameplay, {},
                   TIMER_UPDATE_PERIOD);
}

/// The saved count is read narrow, so that no save can overflow the strength made of it.
void EnemyGroupSpawnerSceneObject::Load() {
    // This may schedule SpawnAll, but only after LOADED_SPAWN_DELAY_SECONDS, so the count below is
    // read before that wave uses it.
    EnemySpawnerSceneObject::Load();
    ReadMeta([this](const std::string& meta) {
        _spawns = nlohmann::json::parse(meta).at(SPAWNS_KEY).get<std::int16_t>();
    });
    // The running countdown is not saved. After loading it starts over, with firstSpawnTime for a
    // group that has never spawned and a random delay for the others.
    _timeTillNextSpawn = _spawns > 0 ? GetNextSpawnTime() : static_cast<float>(firstSpawnTime);
}

void EnemyGroupSpawnerSceneObject::Save() {
    SetMeta(nlohmann::json{{SPAWNS_KEY, _spawns}}.dump());
}

// While this is false the countdown stands still, for instance as long as a registered enemy
// lives. The hero is tested before GetSpawnTransform, which would log an error without one.
bool EnemyGroupSpawnerSceneObject::IsActive() const {
    // A scene runs for a moment before its hero arrives, which is no fault.
    return GetState() != SceneObjectState::None && _spawnedEnemies.empty() && InjectHelper::GetPlayerTrm() &&
           GetSpawnTransform();
}

float EnemyGroupSpawnerSceneObject::GetNextSpawnTime() const {
    return Random::Range(spawnDelay.x, spawnDelay.y);
}

void EnemyGroupSpawnerSceneObject::UpdateTimer(float dt) {
    if (!IsActive()) {
        return;
    }
    _timeTillNextSpawn -= dt;
    if (_timeTillNextSpawn <= 0) {
        // Restarted before the wave is spawned: its enemies are registered only after
        // EFFECTS_DELAY_SECONDS, and until then IsActive can still hold and the timer goes on
        // counting.
        _timeTillNextSpawn = GetNextSpawnTime();
        SetState(SceneObjectState::Activated, true);
    }
}

const SceneNode* EnemyGroupSpawnerSceneObject::GetSpawnTransform() const {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!hero) {
        Log::Error("No PlayerTrm to spawn enemy");
        return nullptr;
    }
    const auto distanceSq = [hero](const SceneNode& node) {
        return SqrLength(node.GetPosition() - hero->GetPosition());
    };
    const SceneNode* nearest = nullptr;
    for (const Ref<SceneObjectBeh>& point : spawnPoints) {
        const bool isUsable = point && point->GetState() != SceneObjectState::None;
        // On a tie the earlier point stays, since only a strictly smaller distance replaces it.
        // Squares are enough for comparing. With no usable point the result is null and no wave is
        // spawned.
        if (isUsable && (!nearest || distanceSq(point->GetNode()) < distanceSq(*nearest))) {
            nearest = &point->GetNode();
        }
    }
    return nearest;
}

void EnemyGroupSpawnerSceneObject::SpawnAll() {
    if (!GetSpawnTransform()) {
        return;
    }
    for (int index = 0; index < spawnCount; ++index) {
        // Spawn runs at once, while the capture is made; only the strengthening waits. A failed
        // spawn leaves the reference null and is skipped.
        const auto strengthen = [this, enemy = Ref(Spawn())] {
            if (enemy) {
                ApplyEffectsAfterSpawn(*enemy);
            }
        };
        TimedRoutines::Wait(EFFECTS_DELAY_SECONDS, {this, strengthen});
    }
    // Raised after the loop, yet before the delayed strengthening reads it, so the first wave
    // already counts as 1. With hpIncreasePerSpawn at 5, the third wave gains 15 hit points.
    ++_spawns;
    Save();
}

void EnemyGroupSpawnerSceneObject::ApplyEffectsAfterSpawn(const SceneNode& spawnedEnemy) {
    if (auto* attack = spawnedEnemy.GetComponentInChildren<AttackEnemyBeh>(Search::IncludeInactive)) {
        attack->IncreaseDamageValue(damageIncreasePerSpawn * _spawns);
    }
    // An enemy killed within the delay is not registered. Its kill has already been reported, so
    // its entry would never be erased and would hold the timer back.
    if (auto* logic = spawnedEnemy.GetComponentInChildren<EnemyLogic>(); logic && logic->IsAlive()) {
        logic->IncreaseMaxHitPoints(hpIncreasePerSpawn * _spawns);
        _spawnedEnemies.emplace_back(logic);
    }
}

// Does not call the base handler, which would save a resting place through the same SetMeta that
// holds the wave count.
void EnemyGroupSpawnerSceneObject::OnEnemyWasKilledEvent(const models::EnemyConfig*, Ref<SceneNode> root) {
    const Ref logic = root ? root->GetComponentInChildren<EnemyLogic>(Search::IncludeInactive) : nullptr;
    // The group is dead only when its last registered enemy is erased. A kill of an unregistered
    // enemy, or a repeated report, erases nothing and changes no state.
    if (logic && std::erase(_spawnedEnemies, logic) > 0 && _spawnedEnemies.empty()) {
        SetState(SceneObjectState::Dead, true);
    }
}

} // namespace tide
