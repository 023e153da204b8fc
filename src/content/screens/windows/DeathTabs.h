#pragma once

namespace tide {

inline constexpr const char* DEATH_TAB_TEMPLATE = "DeathTabView";

/// The asset names of the `DeathTabConfig`s.
namespace death_tab {
inline constexpr const char* FREE = "DeathTabFree";
inline constexpr const char* AD = "DeathTabAd";
inline constexpr const char* GOLD = "DeathTabGold";
inline constexpr const char* FIRST_DEATH = "DeathTabFirstDeath";
} // namespace death_tab

/// The card that offers one way back to life, and its four wordings.
void RegisterDeathTabs();

} // namespace tide
