#pragma once

#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/store/StoreEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// A tab of the shop or of the craft window.
struct StoreCategory : DesignModel {
    LocalizedText name;
    std::string icon;
    int order = 0;
    bool display = false;
    ItemCategoryType type{};

    void ReadFields(FieldReader& fields) override;
};

/// The ribbon on a lot.
struct StoreBadge : DesignModel {
    bool visible = false;
    std::string color;
    std::string text;

    void ReadFields(FieldReader& fields) override;
};

/// A lot in the shop or in an offer.
struct StoreItem : DesignModel {
    ModelRef<StoreCategory> category;
    StoreItemType type{};
    LocalizedText name;
    LocalizedText description;
    std::vector<Ingredient> price; ///< The buy button shows the first.
    std::string icon;
    std::vector<Ingredient> items;
    StoreBadge badge;
    int order = 0;
    std::vector<Ingredient> bonus; ///< Given on top of `items`.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
