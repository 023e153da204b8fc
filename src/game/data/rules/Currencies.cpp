/*
 * Finds the gold and energy items in the design data by fixed ids. Nothing is kept between calls:
 * each one looks its id up again.
 */
#include "game/data/rules/Currencies.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"

namespace tide {

namespace {
constexpr std::string_view GOLD_ID = "134";
constexpr std::string_view ENERGY_ID = "742";
} // namespace

const models::ItemModel* Currencies::GetGold() {
    return DataEditor::GetModelByBexelId<models::ItemModel>(GOLD_ID);
}

const models::ItemModel* Currencies::GetEnergy() {
    return DataEditor::GetModelByBexelId<models::ItemModel>(ENERGY_ID);
}

} // namespace tide
