#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class State;

/// What a `StateMachine` can be in.
class IState {
public:
    virtual ~IState() = default;

    /// The state to change to; this very state to go back to the previous one; null to stay.
    virtual IState* ProcessTransitions() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

/// One test that guards a transition.
class StateTransitionCondition : public Component {
public:
    [[nodiscard]] virtual bool IsMet() { return _isMet; }

protected:
    bool _isMet = false;
};

/// A way out of a state. Without a next state it leads back to where the machine came from.
struct StateTransition {
    Ref<State> nextState;
    std::vector<Ref<StateTransitionCondition>> conditions{};

    /// Asks the conditions in order and stops at the first that is not met.
    [[nodiscard]] bool ShouldTransition() const;

    /// The first of the list that should be taken, if any. Those after it are not asked.
    static const StateTransition* FindFirstOpen(const std::vector<StateTransition>& transitions);
};

/// A state on a node of its own, which is active only while the state is current; so the conditions and
/// behaviours on it run only then. Author the node inactive: nothing switches off a state that was never
/// entered.
class State : public Component, public IState {
public:
    std::vector<StateTransition> transitions;
    Event<> enterEvent;
    Event<> exitEvent;

    IState* ProcessTransitions() override;
    void Enter() override;
    void Exit() override;
};

} // namespace tide
