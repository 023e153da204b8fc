#pragma once

#include "game/core/GameMode.h"

#include <string>

namespace tide {

class SceneNode;
class State;

/// Adds a state machine that follows the game mode, and returns the state for `modes`. That state's node, and
/// whatever is put on it, is active in those modes only.
State& AddModeState(SceneNode& parent, std::string name, GameMode modes);

} // namespace tide
