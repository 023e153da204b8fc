#pragma once

#include "game/data/models/items/ItemActions.h"

#include <string_view>

namespace tide {

// Models that are made in code. They are plain values, and the registry never holds them.

/// Makes prices and rewards.
class IngredientExtension {
public:
    [[nodiscard]] static models::Ingredient Create(const models::ItemModel* item, int count) {
        return {item, count};
    }
    static void SetCount(models::Ingredient& ingredient, int count) { ingredient.count = count; }
};

/// Makes status entries for item views.
class StatusChangeExtension {
public:
    [[nodiscard]] static models::StatusChange Create(HeroStatType type, int value);
};

/// Makes the hook that the hero throws without a hook tool.
class ItemActionHookExtension {
public:
    [[nodiscard]] static models::ItemActionHook Create(float radius, Vec3 offset, float distance);

    /// Sets "Radius" or "Distance"; any other name throws.
    static void SetValue(models::ItemActionHook& action, std::string_view name, float value);
    /// Sets "Offset"; any other name throws.
    static void SetValue(models::ItemActionHook& action, std::string_view name, Vec3 value);
};

} // namespace tide
