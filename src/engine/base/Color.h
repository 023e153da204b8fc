#pragma once

#include <cstdint>

namespace tide {

/// A colour as it is displayed (sRGB), with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; alpha is kept.
    [[nodiscard]] constexpr Color Shaded(float factor) const {
        return {r * factor, g * factor, b * factor, a};
    }

    /// Four bytes with red lowest, as vertices and pixels hold them.
    [[nodiscard]] std::uint32_t Pack() const;

    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

} // namespace tide
