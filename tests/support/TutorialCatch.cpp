/*
 * Records each stack that the spawn event announces under its item's id, then searches the scene's
 * loot for the one carrying that stack. Landing runs the game's own take-by-hand handler on what
 * the search finds.
 */
#include "support/TutorialCatch.h"

#include "engine/scene/Scenes.h"
#include "game/core/events/RaftEvents.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/player/picking/PointerHandlers.h"
#include "game/sea/loot/FloatingLootBeh.h"

namespace tide {

TutorialCatch::TutorialCatch() {
    GlobalEvents::Raft().ForceSpawnLoot.Add(
        {this, [this](std::shared_ptr<records::ItemInSlot> stack, Vec3, const std::string&) {
             // A later stack of the same item replaces the earlier one.
             _spawned[stack->GetItem()->bexelId] = std::move(stack);
         }});
}

FloatingLootBeh* TutorialCatch::FindAfloat(const std::string& itemId) const {
    const auto spawned = _spawned.find(itemId);
    if (spawned == _spawned.end()) {
        return nullptr;
    }
    for (FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
        // Matches the recorded stack itself, so other loot of the same item is passed over.
        if (loot->IsActive() && loot->GetItemData() == spawned->second) {
            return loot;
        }
    }
    return nullptr;
}

bool TutorialCatch::Land(const std::string& itemId) const {
    FloatingLootBeh* loot = FindAfloat(itemId);
    if (loot) {
        FloatingLootTakeByHandHandler().Handle(loot->GetNode());
    }
    return loot != nullptr;
}

} // namespace tide
