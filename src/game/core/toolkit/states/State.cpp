/*
 * Picks the first open transition of a state, and switches the state's node on and off as it is
 * entered and left.
 */
#include "game/core/toolkit/states/State.h"

#include <algorithm>

namespace tide {

bool StateTransition::ShouldTransition() const {
    // With no conditions this is true, so such a transition is open at once. Asking can use up a
    // latched condition, as in `OneShotCondition`, so the order of the conditions matters.
    return std::ranges::all_of(conditions, [](const auto& condition) { return condition->IsMet(); });
}

const StateTransition* StateTransition::FindFirstOpen(const std::vector<StateTransition>& transitions) {
    const auto open = std::ranges::find_if(transitions, &StateTransition::ShouldTransition);
    return open == transitions.end() ? nullptr : &*open;
}

IState* State::ProcessTransitions() {
    const StateTransition* open = StateTransition::FindFirstOpen(transitions);
    if (!open) {
        return nullptr;
    }
    return open->nextState ? open->nextState.Get() : this;
}

void State::Enter() {
    // The node goes on before the event and, in `Exit`, off after it, so listeners find it active
    // both times.
    GetNode().SetActive(true);
    enterEvent.Invoke();
}

void State::Exit() {
    exitEvent.Invoke();
    GetNode().SetActive(false);
}

} // namespace tide
