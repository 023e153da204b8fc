/*
 * Each tick checks that the callback still has its owner, makes the call, and only then asks the
 * stop condition, so a call comes before any stop.
 */
#include "game/core/processes/UpdateProcess.h"

namespace tide {

std::shared_ptr<UpdateProcess> UpdateProcess::Factory::Create(Callback<float> callback,
                                                              Predicate<> stopCondition) const {
    return std::make_shared<UpdateProcess>(std::move(callback), std::move(stopCondition));
}

void UpdateProcess::Update(float dt) {
    if (_callback.IsOrphaned()) {
        Fail();
        return;
    }
    _callback(dt);
    // The callback may have ended this process itself, and then the condition is not asked.
    if (IsAlive() && _stopCondition()) {
        Succeed();
    }
}

} // namespace tide
