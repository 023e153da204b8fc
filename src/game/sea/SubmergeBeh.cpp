/*
 * Closes a share of the remaining height gap at each tick, until the squared gap falls below the
 * tolerance.
 */
#include "game/sea/SubmergeBeh.h"

#include "engine/inject/Container.h"
#include "game/core/processes/UpdateProcessHelper.h"

#include <algorithm>
#include <limits>

namespace tide {

void SubmergeBeh::Construct(Container& container) {
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void SubmergeBeh::OnEnable() {
    // Starts at the largest value, so that the finishing test cannot pass before the first tick
    // has measured the gap.
    _magnitude = std::numeric_limits<float>::max();
    _update->Start({this, &SubmergeBeh::Tick}, ProcessFlag::MainGameplay,
                   {this, [this] { return _magnitude < TOLERANCE; }});
}

void SubmergeBeh::OnDisable() {
    _update->Stop();
}

void SubmergeBeh::Tick(float dt) {
    const Vec3 position = transform->GetPosition();
    const Vec3 gap{0, depth - position.y, 0};
    _magnitude = SqrLength(gap);
    transform->SetPosition(position +
                           transform->GetRotation() * gap * std::min(1.0f, submergeSpeedMult * dt));
}

} // namespace tide
