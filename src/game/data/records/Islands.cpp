/*
 * Lists the saved fields of islands, from the record of all visits down to single scene objects.
 */
#include "game/data/records/Islands.h"

namespace tide::records {

void SceneObject::ListFields(FieldVisitor& field) {
    field("meta", _meta);
    field("id", _id);
    // Visited as an int, then cast back to the enum.
    field("state", _state);
    field("reset", _reset);
}

void IslandInfo::ListFields(FieldVisitor& field) {
    field("bexelIdIsland", _island);
    field("update", _update);
    field("seed", _seed);
    field("objects", _objects);
}

void RandomIslandInfo::ListFields(FieldVisitor& field) {
    field("bexelIdIsland", _island);
    field("endTime", _endTime);
}

void VisitedIslands::ListFields(FieldVisitor& field) {
    field("scenario", _scenario);
    // Optional, so unlike the two lists it stays null when the save has none.
    field("randomIsland", _randomIsland);
    field("availableRandomIslands", _availableRandomIslands);
    field("bexelIdCurrentIsland", _currentIsland);
    field("nextIslandsGeneration", _nextIslandsGeneration);
}

} // namespace tide::records
