#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

/// Chooses what drifts in a sea, once for the life of the scene: its first entry whose conditions hold.
class LocationLootSelector final : public Object {
public:
    explicit LocationLootSelector(const models::LocationConfig& location)
        : _activeLoot(SelectLoot(location)) {}

    /// Null when no entry qualifies; then nothing drifts.
    [[nodiscard]] const models::LocationLoot* GetActiveLoot() const { return _activeLoot; }

private:
    static const models::LocationLoot* SelectLoot(const models::LocationConfig& location);

    const models::LocationLoot* _activeLoot;
};

} // namespace tide
