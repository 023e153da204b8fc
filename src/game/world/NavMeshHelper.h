#pragma once

#include "engine/navigation/NavMesh.h"

namespace tide {

enum class EnemyNavigationType : int { Humanoid, Shark, Player };

/// Navigation filters by kind of walker. The hero shares the humanoids' mesh, and may also swim.
class NavMeshHelper {
public:
    static constexpr int GROUND_AREA = 0;
    static constexpr int WATER_AREA = 3;

    [[nodiscard]] static NavMeshFilter GetNavigationFilter(EnemyNavigationType type);
    /// An agent type that is not defined is a logged error, and gives 0.
    [[nodiscard]] static int GetAgentIdFrom(EnemyNavigationType type);
    [[nodiscard]] static AreaMask GetAreaMask(EnemyNavigationType type);
};

} // namespace tide
