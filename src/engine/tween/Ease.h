#pragma once

namespace tide {

/// How a change is paced: "in" starts slowly, "out" ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the change that is done at time `t`. Exactly 0 up to 0 and 1 from 1 on; between them the back
/// and elastic curves overshoot.
float Evaluate(Ease ease, float t);

} // namespace tide
