/*
 * Sets up spawners, for one creature or for waves, and ties them to lures. AddSettings gives
 * either kind its enemy, loot and waypoints; `wakeRadius` and `isBoss` are read by AddEnemy alone,
 * so they change nothing for waves. Tempt touches no creature itself: it leaves a handler on the
 * spawner's onSpawned, which signs up whatever comes out.
 */
#include "content/islands/kit/Creatures.h"

#include "content/islands/kit/ObjectParts.h"
#include "content/templates/enemies/Enemies.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyWayPoints.h"
#include "game/sea/enemies/attacks/EnemyLure.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/triggers/SceneObjectLure.h"

namespace tide {

namespace {

constexpr Vec2 REST_SECONDS{1.5f, 4};
constexpr Vec3 OUT_OF_REACH{0, -100, 0};

void BuildDen(MeshKit& kit) {
    kit.Lathe({{0.95f, -0.05f}, {0.65f, 0.2f}, {0.5f, 0.08f}}, palette::SOIL.Shaded(1.3f), 8).Jitter(0.04f);
    kit.Disc(0.58f, palette::INK, 8).At(0, 0.1f, 0);
}

void AddSettings(Island& island, SceneNode& spawner, const CreatureOptions& options) {
    auto& installer = spawner.AddComponent<EnemyInstaller>();
    installer.enemy = ConfigOf<assets::EnemyConfig>(options.enemyId);
    installer.lootConfig = ConfigOf<assets::ResourcesLootConfig>(options.lootId);
    SceneNode& route = island.gameplay.staticFolder.AddChild(spawner.GetName() + "Route");
    installer.wayPoints = route.AddComponent<EnemyWayPoints>();
    const Vec2 home{spawner.GetPosition().x, spawner.GetPosition().z};
    // An empty route becomes a single stop at the spawner itself, so the list is never empty and
    // `front()` below holds. Each stop takes its height from the ground, so a route needs only x
    // and z.
    for (const Vec2 point : options.route.empty() ? std::vector{home} : options.route) {
        SceneNode& stop = route.AddChild("WayPoint", {point.x, island.ground.GetHeight(point), point.y});
        installer.wayPoints->wayPoints.push_back({stop, REST_SECONDS});
    }
    installer.startWayPoint = installer.wayPoints->wayPoints.front().point;
}

} // namespace

EnemySpawnerSceneObject& AddEnemy(Island& island, const std::string& name, Spot spot,
                                  const CreatureOptions& options) {
    auto& spawner = island.AddObject<EnemySpawnerSceneObject>(name, spot);
    spawner.autoActivationRadius = options.wakeRadius;
    spawner.removeDefaultLoot = true;
    spawner.enemyTemplate = options.isBoss ? Template::Get(enemy_controller::BOSS) : nullptr;
    AddSettings(island, spawner.GetNode(), options);

    // The hero only ever meets this chest's stand-in, on the body.
    auto& loot = spawner.GetNode().AddChild(name + "Body", OUT_OF_REACH).AddComponent<ChestSceneObject>();
    loot.objectName = "OBJECT_BODY";
    loot.lootConfig = ConfigOf<assets::ResourcesLootConfig>(options.lootId);
    loot.breakInConfig = SearchOf(BreakInConfig::Animations::Body);
    island.Enlist(loot);
    // The spawner and the chest on the body each have a reset type of their own, so both must be
    // set.
    if (options.isBoss) {
        spawner.resetType = SceneObjectBeh::ResetType::DontReset;
        loot.resetType = SceneObjectBeh::ResetType::DontReset;
    }
    return spawner;
}

EnemyGroupSpawnerSceneObject& AddEnemyWaves(Island& island, const std::string& name,
                                            const std::vector<Spot>& dens, const CreatureOptions& options) {
    // Stands at the first den, so `dens` must not be empty.
    auto& spawner = island.AddObject<EnemyGroupSpawnerSceneObject>(name, dens.front());
    spawner.spawnCount = 2;
    spawner.firstSpawnTime = 40;
    spawner.spawnDelay = {45, 70};
    spawner.hpIncreasePerSpawn = 4;
    spawner.damageIncreasePerSpawn = 1;
    AddSettings(island, spawner.GetNode(), options);
    for (const Spot spot : dens) {
        auto& den = island.AddObject<SceneObjectBeh>(name + "Den", spot);
        AddModel(den.GetNode(), "Den", BuildDen);
        spawner.spawnPoints.emplace_back(den);
    }
    return spawner;
}

void Tempt(EnemySpawnerSceneObject& spawner, SceneObjectLure& lure) {
    // Refers to the lure itself, not to Tempt's parameter, so it holds after Tempt returns for as
    // long as the lure lives.
    const auto enlist = [&lure](SceneNode& enemy) {
        lure.targets.emplace_back(enemy.GetComponentInChildren<EnemyLureTarget>(Search::IncludeInactive));
        // A creature that spawns while the lure is already Activated has missed that change, so
        // the targets are activated again here; otherwise it only joins the list.
        if (lure.GetState() == SceneObjectState::Activated) {
            lure.ActivateAllTargets();
        }
    };
    spawner.onSpawned.Add({&lure, enlist});
}

} // namespace tide
