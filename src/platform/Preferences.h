#pragma once

#include <string>
#include <string_view>

namespace tide {

/// The persistent key-value store for the player's few settings. A change is written at once.
/// A key that is missing, or holds a value of another kind, reads as the fallback.
class Preferences {
public:
    [[nodiscard]] static bool HasKey(std::string_view key);

    [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);

    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
};

} // namespace tide
