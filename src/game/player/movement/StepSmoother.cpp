#include "game/player/movement/StepSmoother.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float RISE_SPEED = 4.5f; ///< Units a second; faster than he climbs any slope.
constexpr float MAX_LAG = 0.8f;

} // namespace

void StepSmoother::OnLateUpdate() {
    const float feet = GetNode().GetParent()->GetPosition().y;
    _height = std::clamp(_height.value_or(feet) + RISE_SPEED * Time::GetDelta(), feet - MAX_LAG, feet);
    if (const Vec3 lag{0, *_height - feet, 0}; lag != GetNode().GetLocalPosition()) {
        GetNode().SetLocalPosition(lag);
    }
}

} // namespace tide
