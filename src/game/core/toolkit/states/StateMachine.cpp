/*
 * Moves a machine between states, on the word of the current state's own transitions or of a
 * global list; both end in `ChangeState`.
 */
#include "game/core/toolkit/states/StateMachine.h"

namespace tide {

void StateMachine::ChangeState(IState* state) {
    if (state == _currentState) {
        return;
    }
    if (_currentState) {
        _currentState->Exit();
    }
    // Both pointers change before `Enter` is called, so code that it runs already finds the new
    // state current.
    _prevState = std::exchange(_currentState, state);
    if (_currentState) {
        _currentState->Enter();
    }
}

void StateMachine::Tick() {
    IState* next = _currentState ? _currentState->ProcessTransitions() : nullptr;
    if (next && next == _currentState) {
        // After a change from A to B, a B that returns itself leads to A, and B becomes the
        // previous state.
        next = _prevState;
    }
    if (next) {
        ChangeState(next);
    }
}

StateMachine& StateMachineBeh::GetStateMachine() {
    // Marked first, because the components of the starting state may ask for the machine as they wake.
    if (!std::exchange(_hasBegun, true)) {
        _stateMachine.ChangeState(startingState.Get());
    }
    return _stateMachine;
}

void GlobalStateBeh::OnUpdate() {
    const StateTransition* open = StateTransition::FindFirstOpen(transitions);
    // Unlike in `Tick`, a transition without a next state does not lead back here.
    if (open && open->nextState) {
        fsm->ChangeState(open->nextState.Get());
    }
}

} // namespace tide
