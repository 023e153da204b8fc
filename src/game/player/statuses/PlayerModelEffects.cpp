/*
 * Switches nodes of the hero's model on and off as statuses leave or reach zero. Construct sets
 * the starting state from the controller, and the event keeps it current between creation and
 * destruction.
 */
#include "game/player/statuses/PlayerModelEffects.h"

#include "engine/inject/Container.h"
#include "game/core/events/HeroEvents.h"
#include "game/player/statuses/StatusController.h"

namespace tide {

void PlayerModelEffects::Construct(Container& container) {
    const auto& controller = container.Resolve<StatusController>();
    for (const VisualStatus& status : statuses) {
        // An old value of 0 gets past the early return below, so even a status already above 0 is
        // applied.
        OnStatusWasChanged(status.statType, 0, controller.GetStatusValue(status.statType));
    }
}

void PlayerModelEffects::OnCreate() {
    GlobalEvents::Hero().StatusWasChanged.Add({this, &PlayerModelEffects::OnStatusWasChanged});
}

void PlayerModelEffects::OnDestroy() {
    GlobalEvents::Hero().StatusWasChanged.Remove({this, &PlayerModelEffects::OnStatusWasChanged});
}

void PlayerModelEffects::OnStatusWasChanged(HeroStatType type, int oldValue, int newValue) {
    // A change from 3 to 2 cannot alter what is shown and is skipped; 0 to 3 shows the node and 3
    // to 0 hides it.
    if (oldValue != 0 && newValue != 0) {
        return;
    }
    for (const VisualStatus& status : statuses) {
        if (status.statType == type) {
            status.node->SetActive(newValue > 0);
        }
    }
}

} // namespace tide
