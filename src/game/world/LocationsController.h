#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameProfile;
class GameRaft;
class InventoryController;

/// Whether the raft may sail to another sea.
enum class LocationError : int {
    None = 0,
    NotEnoughEnergy = 1,
    LocationIsLocked = 2,
    TheSameLocation = 3,
    NotEnoughItems = 4,
    NoRequiredConstruction = 5,
};

/// Knows the seas that the raft may travel to, and moves it between them.
class LocationsController : public Object {
public:
    LocationsController(GameProfile& profile, GameRaft& gameRaft, InventoryController& inventoryController);

    [[nodiscard]] LocationError CanChangeLocation(const models::LocationConfig* location) const;
    LocationError ChangeLocation(const models::LocationConfig* location);
    /// Without any check. The price is taken only if all of it is held.
    void ChangeLocationConfirmed(const models::LocationConfig* location);

    [[nodiscard]] bool IsLocationAvailable(const models::LocationConfig* location) const;
    /// Does nothing for one that is already open.
    void OpenNewLocation(const models::LocationConfig* newLocation);

private:
    records::Location& _location;
    GameRaft& _gameRaft;
    InventoryController& _inventoryController;
};

} // namespace tide
