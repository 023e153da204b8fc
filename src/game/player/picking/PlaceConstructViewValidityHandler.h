#pragma once

#include "engine/assets/Assets.h"

#include <memory>

namespace tide {

class GameConstruction;
class GameRaft;
class Material;
class MeshRenderer;

/// Colours a construction by whether it can stand where it is held.
class PlaceConstructViewValidityHandler final : public Asset {
public:
    std::shared_ptr<Material> notValid;
    std::shared_ptr<Material> valid;
    std::shared_ptr<Material> notActive;

    /// Also publishes the verdict as `NewConstructionPosition`.
    void Handle(GameConstruction& construction, MeshRenderer& renderer, GameRaft& raft);
    void SetActive(MeshRenderer& renderer, const std::shared_ptr<Material>& defaultMaterial,
                   bool isActive) const;
};

} // namespace tide
