/*
 * Turns a kind of walker into the agent id and area mask that together make up its navigation
 * filter.
 */
#include "game/world/NavMeshHelper.h"

#include "engine/base/Log.h"

namespace tide {

NavMeshFilter NavMeshHelper::GetNavigationFilter(EnemyNavigationType type) {
    return {GetAgentIdFrom(type), GetAreaMask(type)};
}

int NavMeshHelper::GetAgentIdFrom(EnemyNavigationType type) {
    const char* name = type == EnemyNavigationType::Shark ? "Shark" : "Humanoid";
    const std::optional<int> id = NavMesh::FindAgentType(name);
    if (!id) {
        Log::Error("Couldn't find Agent {}", name);
    }
    return id.value_or(0);
}

AreaMask NavMeshHelper::GetAreaMask(EnemyNavigationType type) {
    // A mask holds one bit for each area: ground is 1 << 0 = 1 and water is 1 << 3 = 8, so the
    // player's mask is 9.
    constexpr AreaMask GROUND = 1 << GROUND_AREA;
    constexpr AreaMask WATER = 1 << WATER_AREA;
    switch (type) {
    case EnemyNavigationType::Humanoid:
        return GROUND;
    case EnemyNavigationType::Shark:
        return WATER;
    case EnemyNavigationType::Player:
        return GROUND | WATER;
    }
    // Reached only by a value outside the enum.
    return ALL_AREAS;
}

} // namespace tide
