/*
 * Packs colours into bytes and blends them channel by channel, alpha included.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

namespace tide {

std::uint32_t Color::Pack() const {
    const auto toByte = [](float channel) {
        // Adding 0.5 rounds to nearest, so 0.5 becomes 128; NaN fails the comparison and gives 0.
        return channel > 0 ? static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f) : 0;
    };
    return toByte(r) | toByte(g) << 8 | toByte(b) << 16 | toByte(a) << 24;
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace tide
