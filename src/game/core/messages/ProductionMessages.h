#pragma once

#include "game/core/messages/MessageHub.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameConstruction;
class ProductionController;

/// The workstation process that a speed-up applies to.
struct SpeedUpButtonHandlerData {
    std::shared_ptr<records::WorkstationSlot> slot{};
    Ref<ProductionController> controller{};
    std::shared_ptr<GameConstruction> construction{};
};

/// A workstation process was sped up for gold.
struct SkipForGold : ContentMessage<SpeedUpButtonHandlerData> {};

/// The research has become the current one.
struct ResearchStarted : ContentMessage<const models::ResearchModel*> {};

/// The player has claimed the finished research.
struct ResearchClaimed : ContentMessage<const models::ResearchModel*> {};

} // namespace tide
