#pragma once

#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"

#include <string>

namespace tide::models {

/// One trade of a vending machine.
struct VendingSlot : DesignModel {
    Ingredient reward;
    Ingredient price;

    void ReadFields(FieldReader& fields) override;
};

/// The trades of a machine on an island.
struct VendingMachine : DesignModel {
    ModelRefs<VendingSlot> slots;
    std::string name; ///< For designers.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
