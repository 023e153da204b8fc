/*
 * Fills the hero's movement, status, death and experience settings from JSON. The structs nest:
 * HeroStatsConfig reads a list of StatusModel, each of which reads its own list of StatusEffect,
 * and DeathConfig reads its DeathOption list in the same way. Each override reads the DesignModel
 * fields before its own.
 */
#include "game/data/models/hero/HeroConfig.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void HeroConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("cameraDistance", cameraDistance);
    fields.Read("attackDistance", attackDistance);
    fields.Read("cameraOffset", cameraOffset);
    fields.Read("cameraSmooth", cameraSmooth);
    fields.Read("runSpeed", runSpeed);
    fields.Read("rotateSpeed", rotateSpeed);
    fields.Read("inventoryMaxSize", inventoryMaxSize);
    fields.Read("swimSpeed", swimSpeed);
    fields.Read("defaultDamage", defaultDamage);
}

void StatusEffect::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("type", type);
    fields.Read("statusApply", statusApply);
    fields.Read("value", value);
    fields.Read("condition", condition);
}

void StatusModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("type", type);
    fields.Read("maxValue", maxValue);
    // Each array element is appended as a new StatusEffect that reads itself, so the vector must
    // be empty beforehand to match the document.
    fields.Read("effects", effects);
}

void HeroStatsConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // StatusModel uses the same key, but in its own nested object, so the two limits do not mix.
    fields.Read("maxValue", maxValue);
    // An element's place in the array does not decide its status; StatusModel reads that from its
    // "type" key.
    fields.Read("allStats", allStats);
}

void DeathOption::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // A list, so one option can ask for several ingredients; without the key it stays empty.
    fields.Read("price", price);
    fields.Read("watchVideo", watchVideo);
    fields.Read("inventoryItems", inventoryItems);
    fields.Read("storageItems", storageItems);
    fields.Read("health", health);
    fields.Read("water", water);
    fields.Read("food", food);
}

void DeathConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("options", options);
}

void PlayerConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("maxLevel", maxLevel);
    fields.Read("expPerLevel", expPerLevel);
    fields.Read("baseExpEnemyKill", baseExpEnemyKill);
    fields.Read("baseExpSceneObject", baseExpSceneObject);
    fields.Read("baseExpQuest", baseExpQuest);
    fields.Read("hookingExp", hookingExp);
    fields.Read("fishingExp", fishingExp);
}

} // namespace tide::models
