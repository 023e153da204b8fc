#pragma once

namespace tide {

// Each registers the jointed figures, under the names that the design data gives them, and their animators.
// A figure faces +z.

/// "ReefShark" and "GreatShark", whose origin is at the jaws.
void RegisterSharkFigures();
/// The part of "Wreckback" that is the wreck on its back, its hull.
inline constexpr const char* WRECKBACK_HULL = "Wreck";

/// "Crab", and the boss "Wreckback".
void RegisterCrabFigures();
/// "Boar" and "Lizard".
void RegisterBeastFigures();

} // namespace tide
