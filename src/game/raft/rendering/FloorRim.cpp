#include "game/raft/rendering/FloorRim.h"

#include "engine/inject/Container.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"

namespace tide {

void FloorRim::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
}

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
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(GetNode().GetPosition());
    return _gameRaft->GetBoard().HasAllBaseAroundCell(cell, false);
}

} // namespace tide
