#pragma once

#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"

namespace tide {

/// A tree, a rock or a digging spot: it yields loot every few hits of the right tool until it is spent.
class ResourcesSceneObject final : public InteractableSceneObject,
                                   public IObjectWithHP,
                                   public IResourcesLootSceneObject,
                                   public IHaveLootConfig {
public:
    Ref<assets::ResourcesLootConfig> lootConfig;
    int itemDamage = 1; ///< Wear of the tool for each hit.
    ItemType itemTypeRequired = ItemType::FellingAxe;

    [[nodiscard]] bool CanCollect() const { return GetState() == SceneObjectState::Normal; }

    void Load() override;
    void Save() override;
    [[nodiscard]] InventoryError CanInteract() const override;
    /// One hit.
    InventoryError Interact() override;
    [[nodiscard]] ItemType GetInteractionItemType() const override { return itemTypeRequired; }
    [[nodiscard]] int GetMaxHP() const override;
    [[nodiscard]] int GetCurrentHP() const override;
    [[nodiscard]] bool IsEnemy() const override { return false; }
    [[nodiscard]] std::string GetLootConfigId() const override;
    void OverrideLoot(assets::ResourcesLootConfig* newLoot) override;

private:
    struct MetaData {
        int collectionCount = 0; ///< Loots left.
        int hitsForTheNextLoot = 0;
    };

    InventoryError Hit();
    /// One loot given: the hits start again, and the last one leaves the object collected.
    void Spend();

    MetaData _metaData;
};

} // namespace tide
