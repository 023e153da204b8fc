/*
 * Supplies target points to movement, either drawn at random around the player or taken from a
 * route of way points. The random point is drawn on the first update after enabling and then held.
 * The patrol moves on only when GetNextWayPoint is called, so it has no target until the first
 * such call. A patrol without a usable route or start logs an error and switches its node off.
 */
#include "game/sea/enemies/conditions/PointFinders.h"

#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "game/core/GameLog.h"
#include "game/core/InjectTag.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"

#include <cmath>

namespace tide {

void LookingForPointCondition::Construct(Container& container) {
    _swimRadius = container.Resolve<const models::EnemyConfig>().attackRadius;
}

void LookingForPointCondition::OnUpdate() {
    if (_targetPoint || !playerRadar) {
        return;
    }
    const SceneNode* player = playerRadar->GetPlayerTransform();
    // With an attackRadius of 10 and a distance of 1 the radius lies between 5 and 10; a distance
    // of 2 makes that 10 to 20. The offset has no height, so the point stays level with the
    // player.
    const float radius = Random::Range(_swimRadius / 2, _swimRadius) * distance;
    const float angle = Random::NextFloat() * 2 * PI;
    _targetPoint =
        (player ? player->GetPosition() : Vec3()) + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

void EnemyPatrolUsingWayPoints::GetNextWayPoint() {
    const int count = _wayPoints ? _wayPoints->GetWayPointCount() : 0;
    if (count == 0) {
        return;
    }
    const int drawn = _randomWayPoints ? Random::Range(0, count) : _currentWayPointIndex;
    // In sequence mode drawn always equals the current index, so this steps on and wraps: with 4
    // points, 3 leads to 0. In random mode it only replaces a repeat by the following point. A
    // route of one point keeps returning to it.
    _currentWayPointIndex = drawn == _currentWayPointIndex ? (drawn + 1) % count : drawn;
    _targetWayPoint = *_wayPoints->GetWayPoint(_currentWayPointIndex);
}

Vec3 EnemyPatrolUsingWayPoints::GetTargetPoint() const {
    return _targetWayPoint && _targetWayPoint->point ? _targetWayPoint->point->GetPosition() : Vec3();
}

float EnemyPatrolUsingWayPoints::GetWaitingTime() const {
    // Draws afresh at each call, so a caller that needs one steady wait has to keep the value.
    return _targetWayPoint ? Random::Range(_targetWayPoint->waitingTime.x, _targetWayPoint->waitingTime.y)
                           : 0;
}

void EnemyPatrolUsingWayPoints::Construct(Container& container) {
    _wayPoints = container.TryResolve<EnemyWayPoints>(InjectTag::WayPointsTag);
    if (!_wayPoints) {
        Refuse("No WayPoints found for " + GetNode().GetName());
        return;
    }
    // A negative index means that the start is not on this route.
    const int start = _wayPoints->GetWayPointIndex(container.TryResolve<SceneNode>(InjectTag::StartWayPoint));
    if (start < 0) {
        Refuse("Bad first WayPoint for " + _wayPoints->GetNode().GetName());
        return;
    }
    _randomWayPoints = container.Resolve<bool>(InjectTag::RandomWayPoints);
    // One before the start, because GetNextWayPoint steps before it picks: a start of 0 is stored
    // as -1, and (-1 + 1) % count gives 0 again. In random mode the first point is drawn instead.
    _currentWayPointIndex = start - 1;
}

void EnemyPatrolUsingWayPoints::Refuse(const std::string& reason) {
    GameLog::Error(this, "[Error] " + reason);
    GetNode().SetActive(false);
}

} // namespace tide
