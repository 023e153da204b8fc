#pragma once

#include <string_view>

namespace tide {

/// The player's switch for sound effects. It is on until they turn it off, and is kept between runs.
class SoundManager {
public:
    static constexpr std::string_view IS_ENABLED_KEY = "SoundEnabled";

    [[nodiscard]] static bool IsEnabled();
    /// A change is saved at once and raises `SoundChanged`.
    static void SetEnabled(bool isEnabled);
};

/// The same for music.
class MusicManager {
public:
    static constexpr std::string_view IS_ENABLED_KEY = "MusicEnabled";

    [[nodiscard]] static bool IsEnabled();
    /// A change is saved at once and raises `MusicChanged`.
    static void SetEnabled(bool isEnabled);
};

} // namespace tide
