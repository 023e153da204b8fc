/*
 * Each update works out the blend from the axes and its own last value.
 */
#include "game/player/movement/PlayerMoveBlendBeh.h"

#include "game/fx/AnimatorHolder.h"

namespace tide {

namespace {

constexpr float MIN_INPUT = 0.01f;
// Without input, 1 falls to 0.1488, then to about 0.022.
constexpr float DECAY_PER_FRAME = 0.1488f;

} // namespace

void PlayerMoveBlendBeh::OnUpdate() {
    _prevMag = Length(_axes.Get()) > MIN_INPUT ? 1 : _prevMag * DECAY_PER_FRAME;
    if (animatorHolder) {
        animatorHolder->SetValue(paramName, _prevMag);
    }
}

} // namespace tide
