/*
 * Fills a vending machine's trades from design data: the machine refers to its slots as separate
 * models, while each slot holds its one reward and one price itself.
 */
#include "game/data/models/world/VendingMachine.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void VendingSlot::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("reward", reward);
    fields.Read("price", price);
}

void VendingMachine::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdSlots", slots);
    fields.Read("name", name);
}

} // namespace tide::models
