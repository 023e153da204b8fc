#pragma once

#include "engine/base/Event.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

/// News of quests and their tasks.
struct QuestEvents {
    Event<std::shared_ptr<records::QuestData>> QuestWasCreated;
    Event<std::shared_ptr<records::TaskData>> TaskUpdated;
    /// The reward has been given.
    Event<std::shared_ptr<records::QuestData>, bool /*autoClaim*/> QuestWasClaimed;
};

namespace GlobalEvents {
QuestEvents& Quests();
}

} // namespace tide
