#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/toolkit/FloatVariable.h"

namespace tide {

/// Where a thrown hook or bobber meets the water.
inline constexpr float SPLASH_HEIGHT = -0.5f;

/// How something on a line is thrown and pulled back. The variables are read at each use.
struct ThrowSettings {
    Ref<FloatVariable> trollingSpeed;
    Ref<FloatVariable> throwingSpeed; ///< Over the ground.
    Ref<FloatVariable> arcHeight;
};

} // namespace tide
