#include "game/raft/rendering/FloorRim.h"

#include "engine/inject/Container.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"

namespace tide {

void FloorRim::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
}

void FloorRim::OnLateUpdate() {
    ShowOpenSides();
    const bool isShown = !IsSurrounded();
    if (std::exchange(_isShown, isShown) == isShown) {
        return;
    }
    lid->SetEnabled(!isShown);
    for (const Ref<Component>& part : parts) {
        part->SetEnabled(isShown);
    }
}

void FloorRim::ShowOpenSides() {
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(GetNode().GetPosition());
    for (const Ref<Component>& side : sides) {
        const Vec3 outward = side->GetNode().GetForward();
        const BoardCell* next = _gameRaft->GetBoard().GetBoardCell(
            cell + Vector2i(RoundToInt(outward.x), RoundToInt(outward.z)), false);
        const bool isOpen = !next || !next->HasBase();
        if (side->IsEnabled() != isOpen) {
            side->SetEnabled(isOpen);
        }
    }
}

bool FloorRim::IsSurrounded() const {
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(GetNode().GetPosition());
    Board& board = _gameRaft->GetBoard();
    // A see-through preview may hover over a hole.
    const BoardCell* own = board.GetBoardCell(cell, false);
    return own && own->HasBase() && board.HasAllBaseAroundCell(cell, false);
}

} // namespace tide
