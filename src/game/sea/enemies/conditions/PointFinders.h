#pragma once

#include "game/sea/enemies/EnemyWayPoints.h"
#include "game/sea/enemies/conditions/TargetPointCondition.h"

namespace tide {

class PlayerRadar;

/// Draws a point in a ring about the hero, or about the origin while he is out of sight. The point is kept
/// until this is enabled again.
class LookingForPointCondition final : public TargetPointCondition {
public:
    Link<PlayerRadar> playerRadar{this, "playerRadar"};
    float distance = 1; ///< Scales the ring, which lies between half the enemy's sight and all of it.

    [[nodiscard]] bool IsMet() override { return _targetPoint.has_value(); }
    [[nodiscard]] Vec3 GetTargetPoint() const override { return _targetPoint.value_or(Vec3()); }

private:
    void Construct(Container& container) override;
    void OnEnable() override { _targetPoint.reset(); }
    void OnUpdate() override;

    std::optional<Vec3> _targetPoint;
    float _swimRadius = 0;
};

/// Leads a creature from one of its way points to the next.
class EnemyPatrolUsingWayPoints final : public TargetPointCondition, public IWaitSomeTime {
public:
    void GetNextWayPoint();

    [[nodiscard]] bool IsMet() override { return _targetWayPoint.has_value(); }
    [[nodiscard]] Vec3 GetTargetPoint() const override;
    [[nodiscard]] float GetWaitingTime() const override;

private:
    void Construct(Container& container) override;
    void Refuse(const std::string& reason);

    Ref<EnemyWayPoints> _wayPoints;
    bool _randomWayPoints = false;
    int _currentWayPointIndex = 0;
    std::optional<EnemyWayPoints::WayPoint> _targetWayPoint;
};

} // namespace tide
