#pragma once

#include "game/data/Vector2i.h"
#include "game/sea/enemies/conditions/TargetPointCondition.h"

#include <memory>

namespace tide {

class GameConstruction;
class GameRaft;

/// Chooses the floor that a shark will bite, and the line along which it swims in from the open water.
class LookingForRaftCondition final : public TargetPointCondition {
public:
    [[nodiscard]] bool IsMet() override { return _target.has_value(); }
    /// The middle of the floor's open edge.
    [[nodiscard]] Vec3 GetTargetPoint() const override { return _target ? _target->point : Vec3(); }
    [[nodiscard]] std::optional<Vec3> GetTargetDirection() const override;
    [[nodiscard]] std::shared_ptr<GameConstruction> GetTargetConstruction() const {
        return _target ? _target->construction : nullptr;
    }

    /// Null changes nothing.
    void SetTarget(const std::shared_ptr<GameConstruction>& construction);
    /// Whether a floor now covers the water that the shark was coming through.
    [[nodiscard]] bool ShouldCancelAttack() const;
    void Reset() { _target.reset(); }

private:
    struct Target {
        std::shared_ptr<GameConstruction> construction;
        Vector2i neighborCell;
        Vec3 point;
        Vec3 directionPoint;
    };

    void Construct(Container& container) override;
    void OnUpdate() override;

    /// A damaged floor at the edge, or else any floor there.
    [[nodiscard]] std::shared_ptr<GameConstruction> FindTargetConstruction() const;
    [[nodiscard]] bool IsForbidden(const GameConstruction& floor) const;
    [[nodiscard]] std::optional<Vector2i> FindFreeNeighbor(const GameConstruction& floor) const;

    std::optional<Target> _target;
    Ref<GameRaft> _gameRaft;
};

} // namespace tide
