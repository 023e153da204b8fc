/*
 * Ties the raft and its constructions to their saved keys.
 */
#include "game/data/records/Raft.h"

#include "game/data/models/story/StoryEnums.h"

namespace tide::records {

void Construction::ListFields(FieldVisitor& field) {
    field("id", _id);
    field("position", _position);
    field("upgradeStartTime", _upgradeStartTime);
    // The last argument is the largest value the reader accepts. A rotation numbered above `Left`
    // would be refused with an error until this bound is raised.
    field("rotation", _rotation, RotationType::Left);
    field("durability", _durability);
    field("bexelIdModel", _model);
}

void Raft::ListFields(FieldVisitor& field) {
    field("constructions", _constructions);
    field("id", _id);
    field("lastConstructionId", _lastConstructionId);
    field("position", _position);
    field("rotation", _rotation);
}

} // namespace tide::records
