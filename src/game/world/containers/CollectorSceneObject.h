#pragma once

#include "game/data/models/items/Ingredient.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"

#include <vector>

namespace tide {

/// Asks for items, and becomes `Collected` when it gets them; watchers make something of that.
class CollectorSceneObject final : public InteractableSceneObject {
public:
    Ref<assets::ResourcesLootConfig> requiredItems;
    std::string spriteName;
    std::string hint; ///< A localisation key.
    bool canActivateForAd = false;

    /// Rolled anew at every scene start.
    [[nodiscard]] const std::vector<models::Ingredient>& GetIngredients() const { return _ingredients; }
    [[nodiscard]] bool CanBeActivatedForAd() const { return canActivateForAd; }
    /// Takes all that it asks for, or nothing.
    bool InsertItems();
    /// Calls back once the advertisement has been watched and the collector activated.
    void CollectItemsWithAd(const Callback<>& callback);
    void ActivateCollector() { SetState(SceneObjectState::Collected, true); }

    void Load() override;
    [[nodiscard]] InventoryError CanInteract() const override;
    InventoryError Interact() override;

private:
    std::vector<models::Ingredient> _ingredients;
};

} // namespace tide
