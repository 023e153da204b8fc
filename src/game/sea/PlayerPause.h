#pragma once

#include "game/core/events/GeneralEvents.h"
#include "game/core/processes/ProcessFlag.h"

#include <utility>

namespace tide {

/// One action's hold on the hero's controls. However often it is taken or released, it counts once.
class PlayerPause {
public:
    void Take() { Set(true); }
    void Release() { Set(false); }
    [[nodiscard]] bool IsTaken() const { return _isTaken; }

private:
    void Set(bool isTaken) {
        if (std::exchange(_isTaken, isTaken) != isTaken) {
            GlobalEvents::General().PauseGame.Invoke(ProcessFlag::Player, isTaken);
        }
    }

    bool _isTaken = false;
};

} // namespace tide
