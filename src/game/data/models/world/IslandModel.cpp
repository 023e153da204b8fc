/*
 * Fills islands, the resources that a location sets in place of others, and the settings for
 * random islands. Each type reads the DesignModel part first and then its own keys.
 */
#include "game/data/models/world/IslandModel.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/world/LocationConfig.h"

namespace tide::models {

void ResourcesOverride::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdLocation", location);
    fields.Read("bexelIdResources", resources);
}

void IslandModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdParent", parent);
    fields.Read("bexelIdResources", resources);
    fields.Read("bexelIdMainItem", mainItem);
    fields.Read("safeDeath", safeDeath);
    fields.Read("order", order);
    fields.Read("difficulty", difficulty);
    fields.Read("icon", icon, NameKind::Icon);
    // This key has no bexelId prefix, unlike those of parent, resources and mainItem, and must
    // stay as the data spells it.
    fields.Read("resourcesOverride", resourcesOverride);
    // Marked as a scene's name, while icon above is marked as an icon's; name below is read
    // without a kind.
    fields.Read("sceneName", sceneName, NameKind::Scene);
    fields.Read("price", price);
    fields.Read("resetTime", resetTime);
    fields.Read("name", name);
    fields.Read("settings", settings);
    fields.Read("description", description);
}

void RandomIslands::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("refresh", refresh);
    fields.Read("lifeTime", lifeTime);
    fields.Read("addCount", addCount);
    fields.Read("maxCount", maxCount);
}

} // namespace tide::models
