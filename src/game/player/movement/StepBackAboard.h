#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/movement/Movement.h"

namespace tide {

class GameRaft;
class MovementBehaviour;
class MovementInput;
class PlayerInteractionMonitor;

/// While enabled, draws a hero who has stopped on the very rim of the raft back onto the deck, straight
/// across the rim. There he counts as in the water, and would swim in the air.
class StepBackAboard final : public Component, public IMovementModifier {
public:
    [[nodiscard]] Vec3 GetValue() const override;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<MovementBehaviour> _movementBehaviour;
    Ref<MovementInput> _movementInput;
    Ref<CharacterController> _controller;
    Ref<PlayerInteractionMonitor> _monitor;
    Ref<GameRaft> _gameRaft;
};

} // namespace tide
