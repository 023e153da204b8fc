#pragma once

#include <string_view>

namespace tide {

struct PixelSize {
    int width = 1280;
    int height = 720;

    /// Reads "1280x720". Throws `std::invalid_argument`, with a line for the player, for anything else and
    /// for a size that the game cannot be shown at.
    static PixelSize Parse(std::string_view text);
};

inline constexpr PixelSize SMALLEST_SCREEN{320, 180};
inline constexpr PixelSize LARGEST_SCREEN{8192, 8192};

} // namespace tide
