/*
 * Fills a sea's design model and the settings for what drifts past in it. Both methods let
 * DesignModel read its own fields first, then hand each member to the reader with its key. The sea
 * refers to islands, enemies, loot and weather as models of their own, while its price is held
 * inside it.
 */
#include "game/data/models/world/LocationConfig.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/story/Conditions.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/WeatherModel.h"

namespace tide::models {

void LocationLoot::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdConditions", conditions);
    fields.Read("bexelIdLoot", loot);
    fields.Read("sideSpawnChance", sideSpawnChance);
    fields.Read("sideSpawnLength", sideSpawnLength);
    fields.Read("lootSpeed", lootSpeed);
    fields.Read("spawnsPerPhase", spawnsPerPhase);
    fields.Read("spawnsCooldown", spawnsCooldown);
    fields.Read("phasesCooldown", phasesCooldown);
}

void LocationConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdRandomIslands", randomIslands);
    fields.Read("bexelIdResources", resources);
    fields.Read("bexelIdEnemies", enemies);
    fields.Read("bexelIdFishingLoot", fishingLoot);
    fields.Read("bexelIdScenarioIslands", scenarioIslands);
    fields.Read("bexelIdLootInfo", lootInfo);
    fields.Read("bexelIdWeather", weather);
    fields.Read("bexelIdMainItem", mainItem);
    fields.Read("order", order);
    fields.Read("name", name);
    fields.Read("displayedName", displayedName);
    fields.Read("alwaysAvailable", alwaysAvailable);
    // The only field read here with a kind, which tells the reader that the text names an icon.
    fields.Read("icon", icon, NameKind::Icon);
    fields.Read("price", price);
}

} // namespace tide::models
