#pragma once

#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"

namespace tide {

/// Loot that lies on the ground, and is rolled when it is picked up.
class DroppedLootObject final : public InteractableSceneObject,
                                public IResourcesLootSceneObject,
                                public IHaveLootConfig {
public:
    Ref<assets::ResourcesLootConfig> lootConfig;
    bool autoCollect = false; ///< Walking into it picks it up.

    void SetLoot(assets::ResourcesLootConfig* config);
    /// True when it was taken. It stays where it lies while the pockets have no room for all of it.
    bool AutoCollectAllItems();
    /// Takes it out of the world.
    void LootWasUsed();

    [[nodiscard]] InventoryError CanInteract() const override;
    InventoryError Interact() override;
    void SetCanInteract(bool canInteract) override;
    [[nodiscard]] std::string GetLootConfigId() const override;
    void OverrideLoot(assets::ResourcesLootConfig* newLoot) override;
};

} // namespace tide
