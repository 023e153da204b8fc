/*
 * Loads the two forms of status change from design data. Each reads the base fields first, then
 * its own by key: the fixed form takes one value, the ranged form a BexelRange.
 */
#include "game/data/models/hero/StatusChange.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void StatusChange::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("chance", chance);
    fields.Read("type", type);
    fields.Read("value", value);
}

void StatusChangeRanged::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("type", type);
    fields.Read("valueRange", valueRange);
    fields.Read("chance", chance);
}

} // namespace tide::models
