#pragma once

#include "game/data/models/BexelRange.h"
#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/world/WorldEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// What an island offers when it is met in one particular location.
struct ResourcesOverride : DesignModel {
    ModelRef<LocationConfig> location;
    ModelRefs<ItemModel> resources;

    void ReadFields(FieldReader& fields) override;
};

/// A place to land.
struct IslandModel : DesignModel {
    ModelRef<IslandModel> parent; ///< Resets together with this one.
    ModelRefs<ItemModel> resources;
    ModelRef<ItemModel> mainItem; ///< Needed to go there.
    bool safeDeath = false;       ///< Dying leaves a bag to come back for.
    int order = 0;                ///< Place in the story; negative for a random island.
    int difficulty = 0;
    std::string icon;
    std::vector<ResourcesOverride> resourcesOverride;
    std::string sceneName;
    std::vector<Ingredient> price;
    int resetTime = 0; ///< Seconds after a visit.
    LocalizedText name;
    IslandSettings settings{};
    LocalizedText description;

    void ReadFields(FieldReader& fields) override;
};

/// How often random islands come and go.
struct RandomIslands : DesignModel {
    BexelRange refresh;  ///< Seconds.
    BexelRange lifeTime; ///< Seconds.
    BexelRange addCount;
    int maxCount = 0;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
