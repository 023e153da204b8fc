/*
 * Ties the saved keys of the weather, the day clock and the raft's location to their members. The
 * list of available locations is the one child record among them; the other fields are plain
 * values or model references.
 */
#include "game/data/records/World.h"

namespace tide::records {

void Environment::ListFields(FieldVisitor& field) {
    field("currentTime", _currentTime);
    field("globalTimer", _globalTimer);
    field("currentDay", _currentDay);
    field("isRain", _isRain);
    field("rainEnd", _rainEnd);
    field("nextRain", _nextRain);
    field("rainCheckDay", _rainCheckDay);
}

void LocationInfo::ListFields(FieldVisitor& field) {
    field("bexelIdLocation", _location);
    field("update", _update);
}

void Location::ListFields(FieldVisitor& field) {
    field("bexelIdCurrentLocation", _currentLocation);
    field("updateTime", _updateTime);
    field("availableLocations", _availableLocations);
}

} // namespace tide::records
