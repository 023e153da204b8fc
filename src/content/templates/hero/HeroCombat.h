#pragma once

#include <string_view>

namespace tide {

class SceneNode;
struct HeroRig;

/// Lets the hero go for an enemy and strike it.
void AddCombat(const HeroRig& hero);

/// Makes a held model a weapon, if its template's name is a weapon's.
void ArmHeldModel(SceneNode& root, std::string_view name);

/// The arrow and the musket ball.
void RegisterProjectiles();

} // namespace tide
