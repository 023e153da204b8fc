#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameProfile;

/// Knows the seas that the raft may travel to.
class LocationsController : public Object {
public:
    explicit LocationsController(GameProfile& profile);

    [[nodiscard]] bool IsLocationAvailable(const models::LocationConfig* location) const;
    /// Does nothing for one that is already open.
    void OpenNewLocation(const models::LocationConfig* newLocation);

private:
    records::Location& _location;
};

} // namespace tide
