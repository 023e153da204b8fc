#pragma once

namespace tide {

/// The parameters of the hero's animator that his states set. The game's code names the others itself.
namespace hero_animation {

inline constexpr const char* CONTROLLER = "HeroAnimator";

inline constexpr const char* MOVE_SPEED = "MoveSpeed";

// Bools, true for as long as the state lasts.
inline constexpr const char* SWIMMING = "Swimming";
inline constexpr const char* DEAD = "Dead";
inline constexpr const char* DROWNED = "Drowned";
inline constexpr const char* CHOP = "Chopping";
inline constexpr const char* MINE = "Mining";
inline constexpr const char* DIG = "Digging";
inline constexpr const char* HAMMER = "Hammering";
inline constexpr const char* SLASH = "Slashing";
inline constexpr const char* GATHER = "Gathering";
inline constexpr const char* THROW = "Throwing";
inline constexpr const char* PULL = "Pulling";
inline constexpr const char* REEL = "Reeling";

// Triggers.
inline constexpr const char* HIT = "Hit";
inline constexpr const char* CAST = "Cast";

/// From the start of a throw, or of a cast, to the moment that the hook or the bobber flies.
inline constexpr float RELEASE_SECONDS = 0.3f;

} // namespace hero_animation

void RegisterHeroAnimator();

} // namespace tide
