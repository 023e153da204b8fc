#include "game/core/events/CollisionEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/player/picking/DefaultHandlers.h"
#include "game/player/picking/PointerHandlers.h"
#include "game/raft/constructions/GameConstructionBeh.h"

#include <algorithm>

namespace tide {

void ConstructionPickerHandler::Handle(SceneNode& picked) {
    auto* construction = picked.GetComponentInParent<GameConstructionBeh>();
    if (construction &&
        std::ranges::count(constructionTypes, construction->GetGameConstruction()->GetModel()->type) > 0) {
        GlobalEvents::General().SceneNodeWasPicked.Invoke(construction);
    }
}

void PlayerConstructionCollisionHandler::Handle(const Value& argument) {
    const auto contact = argument.AsShared<CollisionEventArgs>();
    const auto* construction =
        contact && contact->other ? contact->other->GetComponent<GameConstructionBeh>() : nullptr;
    if (construction && construction->GetGameConstruction()->GetModel()->canPlaceInInventory) {
        GlobalEvents::Collisions().IntersectionDetected.Invoke(contact);
    }
}

} // namespace tide
