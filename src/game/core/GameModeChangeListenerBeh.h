#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameMode.h"

namespace tide {

class State;
class StateMachineBeh;

/// The state that stands for any of the modes in a mask.
struct GameModeState {
    GameMode mode = GameMode::None;
    Ref<State> state{};
};

/// While enabled, switches a state machine to the first state listed for each new game mode.
class GameModeChangeListenerBeh final : public Component {
public:
    std::vector<GameModeState> states;
    Link<StateMachineBeh> fsm{this, "fsm"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameModeChanged(GameMode mode);
};

} // namespace tide
