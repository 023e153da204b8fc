#pragma once

#include "content/islands/kit/Creatures.h"

namespace tide {

// Each starts at the first point of the route that it patrols.

EnemySpawnerSceneObject& AddCrab(Island& island, const std::vector<Vec2>& route);
EnemySpawnerSceneObject& AddBoar(Island& island, const std::vector<Vec2>& route);
EnemySpawnerSceneObject& AddLizard(Island& island, const std::vector<Vec2>& route);
/// Old Wreckback, who stays out of sight until the hero is within `lairRadius`.
void AddWreckback(Island& island, Vec2 lair, float lairRadius);
/// Burrows that crabs keep coming out of.
void AddCrabColony(Island& island, const std::vector<Spot>& burrows);

/// A bait post that draws those creatures to it.
void AddBaitFor(Island& island, Spot spot, const std::vector<EnemySpawnerSceneObject*>& creatures);

} // namespace tide
