#pragma once

#include "engine/base/Math.h"

namespace tide {

class MeshKit;

/// Where the line leaves a rod, whose grip is at the origin and whose shaft runs along +y.
inline constexpr Vec3 ROD_TIP{0, 1.75f, 0.2f};

/// Its eye is at the origin, and it flies along +z.
void BuildThrownHook(MeshKit& kit);
/// One unit long, along +z.
void BuildRope(MeshKit& kit);
void BuildWoodenRod(MeshKit& kit);
void BuildCopperRod(MeshKit& kit);
/// With the water line at y = 0.
void BuildBobber(MeshKit& kit);

} // namespace tide
