/*
 * Loads a construction as an item first, through ItemModel::ReadFields, and then its raft data and
 * its upgrade step.
 */
#include "game/data/models/raft/ConstructionModel.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void ConstructionUpgrade::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdNext", next);
    fields.Read("active", active);
    fields.Read("duration", duration);
    fields.Read("price", price);
    fields.Read("levelRequired", levelRequired);
}

void ConstructionModel::ReadFields(FieldReader& fields) {
    ItemModel::ReadFields(fields);
    fields.Read("type", type);
    fields.Read("sizeX", sizeX);
    fields.Read("sizeY", sizeY);
    // Cell x, y is bit x + y * width: at width 2, cell 1, 1 is bit 3, worth 8, and a full two by
    // two block is 15.
    fields.Read("mask", mask);
    fields.Read("rotation", rotation);
    fields.Read("canPlaceInInventory", canPlaceInInventory);
    fields.Read("assetNameDamaged", assetNameDamaged, NameKind::Asset);
    fields.Read("durability", durability);
    // The step is held by value, but its next grade is a reference, since a construction cannot
    // contain another of its own type by value.
    fields.Read("upgrade", upgrade);
    fields.Read("level", level);
    fields.Read("basementMask", basementMask);
}

} // namespace tide::models
