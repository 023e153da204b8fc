#pragma once

#include "engine/base/Object.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class InventoryController;
class StatusController;

/// Turns equipment, heat, cold and blows into status values.
class StatusChanger final : public Object {
public:
    StatusChanger(StatusController& statusController, InventoryController& inventoryController,
                  const models::HeroConfig& heroConfig);

    // Each returns what is left of the value after the hero's protection. Heat and cold are levels, not
    // amounts.
    int ApplyHeat(int value);
    int ApplyCold(int value);
    int ApplyDamage(int value);

    /// Sets damage, armour and the two resistances from what the hero wears.
    void ApplyItemStats();

private:
    void OnInjectHelperInstantiated();
    void FollowEquipment();
    [[nodiscard]] int ModifyValueByItemStat(int value, HeroStatType statType) const;

    StatusController& _statusController;
    InventoryController& _inventoryController;
    const models::HeroConfig& _heroConfig;
    MessageToken _subscriptionToken;
};

} // namespace tide
