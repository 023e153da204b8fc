#pragma once

#include "content/islands/kit/Island.h"
#include "game/world/resources/ResourcesSceneObject.h"

namespace tide {

/// What the hero can work with a tool. The name of each is its system name.
enum class Resource { Palm, Rock, IronVein, CopperVein, CoalSeam, SandPit, Thicket, Wreck };

ResourcesSceneObject& AddResource(Island& island, Resource kind, Spot spot);
void AddResources(Island& island, Resource kind, const std::vector<Spot>& spots);

} // namespace tide
