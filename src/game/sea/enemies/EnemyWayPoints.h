#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tide {

/// The round that an island's creature walks.
class EnemyWayPoints final : public Component {
public:
    struct WayPoint {
        Ref<SceneNode> point;
        Vec2 waitingTime{}; ///< The least and the most seconds that it rests there.
        bool smoothTransition = false;
    };

    std::vector<WayPoint> wayPoints;

    /// -1 when the node is not on the round.
    [[nodiscard]] int GetWayPointIndex(const SceneNode* point) const;
    /// Null for an empty round, and with a logged error for an index outside any other.
    [[nodiscard]] const WayPoint* GetWayPoint(int index) const;
    [[nodiscard]] int GetWayPointCount() const { return static_cast<int>(wayPoints.size()); }
};

} // namespace tide
