#pragma once

namespace tide {

struct GameplayScene;

/// The piece of loot, its spawner, and the models of what drifts.
void RegisterFloatingLoot();
void AddLootSpawner(const GameplayScene& gameplay);

} // namespace tide
