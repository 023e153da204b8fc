/*
 * Lets a contact through only when its other node carries a construction whose model can go into
 * the inventory; an argument without a contact, or a contact without a node, ends here silently.
 */
#include "game/core/events/CollisionEvents.h"
#include "game/player/picking/DefaultHandlers.h"
#include "game/raft/constructions/GameConstructionBeh.h"

namespace tide {

void PlayerConstructionCollisionHandler::Handle(const Value& argument) {
    const auto contact = argument.AsShared<CollisionEventArgs>();
    const auto* construction =
        contact && contact->other ? contact->other->GetComponent<GameConstructionBeh>() : nullptr;
    if (construction && construction->GetGameConstruction()->GetModel()->canPlaceInInventory) {
        GlobalEvents::Collisions().IntersectionDetected.Invoke(contact);
    }
}

} // namespace tide
