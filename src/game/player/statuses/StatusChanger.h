#pragma once

#include "engine/base/Object.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"

#include <optional>

namespace tide {

class InventoryController;
class StatusController;

/// Turns equipment, heat, cold and blows into status values.
class StatusChanger final : public Object {
public:
    StatusChanger(StatusController& statusController, InventoryController& inventoryController,
                  const models::HeroConfig& heroConfig);

    // Each returns what is left of the value after the hero's protection. Heat and cold are levels, not
    // amounts: the last level of each is kept, so that a change of clothes changes what the hero feels.
    int ApplyHeat(int value);
    int ApplyCold(int value);
    int ApplyDamage(int value);

    /// Sets damage, armour and the two resistances from what the hero wears, and the heat and cold that he
    /// feels through them.
    void ApplyItemStats();

private:
    void OnInjectHelperInstantiated();
    void FollowEquipment();
    [[nodiscard]] int ModifyValueByItemStat(int value, HeroStatType statType) const;
    void FeelWeather();

    StatusController& _statusController;
    InventoryController& _inventoryController;
    const models::HeroConfig& _heroConfig;
    MessageToken _subscriptionToken;
    std::optional<int> _weatherHeat; ///< Before resistance; none until the weather has first been felt.
    std::optional<int> _weatherCold;
};

} // namespace tide
