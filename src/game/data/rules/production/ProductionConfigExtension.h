#pragma once

#include "game/data/models/items/Ingredient.h"

namespace tide {

/// The price of skipping a wait.
class ProductionConfigExtension {
public:
    /// The production settings of the selected game configuration; all zero when there are none.
    [[nodiscard]] static const models::ProductionConfig& GetSelected();

    /// Gold, interpolated in the table of prices and never negative.
    [[nodiscard]] static models::Ingredient
    GetGoldPriceForTimeAcceleration(const models::ProductionConfig& production, int seconds);
};

} // namespace tide
