/*
 * Stocks an island with animals by turning a few fixed species rows into the enemy kit's options.
 * The route that callers give a crab, boar or lizard settles both where it spawns and where it
 * walks; the wreckback and the crab colony build their own options. Bait comes last: AddBaitFor
 * ties spawners that already exist to a new lure.
 */
#include "content/islands/Wildlife.h"

#include "content/islands/kit/Mechanisms.h"

namespace tide {

namespace {

struct Species {
    const char* name;
    const char* enemyId;
    const char* lootId;
};

constexpr Species CRAB{"Crab", "7003", "2021"};
constexpr Species BOAR{"Boar", "7004", "2022"};
constexpr Species LIZARD{"Lizard", "7005", "7401"};
constexpr Species WRECKBACK{"Wreckback", "7006", "2023"};
constexpr const char* BAIT_LOOT = "6110";

EnemySpawnerSceneObject& AddPatrol(Island& island, const Species& species, const std::vector<Vec2>& route) {
    // Reads `route.front()`, so a route needs at least one point; the kit's fallback for an empty
    // one is not reached from here.
    return AddEnemy(island, species.name, {route.front().x, route.front().y, 180},
                    {.enemyId = species.enemyId, .lootId = species.lootId, .route = route});
}

} // namespace

EnemySpawnerSceneObject& AddCrab(Island& island, const std::vector<Vec2>& route) {
    return AddPatrol(island, CRAB, route);
}

EnemySpawnerSceneObject& AddBoar(Island& island, const std::vector<Vec2>& route) {
    return AddPatrol(island, BOAR, route);
}

EnemySpawnerSceneObject& AddLizard(Island& island, const std::vector<Vec2>& route) {
    return AddPatrol(island, LIZARD, route);
}

void AddWreckback(Island& island, Vec2 lair, float lairRadius) {
    AddEnemy(island, WRECKBACK.name, {lair.x, lair.y, 180},
             {.enemyId = WRECKBACK.enemyId,
              .lootId = WRECKBACK.lootId,
              .route = {lair},
              .wakeRadius = lairRadius,
              .isBoss = true});
}

void AddCrabColony(Island& island, const std::vector<Spot>& burrows) {
    CreatureOptions crabs{.enemyId = CRAB.enemyId, .lootId = CRAB.lootId};
    for (const Spot burrow : burrows) {
        // One waypoint for each burrow, 1.5 toward -z whatever way it faces: a burrow at (4, 6)
        // gives (4, 4.5).
        crabs.route.emplace_back(burrow.x, burrow.z - 1.5f);
    }
    AddEnemyWaves(island, "CrabColony", burrows, crabs);
}

void AddBaitFor(Island& island, Spot spot, const std::vector<EnemySpawnerSceneObject*>& creatures) {
    SceneObjectLure& lure = AddLure(island, "Bait", spot, BAIT_LOOT);
    for (EnemySpawnerSceneObject* creature : creatures) {
        Tempt(*creature, lure);
    }
}

} // namespace tide
