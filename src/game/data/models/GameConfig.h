#pragma once

#include "engine/base/Math.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/world/IslandModel.h"

#include <string>
#include <vector>

namespace tide::models {

/// How energy comes back.
struct EnergySettings : DesignModel {
    int rewardForAd = 0;
    float price = 0;        ///< Gold for each unit.
    float restoreSpeed = 0; ///< Units a second.

    void ReadFields(FieldReader& fields) override;
};

/// Settings that belong to no one system.
struct GeneralSettings : DesignModel {
    ModelRef<EnergySettings> energy;
    float hookRadius = 0; ///< Of the default hook.
    Vec3 hookOffset{};
    int dayDuration = 0;        ///< Real seconds.
    int raftMaxSize = 0;        ///< Cells a side.
    float maxFishingTime = 0;   ///< Seconds.
    int idlePhraseCooldown = 0; ///< Seconds.

    void ReadFields(FieldReader& fields) override;
};

/// What a new profile is given.
struct StartConfig : DesignModel {
    std::vector<Ingredient> resources; ///< The first must be gold.
    std::vector<Ingredient> items;
    std::vector<Ingredient> equippedItems;
    int health = 0;
    int water = 0;
    int food = 0;
    int inventorySlots = 0;

    void ReadFields(FieldReader& fields) override;
};

/// The root of the game's settings.
struct GameConfig : DesignModel {
    ModelRef<LocationConfig> location;
    ModelRef<HeroStatsConfig> heroStats;
    ModelRef<HeroConfig> hero;
    ModelRef<DeathConfig> death;
    ModelRef<ProductionConfig> production;
    RandomIslands randomIslands;
    std::string version;
    GeneralSettings generalSettings;
    StartConfig startConfig;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
