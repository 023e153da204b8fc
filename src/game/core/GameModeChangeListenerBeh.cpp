/*
 * Listens for game modes only between enable and disable, so a mode raised while disabled is not
 * caught up on later.
 */
#include "game/core/GameModeChangeListenerBeh.h"

#include "game/core/events/GeneralEvents.h"
#include "game/core/toolkit/states/StateMachine.h"

#include <algorithm>

namespace tide {

void GameModeChangeListenerBeh::OnEnable() {
    GlobalEvents::General().GameModeChanged.Add({this, &GameModeChangeListenerBeh::OnGameModeChanged});
}

void GameModeChangeListenerBeh::OnDisable() {
    GlobalEvents::General().GameModeChanged.Remove({this, &GameModeChangeListenerBeh::OnGameModeChanged});
}

void GameModeChangeListenerBeh::OnGameModeChanged(GameMode mode) {
    // The order of the list decides: with masks 6 and then 2, mode 2 takes the entry with 6. None
    // shares no bit and so matches nothing.
    const auto match = std::ranges::find_if(
        states, [mode](const GameModeState& entry) { return SharesBit(entry.mode, mode); });
    // A match with an empty state ends the search too; later entries are not tried.
    if (match != states.end() && match->state) {
        fsm->ChangeState(match->state.Get());
    }
}

} // namespace tide
