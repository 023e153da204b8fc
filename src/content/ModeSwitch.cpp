/*
 * Builds a node with an On and an Off child state, and a listener that drives its state machine by
 * game mode.
 */
#include "content/ModeSwitch.h"

#include "game/core/GameModeChangeListenerBeh.h"
#include "game/core/toolkit/states/StateMachine.h"

namespace tide {

State& AddModeState(SceneNode& parent, std::string name, GameMode modes) {
    SceneNode& node = parent.AddChild(std::move(name));
    auto& on = node.AddChild("On").SetActive(false).AddComponent<State>();
    auto& off = node.AddChild("Off").SetActive(false).AddComponent<State>();

    auto& machine = node.AddComponent<StateMachineBeh>();
    // The start is chosen as if the mode were MainGamePlay; later changes come through the
    // listener.
    machine.startingState = SharesBit(modes, GameMode::MainGamePlay) ? on : off;
    auto& listener = node.AddComponent<GameModeChangeListenerBeh>();
    listener.fsm = machine;
    // The `off` entry can cover bits of `modes` too, so `on` is listed first.
    listener.states = {{modes, on}, {GameMode::MainGamePlay | BUILDING_MODES, off}};
    return on;
}

} // namespace tide
