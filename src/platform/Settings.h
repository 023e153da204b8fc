#pragma once

#include <string>
#include <string_view>

namespace tide {

/// The settings of the build, from assets/settings.json. A path names nested keys: "backend/gameId".
/// A setting that is missing, or of another kind, reads as the fallback.
class Settings {
public:
    [[nodiscard]] static std::string GetString(std::string_view path, std::string_view fallback = {});
    [[nodiscard]] static int GetInt(std::string_view path, int fallback = 0);
    [[nodiscard]] static bool GetBool(std::string_view path, bool fallback = false);
};

} // namespace tide
