#pragma once

#include "game/core/toolkit/states/State.h"

namespace tide {

/// Is in one state at a time, and remembers the one before. The states must outlive it.
class StateMachine {
public:
    StateMachine() = default;
    explicit StateMachine(IState* startingState) { ChangeState(startingState); }

    [[nodiscard]] IState* GetCurrentState() const { return _currentState; }

    /// Changing to the current state does nothing.
    void ChangeState(IState* state);

    /// Takes at most one transition. One that leads back is ignored while there is no previous state.
    void Tick();

private:
    IState* _currentState = nullptr;
    IState* _prevState = nullptr;
};

/// Ticks a state machine every frame. The machine enters `startingState` when it is first used.
class StateMachineBeh : public Component {
public:
    Link<State> startingState{this, "startingState"};

    StateMachine& GetStateMachine();
    IState* GetCurrentState() { return GetStateMachine().GetCurrentState(); }
    void ChangeState(IState* state) { GetStateMachine().ChangeState(state); }
    void ResetState() { ChangeState(startingState.Get()); }

private:
    void OnUpdate() override { GetStateMachine().Tick(); }

    StateMachine _stateMachine;
    bool _hasBegun = false;
};

/// Transitions that hold in every state of a machine, such as the one to death.
class GlobalStateBeh : public Component {
public:
    std::vector<StateTransition> transitions;
    Link<StateMachineBeh> fsm{this, "fsm"};

private:
    void OnUpdate() override;
};

} // namespace tide
