/*
 * Finds the assets folder, the data folder and the locale from the program's own path and the
 * environment variables. Each search takes the first candidate that fits.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <stdexcept>

namespace tide {

namespace fs = std::filesystem;

namespace {

std::string ReadVariable(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty variables look the same to the callers.
    return value ? value : "";
}

bool HoldsAssets(const fs::path& folder) {
    std::error_code ignored;
    // The error code keeps an unreadable folder from throwing here; it counts as one without
    // assets.
    return fs::exists(folder / "settings.json", ignored);
}

} // namespace

fs::path FindAssetsFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    // For a program in /usr/bin this is /usr/share/tidewrack/assets.
    const fs::path installed = programFolder.parent_path() / "share/tidewrack/assets";
    for (const fs::path& folder : {beside, installed}) {
        if (HoldsAssets(folder)) {
            return fs::canonical(folder);
        }
    }
    throw std::runtime_error("the assets folder is missing: it is neither " + beside.string() + " nor " +
                             installed.string());
}

void RequireAssetsFolder(const fs::path& folder) {
    if (!HoldsAssets(folder)) {
        throw std::runtime_error("the assets folder is missing: " + folder.string() +
                                 " has no settings.json");
    }
}

fs::path FindDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as is an empty one, so the folder never depends on the
    // working directory.
    if (const fs::path dataHome = ReadVariable("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "tidewrack";
    }
    if (const fs::path home = ReadVariable("HOME"); !home.empty()) {
        return home / ".local/share/tidewrack";
    }
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

std::string FindLocale() {
    // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = ReadVariable(name); !locale.empty()) {
            return locale;
        }
    }
    return {};
}

} // namespace tide
