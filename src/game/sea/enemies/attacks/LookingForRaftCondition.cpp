/*
 * Picks the floor of the raft that a shark will bite and the side it comes from. While there is no
 * target, each update searches the raft's constructions for a base with an open side, and
 * SetTarget works out the points to swim by. A chosen target is kept, and ShouldCancelAttack tells
 * when its open side has since been built over.
 */
#include "game/sea/enemies/attacks/LookingForRaftCondition.h"

#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float RUN_UP_CELLS = 3;

} // namespace

std::optional<Vec3> LookingForRaftCondition::GetTargetDirection() const {
    return _target ? std::optional(_target->directionPoint) : std::nullopt;
}

void LookingForRaftCondition::SetTarget(const std::shared_ptr<GameConstruction>& construction) {
    if (!construction) {
        return;
    }
    const Vector2i neighbor = FindFreeNeighbor(*construction).value_or(Vector2i::Zero());
    const Vec3 floor = ConstructionModelExtension::BoardToWorld(construction->GetPosition());
    // One cell's step from the floor towards the open water. With cells 2 units apart, the first
    // point below lies 1 unit from the floor's centre, at its edge, and the second 6 units out,
    // where the run-up starts.
    const Vec3 outward = ConstructionModelExtension::BoardToWorld(neighbor) - floor;
    _target = {construction, neighbor, floor + outward / 2.0f, floor + outward * RUN_UP_CELLS};
}

bool LookingForRaftCondition::ShouldCancelAttack() const {
    const BoardCell* cell =
        _target ? _gameRaft->GetBoard().GetBoardCell(_target->neighborCell, false) : nullptr;
    // A cell that the board does not have cannot be built over, so it cancels nothing.
    return cell && cell->HasBase();
}

void LookingForRaftCondition::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
}

void LookingForRaftCondition::OnUpdate() {
    if (!_target) {
        // A search that finds nothing leaves the target empty, so it is made again on the next
        // update.
        SetTarget(FindTargetConstruction());
    }
}

std::shared_ptr<GameConstruction> LookingForRaftCondition::FindTargetConstruction() const {
    const auto candidates = _gameRaft->GetConstructions([this](const GameConstruction& floor) {
        return floor.IsBase() && FindFreeNeighbor(floor) && !IsForbidden(floor);
    });
    if (candidates.empty()) {
        return nullptr;
    }
    // The first damaged floor in the list goes before all sound ones; only when none is damaged
    // does chance decide.
    const auto damaged = std::ranges::find_if(candidates, &GameConstruction::IsDamaged);
    return damaged != candidates.end()
               ? *damaged
               : candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

bool LookingForRaftCondition::IsForbidden(const GameConstruction& floor) const {
    // One construction that cannot be removed protects its whole cell, so everything at the
    // floor's position is looked at, the floor included.
    return std::ranges::any_of(_gameRaft->GetConstructions(), [&floor](const auto& other) {
        return other->GetPosition() == floor.GetPosition() && !other->IsRemovable();
    });
}

std::optional<Vector2i> LookingForRaftCondition::FindFreeNeighbor(const GameConstruction& floor) const {
    // Sides are tried in this fixed order and the first open one wins; a diagonal gap does not
    // count.
    for (const Vector2i offset : {Vector2i{-1, 0}, Vector2i{1, 0}, Vector2i{0, 1}, Vector2i{0, -1}}) {
        const Vector2i neighbor = floor.GetPosition() + offset;
        // Open means a cell that the board has and that carries no base, so a side beyond the
        // board's cells is not open.
        if (const BoardCell* cell = _gameRaft->GetBoard().GetBoardCell(neighbor, false);
            cell && !cell->HasBase()) {
            return neighbor;
        }
    }
    return std::nullopt;
}

} // namespace tide
