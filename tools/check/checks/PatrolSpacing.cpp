#include "check/checks/PatrolSpacing.h"

#include "engine/scene/SceneNode.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyWayPoints.h"
#include "game/world/enemies/EnemySpawners.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tide {

namespace {

/// A creature's beat, seen from above, and how near the hero must come for it to notice him.
struct Patrol {
    const SceneNode* spawner;
    std::vector<Vec2> stops;
    float noticing;
};

std::vector<Patrol> FindPatrols(const SceneNode& root) {
    std::vector<Patrol> patrols;
    for (const EnemySpawnerSceneObject* spawner :
         root.GetComponentsInChildren<EnemySpawnerSceneObject>(Search::IncludeInactive)) {
        const auto* installer = spawner->GetNode().GetComponent<EnemyInstaller>();
        if (dynamic_cast<const EnemyGroupSpawnerSceneObject*>(spawner) || !installer || !installer->enemy ||
            !installer->wayPoints) {
            continue;
        }
        Patrol patrol{.spawner = &spawner->GetNode(),
                      .noticing = installer->enemy->GetEnemyConfig()->attackRadius};
        for (const EnemyWayPoints::WayPoint& stop : installer->wayPoints->wayPoints) {
            const Vec3 at = stop.point->GetPosition();
            patrol.stops.emplace_back(at.x, at.z);
        }
        patrols.push_back(std::move(patrol));
    }
    return patrols;
}

float DistanceToLeg(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 leg = to - from;
    const float length = SqrLength(leg);
    const float along = length > 0 ? std::clamp(Dot(point - from, leg) / length, 0.0f, 1.0f) : 0;
    return Distance(point, from + leg * along);
}

/// Which side of the line through `from` and `to` the point lies on.
float Side(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 leg = to - from;
    const Vec2 off = point - from;
    return leg.x * off.y - leg.y * off.x;
}

float DistanceBetweenLegs(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const bool crossing = Side(c, a, b) * Side(d, a, b) < 0 && Side(a, c, d) * Side(b, c, d) < 0;
    if (crossing) {
        return 0;
    }
    return std::min(
        {DistanceToLeg(a, c, d), DistanceToLeg(b, c, d), DistanceToLeg(c, a, b), DistanceToLeg(d, a, b)});
}

/// Every pair of stops is taken as a leg, for a creature walks its stops in turn and from the last back to
/// the first, or draws them at random. A lone stop is a leg of no length.
std::vector<std::pair<Vec2, Vec2>> GetLegs(const std::vector<Vec2>& stops) {
    std::vector<std::pair<Vec2, Vec2>> legs;
    for (std::size_t from = 0; from < stops.size(); ++from) {
        for (std::size_t to = from + (stops.size() > 1 ? 1 : 0); to < stops.size(); ++to) {
            legs.emplace_back(stops[from], stops[to]);
        }
    }
    return legs;
}

/// Creatures of a kind share a name, so the first stop tells them apart.
std::string Name(const Patrol& patrol) {
    const Vec2 start = patrol.stops.front();
    return fmt::format("{} from ({:.1f}, {:.1f})", patrol.spawner->GetPath(), start.x, start.y);
}

} // namespace

float DistanceBetweenBeats(const std::vector<Vec2>& one, const std::vector<Vec2>& other) {
    float nearest = INFINITY;
    for (const auto& [a, b] : GetLegs(one)) {
        for (const auto& [c, d] : GetLegs(other)) {
            nearest = std::min(nearest, DistanceBetweenLegs(a, b, c, d));
        }
    }
    return nearest;
}

void CheckPatrolSpacing(const SceneNode& root, const std::string& place, Findings& findings) {
    const std::vector<Patrol> patrols = FindPatrols(root);
    for (std::size_t first = 0; first < patrols.size(); ++first) {
        for (std::size_t second = first + 1; second < patrols.size(); ++second) {
            const Patrol& a = patrols[first];
            const Patrol& b = patrols[second];
            const float apart = DistanceBetweenBeats(a.stops, b.stops);
            if (apart < a.noticing + b.noticing) {
                findings.Add(place,
                             fmt::format("{} and {} patrol {:.1f} apart, so both notice a hero between "
                                         "them (they would need {:.1f})",
                                         Name(a), Name(b), apart, a.noticing + b.noticing));
            }
        }
    }
}

} // namespace tide
