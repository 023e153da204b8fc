#pragma once

#include "game/data/models/Flags.h"

namespace tide {

/// Weather that an island is spared.
enum class IslandSettings : int {
    Default = 1,
    NoRain = 2,
    NoHot = 4,
};
template <> inline constexpr bool IS_FLAG_SET<IslandSettings> = true;

/// Tells bosses from the rest.
enum class EnemyType : int {
    Normal = 0,
    Boss = 1,
};

/// What has happened to an object on an island.
enum class SceneObjectState : int {
    None = 0,
    Normal = 1,
    Collected = 2,
    Opened = 3,
    Activated = 4,
    Dead = 5,
};

} // namespace tide
