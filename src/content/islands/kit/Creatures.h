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
    bool isBoss = false;       ///< Gives it the larger body.
};

/// One creature. Once it is killed its body stays, with whatever is left in it, until the island resets.
EnemySpawnerSceneObject& AddEnemy(Island& island, const std::string& name, Spot spot,
                                  const CreatureOptions& options);
/// Waves of two, from whichever den is nearest to the hero.
EnemyGroupSpawnerSceneObject& AddEnemyWaves(Island& island, const std::string& name,
                                            const std::vector<Spot>& dens, const CreatureOptions& options);
/// Whatever the spawner brings out goes for that lure.
void Tempt(EnemySpawnerSceneObject& spawner, SceneObjectLure& lure);

} // namespace tide
