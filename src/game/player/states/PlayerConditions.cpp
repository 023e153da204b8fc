/*
 * Answers questions about the hero from the interaction monitor; the base class compares the
 * answer with shouldBe. Construct must run first, because that comparison dereferences the
 * monitor.
 */
#include "game/player/states/PlayerConditions.h"

#include "engine/inject/Container.h"

namespace tide {

void InteractionCondition::Construct(Container& container) {
    _monitor = container.Resolve<PlayerInteractionMonitor>();
}

bool AttackCondition::Ask(const PlayerInteractionMonitor& monitor) const {
    // Near loot or objects block an attack only without aggro.
    const bool isDistracted = monitor.IsInteractionObjectNear() || monitor.IsLootNear();
    return monitor.CanAttack() && (monitor.HasAggro() || !isDistracted);
}

bool CanInteractCondition::Ask(const PlayerInteractionMonitor& monitor) const {
    return monitor.CanInteract() && monitor.IsInteractionObjectNear();
}

bool ObjectOnRaftCondition::Ask(const PlayerInteractionMonitor& monitor) const {
    // Looks only at water, not at the raft.
    return !monitor.IsPlayerInWater();
}

} // namespace tide
