#pragma once

namespace tide {

/// The names of the templates of what floats over workstations and storages.
namespace billboard {
inline constexpr const char* VIEW = "ProgressBillboard";        ///< `FloatingCraftProgressView`
inline constexpr const char* CRAFT_MARK = "BillboardCraft";     ///< `FloatingCraftProgressItem`
inline constexpr const char* UPGRADE_MARK = "BillboardUpgrade"; ///< `FloatingConstructionUpgradeNotificator`
} // namespace billboard

void RegisterBillboards();

} // namespace tide
