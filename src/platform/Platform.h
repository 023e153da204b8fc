#pragma once

#include <filesystem>
#include <string>

namespace tide {

struct PlatformOptions {
    std::filesystem::path dataFolder{};
    std::string locale{}; ///< As in "es_MX.UTF-8".
    bool isEditor = true;
};

/// What ties a run to the device. The host sets it up straight after making the engine. Where nobody does, as
/// in most tests, there is no data folder and preferences and saves last only for the run.
class Platform {
public:
    /// Makes the data folder and claims it for the run. Throws, with a line for the player, when it cannot be
    /// made or another instance of the game has it.
    static void SetUp(PlatformOptions options);
    [[nodiscard]] static const PlatformOptions& GetOptions();

    /// Where saves, preferences and logs live; empty when there is no such place.
    [[nodiscard]] static const std::filesystem::path& GetDataFolder() { return GetOptions().dataFolder; }
};

} // namespace tide
