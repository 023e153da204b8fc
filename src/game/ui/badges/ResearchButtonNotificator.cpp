/*
 * Works out the research badge on enabling, and again when a blueprint is acquired, a research is
 * claimed or a construction object is placed. The subscriptions need `ResearchFacade`, so they
 * wait until the component is both injected and enabled, and they end on disabling.
 */
#include "game/ui/badges/ResearchButtonNotificator.h"

#include "engine/inject/Container.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/raft/production/ResearchFacade.h"

namespace tide {

void ResearchButtonNotificator::Construct(Container& container) {
    _research = &container.Resolve<ResearchFacade>();
    // Makes up for an `OnEnable` that returned early because the facade was not there yet.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ResearchButtonNotificator::OnEnable() {
    // A pooled construction's node is enabled before it is injected.
    if (!_research) {
        return;
    }
    const auto update = &ResearchButtonNotificator::UpdateNotificator;
    GlobalEvents::Inventory().BlueprintAcquired.Add({this, update});
    _tokens.push_back(MessageHub::Subscribe<ResearchClaimed>({this, update}));
    _tokens.push_back(MessageHub::Subscribe<ConstructionObjectPlaced>({this, update}));
    // A started research rules the badge out by itself, so it is hidden without asking the facade.
    _tokens.push_back(MessageHub::Subscribe<ResearchStarted>({this, [this] { Show(false); }}));
    UpdateNotificator();
}

void ResearchButtonNotificator::OnDisable() {
    GlobalEvents::Inventory().BlueprintAcquired.Remove({this, &ResearchButtonNotificator::UpdateNotificator});
    MessageHub::Unsubscribe(_tokens);
}

bool ResearchButtonNotificator::ShouldNotify() const {
    return _research->HaveAvailableResearches() && !_research->IsAnyResearchInProgress();
}

} // namespace tide
