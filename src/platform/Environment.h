#pragma once

#include <filesystem>
#include <string>

// What a host learns from the process that it runs in. Failures throw, with a line for the player.

namespace tide {

/// "assets" beside the program, as in a build folder, or "../share/tidewrack/assets", as once installed.
std::filesystem::path FindAssetsFolder();

/// Throws unless the folder holds the game's assets.
void RequireAssetsFolder(const std::filesystem::path& folder);

/// $XDG_DATA_HOME/tidewrack, which unless set is ~/.local/share/tidewrack.
std::filesystem::path FindDataFolder();

/// The locale that the player reads messages in; empty if none is set.
std::string FindLocale();

} // namespace tide
