#include "game/core/toolkit/movement/MovementBehaviour.h"

#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"

namespace tide {

void MovementBehaviour::Construct(Container& container) {
    _movement = container.Resolve<Movement>();
    _update = container.ResolveShared<UpdateProcessHelper>();
    Subscribe();
}

bool MovementBehaviour::OnSubscribe() {
    if (_update) {
        _update->Start({this, &MovementBehaviour::Tick}, ProcessFlag::MainGameplay);
    }
    return _update != nullptr;
}

void MovementBehaviour::OnUnsubscribe() {
    _update->Stop();
}

void MovementBehaviour::Tick() {
    // The frame's own time: characters keep moving while the tutorial slows the processes down.
    _movement->Tick(Time::GetDelta());
}

} // namespace tide
