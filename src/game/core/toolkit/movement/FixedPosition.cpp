/*
 * Each physics step overwrites the chosen axes of the node's position with a value that glides at
 * constant speed towards a target, and leaves the other axes as they were read.
 */
#include "game/core/toolkit/movement/FixedPosition.h"

#include "engine/base/Time.h"

namespace tide {

void FixedPosition::SetGlobalOffset(Vec3 offset) {
    // The old target becomes the start even if it was not reached: from an initial y of 2, offsets
    // of 1 and then 4 glide from 3 to 6.
    _currentPosition = std::exchange(_targetPosition, _initialPosition + offset);
}

void FixedPosition::OnCreate() {
    _initialPosition = _targetPosition = _currentPosition = GetNode().GetPosition();
}

void FixedPosition::OnPhysicsStep() {
    const float step = Time::GetDelta() * POSITION_LERP_SPEED;
    Vec3 position = GetNode().GetPosition();
    for (int i = 0; i < 3; ++i) {
        if (fixedAxis[static_cast<std::size_t>(i)]) {
            position[i] = _currentPosition[i] = MoveTowards(_currentPosition[i], _targetPosition[i], step);
        }
    }
    GetNode().SetPosition(position);
}

} // namespace tide
