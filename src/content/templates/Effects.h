#pragma once

namespace tide {

/// The names of the pooled particle effects.
namespace effects {
inline constexpr const char* BLOOD = "BloodEffect";
inline constexpr const char* RAFT_BREAK = "RaftBreakEffect";
inline constexpr const char* LEVEL_UP = "LevelUpEffect";
inline constexpr const char* WATER_SPLASH = "WaterSplashEffect";
} // namespace effects

/// Registers the effects and the manager that spawns them.
void RegisterEffects();

} // namespace tide
