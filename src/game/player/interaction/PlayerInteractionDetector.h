#pragma once

#include "engine/physics/Physics.h"
#include "game/core/GameBeh.h"

#include <memory>

namespace tide {

class UpdateProcessHelper;

/// Decides which one object the hero is facing, and announces each change as `IntersectionDetected`.
class PlayerInteractionDetector final : public GameBeh {
public:
    /// A ray from a node along its forward axis.
    struct RayInfo {
        Ref<SceneNode> transform{};
        float length = 0;
    };

    LayerMask layerMask = 0;
    /// The first that hits anything decides.
    std::vector<RayInfo> raysInfo;

    [[nodiscard]] std::optional<RaycastHit> GetHit() const;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick();

    Ref<SceneNode> _rootTransform;
    std::shared_ptr<UpdateProcessHelper> _updater;
    Ref<SceneNode> _currentCollision;
    bool _hasTarget = false; ///< Still true when the target has been destroyed.
};

} // namespace tide
