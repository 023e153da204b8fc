/*
 * Returns the assets path that the build defines as a macro.
 */
#include <filesystem>

namespace tide {

std::filesystem::path GetProjectAssets() {
    return TIDEWRACK_ASSETS;
}

} // namespace tide
