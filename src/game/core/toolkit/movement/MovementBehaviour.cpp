#include "game/core/toolkit/movement/MovementBehaviour.h"

#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/processes/WorldClock.h"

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
    // The world's time: characters stand still with the world while a lesson stills it.
    _movement->Tick(WorldClock::GetDelta());
}

} // namespace tide
