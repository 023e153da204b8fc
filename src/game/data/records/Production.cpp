/*
 * Names the saved JSON keys of the production records, level by level: the end time of the first
 * extra craft point is read from `Production.craftPoints.additionalPoints[0].endTime`. The visitor
 * is handed the members themselves, so the same listing lets a reader fill them.
 */
#include "game/data/records/Production.h"

namespace tide::records {

void Research::ListFields(FieldVisitor& field) {
    field("completeTime", _completeTime);
    // The key differs from the member's name; saves depend on the key, so the member can be
    // renamed freely.
    field("bexelIdModel", _model);
}

void Researches::ListFields(FieldVisitor& field) {
    field("available", _available);
    field("current", _current);
}

void Recipe::ListFields(FieldVisitor& field) {
    field("updateTime", _updateTime);
    field("bexelIdModel", _model);
}

void CraftPoint::ListFields(FieldVisitor& field) {
    field("endTime", _endTime);
    field("bexelIdModel", _model);
}

void CraftPoints::ListFields(FieldVisitor& field) {
    field("additionalPoints", _additionalPoints);
}

void Production::ListFields(FieldVisitor& field) {
    field("researches", _researches);
    field("recipes", _recipes);
    field("workstations", _workstations);
    field("rainCatchers", _rainCatchers);
    field("externalStorage", _externalStorage);
    field("harpoons", _harpoons);
    field("craftPoints", _craftPoints);
}

} // namespace tide::records
