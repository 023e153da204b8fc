#pragma once

#include "content/models/MeshKit.h"

namespace tide {

/// Adds a model that the hero can hold or carry on his back, and returns it. The recipe puts the grip at the
/// origin, the shaft along +y and the edge toward +z; `middle` is the height that lies against his back.
SceneNode& AddHeldModel(SceneNode& root, std::string_view name, const MeshKit::Recipe& recipe,
                        float middle = 0.3f);

/// The templates of the tools and the weapons.
void RegisterHeldItems();

} // namespace tide
