/*
 * Rolls a list of ingredients at load and gives them one purpose: to bring the object to
 * `Collected`. Two paths end in `ActivateCollector`: `InsertItems` pays with the rolled
 * ingredients, `CollectItemsWithAd` with a watched advertisement.
 */
#include "game/world/containers/CollectorSceneObject.h"

#include "game/core/events/UiEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/ads/RewardedAdsManager.h"

namespace tide {

void CollectorSceneObject::Load() {
    CollisionChecker::Load();
    // Without a config or without loot in it the list stays empty, and nothing is asked for.
    const models::ItemsLoot* demands = requiredItems ? requiredItems->GetLoot() : nullptr;
    _ingredients = demands ? ItemsLootExtension::GenerateIngredients(*demands) : decltype(_ingredients){};
}

InventoryError CollectorSceneObject::CanInteract() const {
    // A multi-use collector stays usable after it has become `Collected`.
    const bool isUsable = multiUse || GetState() == SceneObjectState::Normal;
    return isUsable ? InventoryError::None : InventoryError::AlreadyUsed;
}

InventoryError CollectorSceneObject::Interact() {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Collector, this);
    return CollisionChecker::Interact();
}

bool CollectorSceneObject::InsertItems() {
    // The state is checked first, so that a used collector does not take the items again.
    if (CanInteract() != InventoryError::None || !_inventoryController->TryToTakeResources(_ingredients)) {
        return false;
    }
    MessageHub::Publish<CollectorActivatedByIngredients>(this, _ingredients);
    ActivateCollector();
    return true;
}

void CollectorSceneObject::CollectItemsWithAd(const Callback<>& callback) {
    const auto reward = [this, callback] {
        ActivateCollector();
        callback();
    };
    RewardedAdsManager::ShowRewardedAd({this, reward});
}

} // namespace tide
