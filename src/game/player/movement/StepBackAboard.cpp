#include "game/player/movement/StepBackAboard.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/movement/MovementInput.h"
#include "game/raft/GameRaft.h"

namespace tide {

namespace {

constexpr float STEP_BACK_SPEED = 1.5f; ///< Units a second.

} // namespace

Vec3 StepBackAboard::GetValue() const {
    if (_monitor->IsOnIsland() || !_controller->IsGrounded() || _movementInput->GetDirection() != Vec3()) {
        return {};
    }
    // Straight across the rim, so that he stays by what he stopped beside; on toward the floor's middle once
    // he stands over it and still counts as afloat.
    constexpr float OVER_THE_FLOOR = 0.01f;
    const Vec3 position = _controller->GetNode().GetPosition();
    Vec3 deck = _gameRaft->FindNearestPointAboard(position).value_or(position);
    if (Length(Flattened(deck - position)) < OVER_THE_FLOOR) {
        deck = _gameRaft->GetClosestAnyCellOnRaft(position).value_or(position);
    }
    return Normalized(Flattened(deck - position)) * STEP_BACK_SPEED;
}

void StepBackAboard::Construct(Container& container) {
    _movementBehaviour = container.Resolve<MovementBehaviour>();
    _movementInput = container.Resolve<MovementInput>();
    _controller = container.Resolve<CharacterController>();
    _monitor = container.Resolve<PlayerInteractionMonitor>();
    _gameRaft = container.Resolve<GameRaft>();
}

void StepBackAboard::OnEnable() {
    _movementBehaviour->AddModifier(*this);
}

void StepBackAboard::OnDisable() {
    _movementBehaviour->RemoveModifier(*this);
}

} // namespace tide
