#pragma once

#include "engine/base/Event.h"
#include "game/data/records/RecordsFwd.h"

#include <string>

namespace tide {

/// News of the player's progress.
struct PlayerEvents {
    Event<std::shared_ptr<records::PlayerInfo>> PlayerLevelUp;
    Event<std::shared_ptr<records::PlayerInfo>, int /*experience*/> PlayerAddExperience;
    /// Reached for the first time.
    Event<const std::string&> NewMilestone;
};

namespace GlobalEvents {
PlayerEvents& Player();
}

} // namespace tide
