#pragma once

#include "game/data/models/BexelRange.h"
#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"

#include <string>
#include <vector>

namespace tide::models {

/// What drifts past the raft, and how thickly, while the conditions hold.
struct LocationLoot : DesignModel {
    ModelRefs<BaseCondition> conditions;
    ModelRef<ItemsLoot> loot;
    float sideSpawnChance = 0;
    float sideSpawnLength = 0;
    float lootSpeed = 0;
    BexelRange spawnsPerPhase;
    BexelRangef spawnsCooldown; ///< Seconds.
    BexelRangef phasesCooldown; ///< Seconds.

    void ReadFields(FieldReader& fields) override;
};

/// A sea, with its islands, loot, enemies and weather.
struct LocationConfig : DesignModel {
    ModelRefs<IslandModel> randomIslands;
    ModelRefs<ItemModel> resources;
    ModelRefs<EnemyWithCondition> enemies;
    ModelRef<ItemsLoot> fishingLoot;
    ModelRefs<IslandModel> scenarioIslands;
    ModelRefs<LocationLoot> lootInfo;
    ModelRef<WeatherModel> weather;
    ModelRef<ItemModel> mainItem; ///< Needed to go there.
    int order = 0;                ///< The lowest that is not negative is the start.
    LocalizedText name;
    std::string displayedName; ///< For designers.
    bool alwaysAvailable = false;
    std::string icon;
    std::vector<Ingredient> price;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
