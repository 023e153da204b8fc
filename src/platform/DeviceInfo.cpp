/*
 * Answers questions about the application from its settings, and about the device from the
 * platform's options and the build target. Nothing is cached: each call reads its source again.
 */
#include "platform/DeviceInfo.h"

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tide {

namespace {

/// The locale without its encoding and variant: "es_MX".
std::string GetLocaleName() {
    const std::string& locale = Platform::GetOptions().locale;
    // With neither mark present, `find_first_of` gives `npos` and the whole locale stays.
    return locale.substr(0, locale.find_first_of(".@"));
}

} // namespace

std::string DeviceInfo::GetVersion() {
    return TIDEWRACK_VERSION;
}

std::string DeviceInfo::GetIdentifier() {
    return Settings::GetString("application/identifier");
}

std::string DeviceInfo::GetProductName() {
    return Settings::GetString("application/productName");
}

std::string DeviceInfo::GetInstallerName() {
    return Settings::GetString("application/installer");
}

std::string DeviceInfo::GetInstallMode() {
    // The mode is derived from the installer setting alone.
    return GetInstallerName().empty() ? "DeveloperBuild" : "Store";
}

bool DeviceInfo::IsAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

bool DeviceInfo::IsEditor() {
    return Platform::GetOptions().isEditor;
}

std::optional<std::string> DeviceInfo::GetLanguageCode() {
    const std::string name = GetLocaleName();
    // "C" and "POSIX" name no language. As the encoding is already gone, "C.UTF-8" is caught here
    // too.
    if (name.empty() || name == "C" || name == "POSIX") {
        return std::nullopt;
    }
    return name.substr(0, name.find('_'));
}

std::optional<std::string> DeviceInfo::GetCountryCode() {
    const std::string name = GetLocaleName();
    const std::size_t separator = name.find('_');
    // A bare "es" names a language but no country.
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    return name.substr(separator + 1);
}

} // namespace tide
