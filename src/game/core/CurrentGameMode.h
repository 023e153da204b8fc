#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameMode.h"

namespace tide {

/// Holds the game's mode for the run, and raises `GameModeChanged` when it really changes.
class CurrentGameMode final : public Component {
public:
    [[nodiscard]] GameMode GetGameMode() const { return _gameMode; }
    void SetGameMode(GameMode mode);

private:
    GameMode _gameMode = GameMode::MainGamePlay;
};

} // namespace tide
