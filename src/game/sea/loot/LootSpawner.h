#pragma once

#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/DelayProcess.h"
#include "game/data/models/ModelsFwd.h"
#include "game/sea/loot/LessonLane.h"

#include <memory>

namespace tide {

class GameRaft;
class ProcessManager;

/// Decides when loot comes and how far to the side: in bursts, across the raft's width and beside it.
class LootSpawner final : public Object {
public:
    LootSpawner(ProcessManager& processes, DelayProcess::Factory& delays, CallbackProcess::Factory& callbacks,
                GameRaft& gameRaft);

    /// Begins the first burst. `spawn` is told the x of each piece.
    void Initialize(const models::LocationLoot& locationLoot, Callback<float> spawn);
    void Stop() { DisposeAndForget(_rootProcess); }

    [[nodiscard]] float GetSideSpawnLength() const;

private:
    using Extent = RaftSpan;

    void StartToSpawn(Extent extent);
    [[nodiscard]] float DrawX(Extent extent) const;
    [[nodiscard]] Extent GetRaftMinMax() const;

    ProcessManager& _processManager;
    DelayProcess::Factory& _delayProcFactory;
    CallbackProcess::Factory& _callbackProcFactory;
    GameRaft& _gameRaft;
    const models::LocationLoot* _locationLoot = nullptr;
    Callback<float> _spawn;
    std::shared_ptr<Process> _rootProcess;
};

} // namespace tide
