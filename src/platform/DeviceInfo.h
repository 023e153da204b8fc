#pragma once

#include <optional>
#include <string>

namespace tide {

/// Facts about the application and the device that it runs on.
class DeviceInfo {
public:
    /// "1.0.0"
    [[nodiscard]] static std::string GetVersion();
    [[nodiscard]] static std::string GetIdentifier();
    [[nodiscard]] static std::string GetProductName();

    /// The store that installed the game; empty when none did.
    [[nodiscard]] static std::string GetInstallerName();
    /// "Store" or "DeveloperBuild".
    [[nodiscard]] static std::string GetInstallMode();

    [[nodiscard]] static bool IsAndroid();
    /// True under the development tools and tests, false in the game that players run.
    [[nodiscard]] static bool IsEditor();

    /// "es" and "MX" for the locale "es_MX.UTF-8"; nothing where the locale does not say.
    [[nodiscard]] static std::optional<std::string> GetLanguageCode();
    [[nodiscard]] static std::optional<std::string> GetCountryCode();
};

} // namespace tide
