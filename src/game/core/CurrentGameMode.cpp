/*
 * Switches the game mode, storing it before the event so that listeners already read the new one.
 */
#include "game/core/CurrentGameMode.h"

#include "game/core/events/GeneralEvents.h"

namespace tide {

void CurrentGameMode::SetGameMode(GameMode mode) {
    if (mode == _gameMode) {
        return;
    }
    _gameMode = mode;
    GlobalEvents::General().GameModeChanged.Invoke(mode);
}

} // namespace tide
