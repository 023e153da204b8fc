/*
 * Turns the raw settings into what users of a break-in need, with one shared default standing in
 * for an empty config.
 */
#include "game/world/objects/BreakInConfig.h"

#include "engine/base/RunLocal.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"

namespace tide {

namespace {

RunLocal<BreakInConfig> defaultConfig;

} // namespace

// Gives a reference and not a copy, so a passed config must outlive its use.
const BreakInConfig& BreakInConfig::OrDefault(const Ref<BreakInConfig>& config) {
    return config ? *config : *defaultConfig;
}

const models::ItemModel* BreakInConfig::GetRequiredItem() const {
    // The "no item" id is caught first and never reaches the model lookup.
    return requiredItemId == NO_ITEM ? nullptr
                                     : DataEditor::GetModelByBexelId<models::ItemModel>(requiredItemId);
}

AnimatorKey BreakInConfig::GetCharAnimation() const {
    switch (charAnimation) {
    case Animations::Chest:
        return "chest_loot";
    case Animations::Body:
        return "body_loot";
    case Animations::Door:
        return "door_hack";
    case Animations::Swim:
        return "swim_loot";
    case Animations::None:
        // Leaves the switch for the return below, as a number outside the enum does.
        break;
    }
    return "";
}

} // namespace tide
