#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"
#include "game/core/processes/ProcessFlag.h"

namespace tide {

class Pauser;
class StatusController;

/// Turns pause requests, and the hero's death and return, into calls on the `Pauser`, whose counts it resets
/// when a scene unloads. The game has exactly one: without it nothing ever pauses.
class PauseListener final : public Component {
private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnGamePause(ProcessFlag pauseFlags, bool shouldPause);
    void OnPlayerHadDied();
    void OnPlayerWasSpawned();
    void OnSceneUnloaded();

    Ref<Pauser> _pauser;
    Ref<StatusController> _statusController;
    std::vector<MessageToken> _tokens;
};

} // namespace tide
