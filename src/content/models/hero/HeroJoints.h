#pragma once

#include <string_view>

/// The names of the nodes that the hero's clips move.
namespace tide::hero_joint {

inline constexpr std::string_view HIPS = "Hips";
inline constexpr std::string_view CHEST = "Chest";
inline constexpr std::string_view HEAD = "Head";
inline constexpr std::string_view EYES = "Eyes";
inline constexpr std::string_view ARM_LEFT = "ArmLeft";
inline constexpr std::string_view ARM_RIGHT = "ArmRight";
inline constexpr std::string_view ELBOW_LEFT = "ElbowLeft";
inline constexpr std::string_view ELBOW_RIGHT = "ElbowRight";
inline constexpr std::string_view WRIST = "Wrist"; ///< The right one. It turns only what the hand holds.
inline constexpr std::string_view THIGH_LEFT = "ThighLeft";
inline constexpr std::string_view THIGH_RIGHT = "ThighRight";
inline constexpr std::string_view KNEE_LEFT = "KneeLeft";
inline constexpr std::string_view KNEE_RIGHT = "KneeRight";

} // namespace tide::hero_joint

/// The mounts of his outfit that no clip moves of its own.
namespace tide::hero_mount {

inline constexpr std::string_view BACKPACK = "pivot_backpack";

} // namespace tide::hero_mount
