#pragma once

#include "engine/physics/Physics.h"
#include "game/core/GameBeh.h"

#include <memory>

namespace tide {

class IInteractableObject;
class UpdateProcessHelper;

/// Decides which one object the hero is facing, or else stands in or has lying beside him, and announces each
/// change as `IntersectionDetected`.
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

    /// The nearest along the first ray that meets any; with none, the nearest that holds the rays' start or
    /// lies underfoot within their reach.
    [[nodiscard]] std::optional<RaycastHit> GetHit() const;
    /// Where the rays meet the object, if it is the target and they meet it away from the hero's feet. Turned
    /// there, the hero keeps it in sight; turned to its middle, he may lose a wide thing or one that a side
    /// ray met.
    [[nodiscard]] std::optional<Vec3> FindSightOf(const IInteractableObject& object) const;

private:
    [[nodiscard]] std::optional<RaycastHit> GetStoodIn() const;
    /// Of the longest ray.
    [[nodiscard]] float GetReach() const;
    /// Along the ground, from the hero.
    [[nodiscard]] float GetDistanceSq(const Collider& collider) const;
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick();

    Ref<SceneNode> _rootTransform;
    std::shared_ptr<UpdateProcessHelper> _updater;
    Ref<SceneNode> _currentCollision;
    Ref<IInteractableObject> _currentUsable; ///< What the target lets the hero use, if anything.
    bool _hasTarget = false;                 ///< Still true when the target has been destroyed.
};

} // namespace tide
