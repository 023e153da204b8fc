/*
 * Starts an enemy behaviour's ticks on its update process and stops them, acting once however
 * often it is asked; the answer tells subclasses such as `WalkingBeh` whether to add or drop their
 * own registration.
 */
#include "game/sea/enemies/movement/TickBeh.h"

#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"

namespace tide {

void TickBeh::Construct(Container& container) {
    _update = container.ResolveShared<UpdateProcessHelper>();
}

bool TickBeh::Subscribe() {
    if (_subscribedForUpdates || !_update) {
        return false;
    }
    _update->Start({this, &TickBeh::Tick}, ProcessFlag::Enemy);
    _subscribedForUpdates = true;
    return true;
}

bool TickBeh::Unsubscribe() {
    if (!std::exchange(_subscribedForUpdates, false)) {
        return false;
    }
    _update->Stop();
    return true;
}

} // namespace tide
