/*
 * After each frame's updates, compares the board cells round a floor with what is shown and
 * switches components when the answer changes. Single sides are settled first, then the lid and
 * the other parts swap as one group. Both tests start from the node's world position turned into a
 * board cell.
 */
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
    // While the answer stays the same nothing is touched, so a floor that starts at the edge keeps
    // the states it was loaded with.
    if (std::exchange(_isShown, isShown) == isShown) {
        return;
    }
    lid->SetEnabled(!isShown);
    for (const Ref<Component>& part : parts) {
        part->SetEnabled(isShown);
    }
}

void FloorRim::ShowOpenSides() {
    // The empty optional differs from any version, so the first pass always finds the cells.
    if (const std::uint32_t poseVersion = GetNode().GetPoseVersion(); poseVersion != _poseVersion) {
        _poseVersion = poseVersion;
        FindSideCells();
    }
    Board& board = _gameRaft->GetBoard();
    for (std::size_t at = 0; at < sides.size(); ++at) {
        const BoardCell* next = board.GetBoardCell(_beyond[at].cell, false);
        const bool isOpen = !next || !next->HasBase();
        if (std::exchange(_beyond[at].isOpen, isOpen) != isOpen) {
            sides[at]->SetEnabled(isOpen);
        }
    }
}

void FloorRim::FindSideCells() {
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(GetNode().GetPosition());
    _beyond.clear();
    for (const Ref<Component>& side : sides) {
        const Vec3 outward = side->GetNode().GetForward();
        // Rounding drops small rotation errors: a forward of (0.999, 0, 0.02) gives the step (1,
        // 0).
        _beyond.push_back({cell + Vector2i(RoundToInt(outward.x), RoundToInt(outward.z)), side->IsEnabled()});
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
