#pragma once

#include "game/core/GameMode.h"
#include "game/core/messages/MessageToken.h"
#include "game/core/toolkit/states/OneShotCondition.h"
#include "game/core/utilities/Extensions.h"
#include "game/core/utilities/SimpleMath.h"

namespace tide {

class GUIManager;
class MovementBehaviour;

/// Met while a window is open; or, with `shouldBeOpen` off, while none is.
class AnyWndOpenedCondition final : public StateTransitionCondition {
public:
    explicit AnyWndOpenedCondition(bool expected = true) : shouldBeOpen(expected) {}

    bool shouldBeOpen;

    [[nodiscard]] bool IsMet() override;

private:
    void Construct(Container& container) override;

    Ref<GUIManager> _guiManager;
};

/// Compares the size of one component of a character's velocity with a value.
class VelocityTransitionCondition final : public StateTransitionCondition {
public:
    ValueComparision valueComparision = ValueComparision::NONE;
    VectorComponent vectorComponent = VectorComponent::X;
    float value = 0;

    [[nodiscard]] bool IsMet() override;

private:
    void Construct(Container& container) override;

    Ref<MovementBehaviour> _movementBehaviour;
};

/// Floating loot has been taken, at any time since this was created.
class FloatingLootTakenCondition final : public OneShotCondition {
private:
    void OnCreate() override;

    MessageToken _token;
};

/// The game has changed to a mode while this was enabled.
class PlayModeSelectedCondition final : public OneShotCondition {
public:
    GameMode targetMode = GameMode::MainGamePlay;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameModeChanged(GameMode mode) { _isMet = mode == targetMode; }
};

/// The hero has begun a strike while this was enabled.
class PlayerAttackCondition final : public OneShotCondition {
private:
    void OnEnable() override;
    void OnDisable() override { _token.Dispose(); }

    MessageToken _token;
};

} // namespace tide
