#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <array>
#include <cmath>

namespace tide {

namespace {

// Each family is given by its "in" curve; the other two are that curve mirrored.

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

float Back(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
    return Cubic(t) + TEN_PERCENT_OVERSHOOT * Quad(t) * (t - 1);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    constexpr float HALVINGS = 10;
    return std::exp2(HALVINGS * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// Four parabolic hops, each twice as long as the one before; the last ends at its peak.
float Bounce(float t) {
    constexpr float LAST_HALF_WIDTH = 1 / 2.75f;
    float peak = 1;
    float halfWidth = LAST_HALF_WIDTH;
    for (int hop = 0; hop < 3 && t < peak - halfWidth; ++hop) {
        peak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return (Quad(halfWidth) - Quad(t - peak)) / Quad(LAST_HALF_WIDTH);
}

/// In the order of `Ease`, which lists in, out and in-out for each.
constexpr std::array FAMILIES{Sine, Quad, Cubic, Quart, Back, Elastic, Bounce};
enum Variant { IN, OUT, IN_OUT, VARIANT_COUNT };

} // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto curve = FAMILIES.at(index / VARIANT_COUNT);
    switch (index % VARIANT_COUNT) {
    case IN:
        return curve(t);
    case OUT:
        return 1 - curve(1 - t);
    default:
        return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

} // namespace tide
