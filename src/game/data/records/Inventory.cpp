/*
 * Lists what an inventory saves, level by level: an inventory its slots, a slot its type and
 * stack, a stack its count and item id.
 */
#include "game/data/records/Inventory.h"

namespace tide::records {

void ItemInSlot::ListFields(FieldVisitor& field) {
    field("count", _count);
    field("bexelIdItem", _item);
}

void ItemSlot::ListFields(FieldVisitor& field) {
    field("type", _type);
    field("itemInSlot", _itemInSlot);
}

void Inventory::ListFields(FieldVisitor& field) {
    field("itemSlots", _itemSlots);
}

} // namespace tide::records
