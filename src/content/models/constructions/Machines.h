#pragma once

#include "engine/base/Math.h"

namespace tide {

class MeshKit;

// The harpoon: a stand, and on it a gun that points along +z about the origin.

inline constexpr float HARPOON_PIVOT_HEIGHT = 1.05f;

void BuildHarpoonStand(MeshKit& kit);
void BuildHarpoonGun(MeshKit& kit);
void BuildHarpoonBolt(MeshKit& kit);

// Its upgrades, in the gun's space.
void BuildHarpoonBarbs(MeshKit& kit);
void BuildHarpoonSpyglass(MeshKit& kit);
void BuildHarpoonWinch(MeshKit& kit);
void BuildHarpoonSpring(MeshKit& kit);

// The engine rides on floats of its own, two cells wide.

inline constexpr Vec3 ENGINE_FUNNEL_TOP{-0.95f, 2.35f, 0};

void BuildBrokenEngine(MeshKit& kit);
void BuildSteamEngine(MeshKit& kit);

} // namespace tide
