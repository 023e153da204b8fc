#pragma once

#include "content/islands/kit/Island.h"
#include "game/world/enemies/EnemySpawners.h"

namespace tide {

class SceneObjectLure;

struct CreatureOptions {
    std::string enemyId;
    std::string lootId;
    std::vector<Vec2> route{}; ///< The points that it patrols.
    float wakeRadius = 14;     ///< Just out of sight. With 0, something must make the spawner `Activated`.
    bool isBoss = false;       ///< Gives it the larger body, and it is beaten once for good (see AddEnemy).
};

/// One creature. Once it is killed its body stays, with whatever is left in it, until the island resets; a
/// boss's body stays for good, so that neither the boss nor its unsearched spoils come back with a restock.
EnemySpawnerSceneObject& AddEnemy(Island& island, const std::string& name, Spot spot,
                                  const CreatureOptions& options);
/// Waves of two, from whichever den is nearest to the hero.
EnemyGroupSpawnerSceneObject& AddEnemyWaves(Island& island, const std::string& name,
                                            const std::vector<Spot>& dens, const CreatureOptions& options);
/// Whatever the spawner brings out goes for that lure.
void Tempt(EnemySpawnerSceneObject& spawner, SceneObjectLure& lure);

} // namespace tide
