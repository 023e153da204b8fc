/*
 * Takes each tick's time off the timer and succeeds at zero or below, so a wait of zero ends on
 * its first tick.
 */
#include "game/core/processes/DelayProcess.h"

namespace tide {

std::shared_ptr<DelayProcess> DelayProcess::Factory::Create(float seconds, Callback<> endCallback) const {
    return std::make_shared<DelayProcess>(seconds, std::move(endCallback));
}

void DelayProcess::Update(float dt) {
    _timer -= dt;
    if (_timer <= 0) {
        // Succeeds before the call, so that a callback that throws still leaves the wait ended.
        Succeed();
        std::exchange(_endCallback, {})();
    }
}

} // namespace tide
