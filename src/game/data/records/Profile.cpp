/*
 * Lists the top-level keys of the saved game and so starts the walk through the whole tree. A
 * child is listed and has its after-read step run before the profile's own step.
 */
#include "game/data/records/Profile.h"

namespace tide::records {

void Profile::ListFields(FieldVisitor& field) {
    field("raft", _raft);
    field("hero", _hero);
    field("playerInfo", _playerInfo);
    field("production", _production);
    field("environment", _environment);
    field("tutorial", _tutorial);
    field("location", _location);
    field("mailBox", _mailBox);
    field("visitedIslands", _visitedIslands);
    field("offers", _offers);
    field("playerStatistics", _playerStatistics);
    field("questsInfo", _questsInfo);
    field("analytics", _analytics);
    field("version", _version);
}

} // namespace tide::records
