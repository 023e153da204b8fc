#pragma once

#include "engine/base/Object.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/Ingredient.h"

#include <array>
#include <vector>

namespace tide {

class GameProfile;
class InventoryController;
class StatusController;

/// Offers the ways back to life, applies the chosen one, and counts the deaths.
class DeathController final : public Object {
public:
    /// One way back to life, with the figures for what the hero now carries.
    struct DeathOption {
        std::vector<models::Ingredient> price{};
        bool watchVideo = false;
        int inventoryItemsLost = 0;
        int storageItemsLost = 0;
        int inventoryItemsSave = 0;
        int storageItemsSave = 0;
        float inventoryItemsSavePercentage = 0; ///< 0 to 1.
        float storageItemsSavePercentage = 0;   ///< 0 to 1.
        int health = 0;
        int water = 0;
        int food = 0;
    };

    /// The ailments that every resurrection cures.
    static constexpr std::array ResettableStats{
        HeroStatType::Virus,  HeroStatType::Poison, HeroStatType::Bleeding,  HeroStatType::HardBleeding,
        HeroStatType::Thirst, HeroStatType::Hunger, HeroStatType::Parasites,
    };

    DeathController(GameProfile& profile, const models::DeathConfig& deathConfig,
                    InventoryController& inventoryController, StatusController& statusController);

    [[nodiscard]] std::vector<DeathOption> GetDeathOptions() const;
    /// False, and nothing changes, when the price cannot be paid.
    bool SelectOption(const DeathOption& option);
    /// Free, at full health, water and food.
    void ResurrectPlayer();

private:
    void Resurrect(int health, int water, int food);

    GameProfile& _profile;
    const models::DeathConfig& _deathConfig;
    InventoryController& _inventoryController;
    StatusController& _statusController;
};

} // namespace tide
