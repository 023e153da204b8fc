#include "game/raft/rendering/FloorRim.h"

#include "game/core/InjectHelper.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"

namespace tide {

void FloorRim::OnLateUpdate() {
    const bool isShown = !IsSurrounded();
    if (std::exchange(_isShown, isShown) == isShown) {
        return;
    }
    for (const Ref<Component>& part : parts) {
        part->SetEnabled(isShown);
    }
}

bool FloorRim::IsSurrounded() const {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(GetNode().GetPosition());
    return raft && raft->GetBoard().HasAllBaseAroundCell(cell, false);
}

} // namespace tide
