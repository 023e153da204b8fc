#pragma once

#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"

namespace tide {

/// Keeps what the hero lost at death until he comes back for it. There is never more than one.
class DeathBagBeh final : public InteractableSceneObject, public IResourcesLootSceneObject {
public:
    /// The bag that lies in the world and can still be taken, or null.
    [[nodiscard]] static DeathBagBeh* FindCurrent();

    void SetInventory(records::Inventory& inventory);
    [[nodiscard]] const std::shared_ptr<records::Inventory>& GetInventory() const { return _inventory; }
    void RemoveBag(bool closeWindow);
    /// False, with a warning, when something stays behind.
    bool AutoCollectAllItems();

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] bool IsInImportantState() const override { return true; }
    [[nodiscard]] InventoryError CanInteract() const override;
    InventoryError Interact() override;
    void OverrideLoot(assets::ResourcesLootConfig*) override {}

private:
    void OnCreate() override;
    void OnInventoryChanged();
    void DressHero();
    void PickUpAll();

    std::shared_ptr<records::Inventory> _inventory;
    bool _isActive = false;
};

} // namespace tide
