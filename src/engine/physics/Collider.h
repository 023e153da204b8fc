#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tide {

class Collider;
class CollisionMesh;
class Shape;
struct Body;

/// A component that hears about the contacts of the colliders on its own node, whether or not it is switched
/// on. Both sides of a contact are told, in the physics step, and at least one of the two is a trigger.
/// Appearing inside gives an enter; being disabled, destroyed or unloaded gives no exit.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// A volume that follows its node's pose, scale and layer. Sizes are in the node's own space.
///
///     node.AddComponent<SphereCollider>(2.0f).SetTrigger(true);
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports contacts and is hit by queries, but stops nobody.
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    [[nodiscard]] Vec3 GetCenter() const { return _center; }
    void SetCenter(Vec3 center);

    /// In the world.
    [[nodiscard]] Bounds GetBounds() const;

    /// Where the collider stands in the world now; for the engine's own use.
    [[nodiscard]] virtual Shape MakeShape() const = 0;

protected:
    explicit Collider(Vec3 center);

    void OnEnable() override;
    void OnDisable() override;
    void MarkChanged();

private:
    void OnPoseChanged() override { MarkChanged(); }
    void OnLayerChanged() override { MarkChanged(); }

    Vec3 _center;
    bool _isTrigger = false;
    std::unique_ptr<Body> _body; ///< Present while enabled.
};

/// A box that turns with its node.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), _size(size) {}

    [[nodiscard]] Vec3 GetSize() const { return _size; }
    void SetSize(Vec3 size);

    [[nodiscard]] Shape MakeShape() const override;

private:
    Vec3 _size;
};

/// A ball, scaled by the largest of its node's scales. With radius 0 it is a point.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), _radius(radius) {}

    [[nodiscard]] float GetRadius() const { return _radius; }
    void SetRadius(float radius);

    [[nodiscard]] Shape MakeShape() const override;

private:
    float _radius;
};

/// A cylinder with round ends along its node's y axis. The height includes the ends.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), _radius(radius), _height(height) {}

    [[nodiscard]] float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] float GetHeight() const { return _height; }
    void SetHeight(float height);

    [[nodiscard]] Shape MakeShape() const override;

protected:
    [[nodiscard]] Shape MakeShapeAlong(Vec3 direction) const;

private:
    float _radius;
    float _height;
};

/// A hollow surface of two-sided triangles, such as terrain. Two meshes never touch each other.
class MeshCollider : public Collider {
public:
    /// Three indices make a triangle. A list that does not fit the vertices is a logged error.
    MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

    [[nodiscard]] Shape MakeShape() const override;

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};

} // namespace tide
