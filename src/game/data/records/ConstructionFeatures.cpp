/*
 * Names the save key of each field in the records tied to raft constructions. A visitor is handed
 * pointers to the fields, so one list can serve both to read and to change them; a field left out
 * here is not shown to it.
 */
#include "game/data/records/ConstructionFeatures.h"

namespace tide::records {

void ConstructionFeature::ListFields(FieldVisitor& field) {
    field("constructionId", _constructionId);
}

void WorkstationSlot::ListFields(FieldVisitor& field) {
    field("completeTime", _completeTime);
    field("itemSlot", _itemSlot);
    field("bexelIdRecipe", _recipe);
}

void Workstation::ListFields(FieldVisitor& field) {
    // The base call lists the construction id, which would otherwise be missing from a visited
    // workstation.
    ConstructionFeature::ListFields(field);
    field("slots", _slots);
    field("craftPoints", _craftPoints);
}

void RainCatcherSlot::ListFields(FieldVisitor& field) {
    field("updateTime", _updateTime);
    field("accumulatedAmount", _accumulatedAmount);
    field("itemSlot", _itemSlot);
}

void RainCatcher::ListFields(FieldVisitor& field) {
    ConstructionFeature::ListFields(field);
    field("slots", _slots);
}

void ExternalStorage::ListFields(FieldVisitor& field) {
    ConstructionFeature::ListFields(field);
    field("inventory", _inventory);
}

void UpgradeInfo::ListFields(FieldVisitor& field) {
    field("bexelIdUpgrade", _upgrade);
}

void ConstructionHarpoon::ListFields(FieldVisitor& field) {
    ConstructionFeature::ListFields(field);
    field("upgrades", _upgrades);
}

} // namespace tide::records
