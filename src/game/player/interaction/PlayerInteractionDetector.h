#pragma once

#include "engine/physics/Physics.h"
#include "game/core/GameBeh.h"

#include <memory>

namespace tide {

class IInteractableObject;
class UpdateProcessHelper;

/// Decides which one object the hero has in hand, and announces each change as `IntersectionDetected`: what
/// he was sent to, as soon as his rays meet it or it lies beside him; else what lies on the ground beside
/// him; else what he faces; else what he stands in.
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

    /// What was sought, if in hand; else the nearest that lies underfoot within the rays' reach; else the
    /// nearest along the first ray that meets any; else the nearest that holds the rays' start.
    [[nodiscard]] std::optional<RaycastHit> GetHit() const;
    /// A tapped thing, which he takes before anything that stands nearer, until it is used, another is
    /// sought or he dies. Null for none.
    void Seek(IInteractableObject* object);
    /// Where the rays meet the object, if it is the target and they meet it away from the hero's feet. Turned
    /// there, the hero keeps it in sight; turned to its middle, he may lose a wide thing or one that a side
    /// ray met.
    [[nodiscard]] std::optional<Vec3> FindSightOf(const IInteractableObject& object) const;
    /// The nearest point of the object's solid side, if a ray straight toward it meets the object before
    /// anything else: turned there, he faces it square, and keeps it in sight.
    [[nodiscard]] std::optional<Vec3> FindFrontOf(const IInteractableObject& object) const;
    /// Whether, of the things within the rays' reach, the object lies clearly nearest his feet, seen from
    /// above, or lies on the ground: so that he stands at it, and not at a neighbour of it, nor between the
    /// two, though his rays meet it past that one.
    [[nodiscard]] bool IsNearest(const IInteractableObject& object) const;

private:
    [[nodiscard]] std::optional<RaycastHit> GetSought() const;
    /// A sack or a body beside him: he takes it however he faces, before a station whose box lies nearer.
    [[nodiscard]] std::optional<RaycastHit> GetUnderfoot(const IInteractableObject* only = nullptr) const;
    [[nodiscard]] std::optional<RaycastHit> GetFaced() const;
    [[nodiscard]] std::optional<RaycastHit> GetStoodIn() const;
    [[nodiscard]] RaycastHit AtFeet(Collider& collider) const;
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
    Ref<IInteractableObject> _sought;
    bool _hasTarget = false; ///< Still true when the target has been destroyed.
};

} // namespace tide
