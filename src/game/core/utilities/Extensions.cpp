/*
 * Compares rotations, and writes colours and vectors as text.
 */
#include "game/core/utilities/Extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tide {

bool Extensions::Approximately(Quat a, Quat b, float acceptableRange) {
    // For unit quaternions the dot product is the cosine of half the angle between them. Its
    // absolute value is taken because q and -q are the same rotation.
    return 1 - std::abs(glm::dot(a, b)) < acceptableRange;
}

std::string StringExtensions::WithColour(std::string_view text, Color colour) {
    // Clamped to keep two hex digits a channel: 2.0 would give 510, which needs three, and becomes
    // 255.
    const auto toByte = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", toByte(colour.r), toByte(colour.g),
                       toByte(colour.b), text);
}

std::string SerializableVector2::ToString() const {
    return fmt::format("[{}, {}]", x, y);
}

std::string SerializableVector3::ToString() const {
    return fmt::format("[{}, {}, {}]", x, y, z);
}

} // namespace tide
