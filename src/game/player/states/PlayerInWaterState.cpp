#include "game/player/states/PlayerInWaterState.h"

#include "engine/inject/Container.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/movement/Gravity.h"
#include "game/sea/BobbingOnWavesBeh.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float MAX_PLUNGE = 0.35f;     ///< Below the lowest bobbing height.
constexpr float SURFACING_SPEED = 1.2f; ///< Units a second.

} // namespace

void PlayerInWaterState::Construct(Container& container) {
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void PlayerInWaterState::OnEnable() {
    // Never paused, because his position can be written while play is paused.
    _update->Start({this, &PlayerInWaterState::Tick}, ProcessFlag::Independent);
    GlobalEvents::Hero().PlayerFellInWater.Invoke();
}

void PlayerInWaterState::OnDisable() {
    _update->Stop();
    GlobalEvents::Hero().PlayerWalkedOutOfTheWater.Invoke();
}

void PlayerInWaterState::Tick(float dt) {
    Vec3 position = rootTransform->GetPosition();
    const bool isAfloat = position.y <= depth;
    bobbing->SetEnabled(isAfloat);
    gravityBehaviour->SetEnabled(!isAfloat);

    // A fall overshoots, most of all in a long frame, and from too deep he could not climb back aboard.
    if (position.y < bobbing->minY) {
        position.y = MoveTowards(std::max(position.y, bobbing->minY - MAX_PLUNGE), bobbing->minY,
                                 SURFACING_SPEED * dt);
        rootTransform->SetPosition(position);
    }
}

} // namespace tide
