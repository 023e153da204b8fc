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
    /// `InventoryIsFull` for any blow while the loot that the blows bring up has no room, and the feed names
    /// what would find none.
    InventoryError RefuseBeforeUse() override;
    /// Whether the loot that the blows bring up next would all find room now; it says nothing to the player.
    [[nodiscard]] bool HasRoomForItsYield();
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

    using Roll = std::vector<std::shared_ptr<records::ItemInSlot>>;

    InventoryError Hit();
    [[nodiscard]] bool IsNextHitYielding() const { return _metaData.hitsForTheNextLoot <= 1; }
    /// What the next loot brings up, rolled once and kept until it is given, so that a blow refused for want
    /// of room and the blow struck later give the same.
    const Roll& GetNextYield(const models::ItemsLoot& loot);
    /// One loot given: the hits start again, and the last one leaves the object collected.
    void Spend();

    MetaData _metaData;
    Roll _nextYield;
};

} // namespace tide
