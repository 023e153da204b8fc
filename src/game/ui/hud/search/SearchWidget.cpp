/*
 * Chooses which of its child states to show for the searchable object on offer. A ready event sets
 * the target and ChangeState enters the state whose name fits it; from then on the target's
 * onStateChanged makes the choice again. Withdrawing the offer or unloading a scene drops both the
 * target and the current state.
 */
#include "game/ui/hud/search/SearchWidget.h"

#include "engine/scene/Scenes.h"
#include "game/core/events/HeroEvents.h"
#include "game/world/objects/SceneObjectRoles.h"

namespace tide {

void SearchWidget::OnCreate() {
    GlobalEvents::Hero().PlayerDied.Add({this, &SearchWidget::OnPlayerDied});
    GlobalEvents::Hero().ReadyToBreakIn.Add({this, &SearchWidget::OnReadyToBreakIn});
    Scenes::OnUnloaded().Add({this, &SearchWidget::Withdraw});

    // Each state is switched on once, so that it is created and listens from now on.
    for (auto* state : GetNode().GetComponentsInChildren<ISearchWidgetState>(Search::IncludeInactive)) {
        _states.emplace_back(state);
        dynamic_cast<Component&>(*state).GetNode().SetActive(true);
    }
}

void SearchWidget::OnStart() {
    for (const Ref<ISearchWidgetState>& state : _states) {
        // Hides all the states that OnCreate switched on, until a target is offered.
        state->OnExit();
    }
}

void SearchWidget::OnReadyToBreakIn(Ref<ISearchableSceneObject> target, bool isReady) {
    if (!isReady) {
        Withdraw();
    } else if (target) {
        Follow(target);
        ChangeState();
    }
}

void SearchWidget::OnPlayerDied(bool justNow) {
    if (justNow) {
        // Only hides the state. The target is still followed, so a change in it can bring the
        // widget back.
        ExitCurrentState();
    }
}

void SearchWidget::Follow(Ref<ISearchableSceneObject> target) {
    // Leaves the old target first, so that at most one object calls ChangeState. A null target
    // just ends the following.
    if (_target) {
        _target->onStateChanged.Remove({this, &SearchWidget::ChangeState});
    }
    _target = target;
    if (_target) {
        _target->onStateChanged.Add({this, &SearchWidget::ChangeState});
    }
}

void SearchWidget::Withdraw() {
    Follow(nullptr);
    ExitCurrentState();
    _currentState = nullptr;
}

void SearchWidget::ChangeState() {
    // A listener ahead of this one may have withdrawn the offer during the same change.
    if (!_target) {
        return;
    }
    ExitCurrentState();
    const auto name = _target->IsSearched() ? SceneObjectState::Opened : SceneObjectState::Normal;
    for (const Ref<ISearchWidgetState>& state : _states) {
        if (state->GetName() == name) {
            _currentState = state;
            state->OnEnter(*_target);
        }
    }
}

void SearchWidget::ExitCurrentState() const {
    if (_currentState) {
        // The current state is not cleared here, so a state's OnExit must bear being called more
        // than once in a row.
        _currentState->OnExit();
    }
}

} // namespace tide
