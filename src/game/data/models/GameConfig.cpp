/*
 * Maps JSON keys onto the settings structs. Each override lets DesignModel read its fields first,
 * then passes its own members to FieldReader, where the member's type picks the overload. A model
 * id becomes a ModelRef that is resolved on first use, while generalSettings and startConfig are
 * read from objects nested in the GameConfig object itself.
 */
#include "game/data/models/GameConfig.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/world/LocationConfig.h"

namespace tide::models {

void EnergySettings::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("rewardForAd", rewardForAd);
    fields.Read("price", price);
    fields.Read("restoreSpeed", restoreSpeed);
}

void GeneralSettings::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdEnergy", energy);
    fields.Read("hookRadius", hookRadius);
    fields.Read("hookOffset", hookOffset);
    fields.Read("dayDuration", dayDuration);
    fields.Read("raftMaxSize", raftMaxSize);
    fields.Read("maxFishingTime", maxFishingTime);
    fields.Read("idlePhraseCooldown", idlePhraseCooldown);
}

void StartConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // Elements are appended to the vector, so calling ReadFields twice on one object would double
    // these three lists.
    fields.Read("resources", resources);
    fields.Read("items", items);
    fields.Read("equippedItems", equippedItems);
    fields.Read("health", health);
    fields.Read("water", water);
    fields.Read("food", food);
    fields.Read("inventorySlots", inventorySlots);
}

void GameConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // These ids can name models not yet parsed: LocationConfig comes before GameConfig in the
    // parse order, DeathConfig after it.
    fields.Read("bexelIdLocation", location);
    fields.Read("bexelIdHeroStats", heroStats);
    fields.Read("bexelIdHero", hero);
    fields.Read("bexelIdDeath", death);
    fields.Read("bexelIdProduction", production);
    fields.Read("randomIslands", randomIslands);
    fields.Read("version", version);
    fields.Read("generalSettings", generalSettings);
    fields.Read("startConfig", startConfig);
}

} // namespace tide::models
