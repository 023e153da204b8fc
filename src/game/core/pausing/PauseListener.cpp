/*
 * Routes pause events, the hero's death and spawning, and scene unloading into the pauser. The
 * unload handler stays registered from creation to destruction, so counts are reset even while the
 * component is disabled; the others are registered only while it is enabled. Death and spawning
 * work as a pair, switching the gameplay processes and the statuses together.
 */
#include "game/core/pausing/PauseListener.h"

#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/pausing/Pauser.h"
#include "game/player/statuses/StatusController.h"

namespace tide {

void PauseListener::Construct(Container& container) {
    _pauser = container.Resolve<Pauser>();
    _statusController = container.Resolve<StatusController>();
}

void PauseListener::OnCreate() {
    Scenes::OnUnloaded().Add({this, &PauseListener::OnSceneUnloaded});
}

void PauseListener::OnEnable() {
    // Lets the first death message pass unheeded, so gameplay runs on until the later one, which
    // is also the one that a hero loaded dead sends.
    const auto isDeadForGood = [](const PlayerHadDied& death) { return !death.content.diedJustNow; };
    _tokens.push_back(
        MessageHub::Subscribe<PlayerHadDied>({this, &PauseListener::OnPlayerHadDied}, isDeadForGood));
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &PauseListener::OnPlayerWasSpawned});
    GlobalEvents::General().PauseGame.Add({this, &PauseListener::OnGamePause});
}

void PauseListener::OnDisable() {
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::Hero().PlayerWasSpawned.Remove({this, &PauseListener::OnPlayerWasSpawned});
    GlobalEvents::General().PauseGame.Remove({this, &PauseListener::OnGamePause});
}

void PauseListener::OnDestroy() {
    Scenes::OnUnloaded().Remove({this, &PauseListener::OnSceneUnloaded});
}

void PauseListener::OnGamePause(ProcessFlag pauseFlags, bool shouldPause) {
    if (shouldPause) {
        _pauser->Pause(pauseFlags);
    } else {
        _pauser->UnPause(pauseFlags);
    }
}

void PauseListener::OnPlayerHadDied() {
    _pauser->Pause(GAMEPLAY_PROCESSES);
    _statusController->PauseStatuses(true);
}

void PauseListener::OnPlayerWasSpawned() {
    // Takes one from each count: a flag that a pause request holds as well goes from 2 to 1 and
    // stays paused.
    _pauser->UnPause(GAMEPLAY_PROCESSES);
    _statusController->PauseStatuses(false);
}

void PauseListener::OnSceneUnloaded() {
    _pauser->Reset();
}

} // namespace tide
