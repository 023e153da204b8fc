/*
 * Plans loot as bursts of timed callbacks: each burst is built whole as processes hung on one
 * root, and its last callback builds the next, so the cycle runs until `Stop` disposes of the
 * root. Each spawn callback draws an x and hands it to the callback given to `Initialize`, which
 * must come first because it sets the loot settings that the rest reads.
 */
#include "game/sea/loot/LootSpawner.h"

#include "engine/base/Random.h"
#include "game/core/processes/ProcessManager.h"
#include "game/data/models/world/LocationConfig.h"

namespace tide {

LootSpawner::LootSpawner(ProcessManager& processes, DelayProcess::Factory& delays,
                         CallbackProcess::Factory& callbacks, GameRaft& gameRaft)
    : _processManager(processes), _delayProcFactory(delays), _callbackProcFactory(callbacks),
      _gameRaft(gameRaft) {}

void LootSpawner::Initialize(const models::LocationLoot& locationLoot, Callback<float> spawn) {
    // Ends a schedule still running from an earlier call, which would otherwise go on beside the
    // new one.
    Stop();
    _locationLoot = &locationLoot;
    _spawn = std::move(spawn);
    StartToSpawn(GetRaftMinMax());
}

float LootSpawner::GetSideSpawnLength() const {
    return _locationLoot ? _locationLoot->sideSpawnLength : 0;
}

void LootSpawner::StartToSpawn(Extent extent) {
    const auto append = [this](std::shared_ptr<Process> link) {
        _rootProcess->AttachChild(std::move(link), ProcessFlag::MainGameplay);
    };
    const int count = _locationLoot->spawnsPerPhase.GetRandom();
    _rootProcess = _delayProcFactory.Create(_locationLoot->spawnsCooldown.GetRandom());
    // The root is the wait before the first piece, so waits go only between pieces: a count of 3
    // gives wait, piece, wait, piece, wait, piece, then the longer cycle's own wait.
    for (int number = 1; number <= count; ++number) {
        append(_callbackProcFactory.Create({this, [this, extent] { _spawn(DrawX(extent)); }}));
        if (number < count) {
            append(_delayProcFactory.Create(_locationLoot->spawnsCooldown.GetRandom()));
        }
    }
    append(_delayProcFactory.Create(_locationLoot->phasesCooldown.GetRandom()));
    append(_callbackProcFactory.Create({this, [this, next = GetRaftMinMax()] { StartToSpawn(next); }}));
    _processManager.AttachProcess(_rootProcess, ProcessFlag::MainGameplay);
}

float LootSpawner::DrawX(Extent extent) const {
    // One draw settles both whether the piece goes to a side and which side: with a chance of 0.4,
    // below 0.2 is left, from 0.2 up to 0.4 is right, and the rest is the middle.
    const float draw = Random::NextFloat();
    if (draw < _locationLoot->sideSpawnChance / 2) {
        return Random::Range(extent.left - GetSideSpawnLength(), extent.left);
    }
    if (draw < _locationLoot->sideSpawnChance) {
        return Random::Range(extent.right, extent.right + GetSideSpawnLength());
    }
    const float halfWidth = (extent.right - extent.left) / 2;
    return Random::Range(-halfWidth, halfWidth);
}

LootSpawner::Extent LootSpawner::GetRaftMinMax() const {
    return FindRaftSpan(_gameRaft);
}

} // namespace tide
