/*
 * Looks up the stops of a creature's round, from node to index and from index to stop.
 */
#include "game/sea/enemies/EnemyWayPoints.h"

#include "game/core/GameLog.h"

#include <algorithm>

namespace tide {

int EnemyWayPoints::GetWayPointIndex(const SceneNode* point) const {
    const auto found =
        std::ranges::find_if(wayPoints, [point](const WayPoint& stop) { return stop.point == point; });
    // A node that stands on the round twice gives its first index.
    return found == wayPoints.end() ? -1 : static_cast<int>(found - wayPoints.begin());
}

const EnemyWayPoints::WayPoint* EnemyWayPoints::GetWayPoint(int index) const {
    if (wayPoints.empty()) {
        return nullptr;
    }
    if (index < 0 || index >= GetWayPointCount()) {
        GameLog::Error(this, "Requested WayPoint is out of bounds " + std::to_string(index) +
                                 " ; bounds = [0.." + std::to_string(GetWayPointCount()) + ")");
        return nullptr;
    }
    // Points into the vector, so it must not be kept across a change to the list of stops.
    return &wayPoints[static_cast<std::size_t>(index)];
}

} // namespace tide
