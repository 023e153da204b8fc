#pragma once

/// The scenes that the code loads by name. An island names its own scene.
namespace tide::scene_name {

inline constexpr const char* START = "Start";
inline constexpr const char* SPLASH = "Splash";
inline constexpr const char* GUI = "GUI";
inline constexpr const char* RAFT = "Raft";

} // namespace tide::scene_name
