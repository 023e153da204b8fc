#pragma once

namespace tide {

/// The templates that drive enemies. Each loads the figure of whatever kind it is given.
namespace enemy_controller {
inline constexpr const char* SHARK = "SharkController";
inline constexpr const char* WALKER = "EnemyController";
inline constexpr const char* BOSS = "BossController";
} // namespace enemy_controller

/// The enemies' figures and templates, and the circle that marks the one in focus.
void RegisterEnemies();

// Parts of `RegisterEnemies`.
void RegisterSharkController();
void RegisterWalkerControllers();

} // namespace tide
