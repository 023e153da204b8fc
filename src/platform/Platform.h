#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tide {

struct PlatformOptions {
    std::filesystem::path dataFolder{};
    std::string locale{}; ///< As in "es_MX.UTF-8".
    bool isEditor = true;
};

/// Why a run cannot start. `what()` says it in English for the crash report; `GetTold()` says it to the
/// player, in the language chosen in the settings, and `GetOk()` is the word of the button that takes it in.
class StartRefused : public std::runtime_error {
public:
    StartRefused(const std::string& reason, std::string told, std::string ok)
        : std::runtime_error(reason), _told(std::move(told)), _ok(std::move(ok)) {}

    [[nodiscard]] const std::string& GetTold() const { return _told; }
    [[nodiscard]] const std::string& GetOk() const { return _ok; }

private:
    std::string _told;
    std::string _ok;
};

/// What ties a run to the device. The host sets it up straight after making the engine. Where nobody does, as
/// in most tests, there is no data folder and preferences and saves last only for the run.
class Platform {
public:
    /// Makes the data folder and claims it for the run. Throws `StartRefused` when it cannot be made or
    /// another instance of the game has it.
    static void SetUp(PlatformOptions options);
    [[nodiscard]] static const PlatformOptions& GetOptions();

    /// Where saves, preferences and logs live; empty when there is no such place.
    [[nodiscard]] static const std::filesystem::path& GetDataFolder() { return GetOptions().dataFolder; }
};

} // namespace tide
