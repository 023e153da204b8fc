#pragma once

#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"

namespace tide {

class GameProfile;

/// A scene object that holds an inventory, which it saves at every change.
class InventoryObject : public InteractableSceneObject,
                        public IResourcesLootSceneObject,
                        public IStorageObject {
public:
    static constexpr int MAX_SIZE = 20; ///< Slots.

    /// Null until the object is loaded.
    [[nodiscard]] const std::shared_ptr<records::Inventory>& GetInventory() const { return _inventory; }
    void SetInventory(std::shared_ptr<records::Inventory> inventory);
    [[nodiscard]] bool HasItems() const;
    /// Hands the hero whatever fits. False, with a warning, when something stays behind.
    bool AutoCollectAllItems();

    void Save() override;
    void OverrideLoot(assets::ResourcesLootConfig*) override {}
    [[nodiscard]] bool IsInImportantState() const override;
    [[nodiscard]] ItemType GetInteractionItemType() const override { return ItemType::QuickHands; }
    [[nodiscard]] std::string GetSystemName() const override { return systemName; }

protected:
    std::shared_ptr<records::Inventory> _inventory;

private:
    void OnInventoryChanged();
};

/// Loot that must be searched before it can be taken: a chest, a crate, a body.
class ChestSceneObject final : public InventoryObject, public IHaveLootConfig, public ISearchableSceneObject {
public:
    Ref<assets::ResourcesLootConfig> lootConfig;
    Ref<BreakInConfig> breakInConfig;
    bool autoOpen = false;    ///< Every change of state is followed by an interaction.
    bool autoCollect = false; ///< An interaction takes everything, in place of opening the window.
    bool canDoubleForAd = false;

    /// Whether the offer stands now.
    [[nodiscard]] bool CanDoubleForAd() const;
    /// Calls back once the advertisement has been watched and the loot doubled.
    void CollectItemsWithAd(const Callback<>& callback);
    /// Becomes a second face of that chest: its settings, its record and its very inventory.
    void StandInFor(const ChestSceneObject& original);
    /// False when it turns out to be empty.
    bool OpenChest();
    /// As `SetState`, but the chest never opens by itself.
    void ChestSetState(SceneObjectState newState) { ChangeState(newState, true, false); }

    void Load() override;
    void SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting = false) override;
    [[nodiscard]] InventoryError CanInteract() const override;
    InventoryError Interact() override;
    [[nodiscard]] bool IsActive() const override;
    void HandleSearch() override;
    [[nodiscard]] const BreakInConfig& GetBreakInConfig() const override;
    [[nodiscard]] std::string GetLootConfigId() const override;
    void OverrideLoot(assets::ResourcesLootConfig* newLoot) override;

private:
    void Construct(Container& container) override;
    /// False for a chest that is merely collected again, which must not earn its rewards twice.
    bool ChangeState(SceneObjectState newState, bool animated, bool isStartSceneSetting);
    /// Saves the contents of an open chest that were never saved, so that no later load rolls them again:
    /// an untouched chest would otherwise show new loot at every scene start.
    void KeepOnceOpened();
    [[nodiscard]] std::shared_ptr<records::Inventory> GenerateLoot() const;
    [[nodiscard]] bool CanAddItem(const models::ItemModel* item) const;
    static void AddGrowing(records::Inventory& inventory, const models::ItemModel* item, int count);
    void DoubleInventory();
    void OpenWindow();

    Ref<GameProfile> _profile;
};

} // namespace tide
