/*
 * Lists the saved fields of the hero's records with their keys. Hero lists its status, inventories
 * and death bag as children, whose own ListFields give the rest.
 */
#include "game/data/records/Hero.h"

namespace tide::records {

void HeroStatus::ListFields(FieldVisitor& field) {
    field("statuses", _statuses);
}

void DeathBag::ListFields(FieldVisitor& field) {
    field("bexelIdIsland", _island);
    field("inventory", _inventory);
    // With five stacks and a count of 2, the fourth and fifth were worn.
    field("wornCount", _wornCount);
    field("places", _places);
    field("movedAside", _movedAside);
}

void Hero::ListFields(FieldVisitor& field) {
    field("status", _status);
    field("lastResourcesRestore", _lastResourcesRestore);
    field("resources", _resources);
    field("inventory", _inventory);
    field("bag", _bag);
    field("deathBag", _deathBag);
    field("equippedItems", _equippedItems);
}

void PlayerInfo::ListFields(FieldVisitor& field) {
    field("level", _level);
    field("experience", _experience);
}

} // namespace tide::records
