/*
 * Chooses between two notes whenever it is enabled, by asking the islands controller whether an
 * island has been visited; exactly one is active afterwards.
 */
#include "game/ui/windows/islands/NoIslandsNote.h"

#include "engine/inject/Container.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

void NoIslandsNote::Construct(Container& container) {
    _islands = container.Resolve<IslandsController>();
}

void NoIslandsNote::OnEnable() {
    const bool offersHaveBegun = _islands->IsAnyIslandWasVisited();
    beforeFirstLanding->SetActive(!offersHaveBegun);
    betweenOffers->SetActive(offersHaveBegun);
}

} // namespace tide
