#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tide {

/// Stands on a scene's spawn point, and knows the other places where the hero may arrive.
class PlayerSpawnBeh final : public Component {
public:
    std::vector<Ref<SceneNode>> alternativeSpawnPoints;

    /// Its own node for no name, or, with a warning, when no alternative has that name.
    [[nodiscard]] SceneNode& GetSpawnPointByName(const std::string& name) const;
};

} // namespace tide
