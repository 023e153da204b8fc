/*
 * Switches the game mode between dragging constructions and moving the view. A picked node that
 * may be dragged starts the drag mode; a lifted pointer, an acceptance or a cancellation goes back
 * to moving the view. The handlers are attached in OnEnable and detached in OnDisable, and both
 * check that the component is still active before they touch the mode.
 */
#include "game/raft/building/ConstructionModeListener.h"

#include "engine/inject/Container.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/PointerMessages.h"
#include "game/raft/constructions/GameConstructionBeh.h"

namespace tide {

namespace {

bool CanDrag(const Value& picked) {
    const GameConstructionBeh* beh = GameConstructionBeh::Of(picked.As<SceneNode>());
    // A node without the component also passes. A construction passes only if it is active and can
    // be moved, so picking a fixed one leaves the mode unchanged.
    return !beh || (beh->IsActive() && beh->CanBeMoved());
}

} // namespace

void ConstructionModeListener::Construct(Container& container) {
    _currentGameMode = container.Resolve<CurrentGameMode>();
}

void ConstructionModeListener::OnEnable() {
    GlobalEvents::General().SceneNodeWasPicked.Add({this, &ConstructionModeListener::OnPicked});
    _tokens = {
        MessageHub::Subscribe<PointerUp>({this, &ConstructionModeListener::LetViewMove}),
        MessageHub::Subscribe<ConstructionWasAccepted>({this, &ConstructionModeListener::LetViewMove}),
        MessageHub::Subscribe<ConstructionWasCancelled>({this, &ConstructionModeListener::LetViewMove}),
    };
}

void ConstructionModeListener::OnDisable() {
    GlobalEvents::General().SceneNodeWasPicked.Remove({this, &ConstructionModeListener::OnPicked});
    MessageHub::Unsubscribe(_tokens);
}

void ConstructionModeListener::OnPicked(const Value& picked) {
    if (IsActiveAndEnabled() && CanDrag(picked)) {
        _currentGameMode->SetGameMode(GameMode::ConstructionsDrag);
    }
}

void ConstructionModeListener::LetViewMove() {
    // An earlier receiver of the same message may have ended the building.
    if (IsActiveAndEnabled()) {
        _currentGameMode->SetGameMode(GameMode::ConstructionsWorldMove);
    }
}

} // namespace tide
