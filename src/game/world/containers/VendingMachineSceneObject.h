#pragma once

#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"

#include <vector>

namespace tide {

class MailBoxController;
namespace assets {
class VendingConfig;
}

/// Sells the reward of each of its slots once, until the island resets. The goods go to the mail box.
class VendingMachineSceneObject final : public InteractableSceneObject, public IResourcesLootSceneObject {
public:
    Link<assets::VendingConfig> vendingConfig{this, "vendingConfig"};
    std::string spriteName;

    /// Null when the design data lacks it.
    [[nodiscard]] const models::VendingMachine* GetConfig() const;
    /// Also true for a slot that the machine does not have.
    [[nodiscard]] bool WasItemSold(int index) const;
    bool BuySlot(const models::VendingSlot* slot);

    void Load() override;
    void Save() override;
    InventoryError Interact() override;
    void OverrideLoot(assets::ResourcesLootConfig*) override {}

private:
    void Construct(Container& container) override;
    void OpenWindow();

    Ref<MailBoxController> _mailBoxController;
    std::vector<bool> _soldItems;
};

} // namespace tide
