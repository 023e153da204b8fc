/*
 * Ties colliders to the physics world and builds their world-space shapes from the node's pose and
 * scale on request. Enabling creates a Body and adds it to the world, disabling takes it out, and
 * setters report a change only while that body exists. A shape is worked out afresh from the
 * current fields, so changes made while disabled are not lost.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Log.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace tide {

Collider::Collider(Vec3 center) : _center(center) {}

Collider::~Collider() {
    // Virtual calls no longer reach derived classes here, so the class is named; a second call
    // finds no body and does nothing.
    Collider::OnDisable();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    MarkChanged();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    MarkChanged();
}

Bounds Collider::GetBounds() const {
    return MakeShape().GetBounds();
}

void Collider::OnEnable() {
    WatchPose();
    _body = std::make_unique<Body>();
    _body->collider = this;
    PhysicsWorld::Get().Add(*_body);
}

void Collider::OnDisable() {
    // Peek may give null when the world is already gone. The body must leave the world before it
    // is destroyed.
    if (PhysicsWorld* world = PhysicsWorld::Peek(); world && _body) {
        world->Remove(*_body);
    }
    _body.reset();
}

void Collider::MarkChanged() {
    if (_body) {
        PhysicsWorld::Get().MarkChanged(*_body);
    }
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    MarkChanged();
}

Shape BoxCollider::MakeShape() const {
    const SceneNode& node = GetNode();
    const Vec3 halfSize = glm::abs(_size * node.GetWorldScale()) * 0.5f;
    return Shape(convex::Box{node.TransformPoint(GetCenter()), node.GetRotation(), halfSize});
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

Shape SphereCollider::MakeShape() const {
    const Vec3 center = GetNode().TransformPoint(GetCenter());
    const Vec3 scale = glm::abs(GetNode().GetWorldScale());
    // A capsule whose ends coincide is a ball.
    return Shape(convex::Capsule{center, center, std::abs(_radius) * std::max({scale.x, scale.y, scale.z})});
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkChanged();
}

Shape CapsuleCollider::MakeShape() const {
    return MakeShapeAlong(GetNode().GetUp());
}

Shape CapsuleCollider::MakeShapeAlong(Vec3 direction) const {
    const Vec3 center = GetNode().TransformPoint(GetCenter());
    const Vec3 scale = glm::abs(GetNode().GetWorldScale());
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // The round ends are part of the height: height 2 and radius 0.5 put the end centres 0.5 from
    // the middle. A height below the diameter gives a ball.
    const Vec3 reach = direction * std::max(_height * scale.y / 2 - radius, 0.0f);
    return Shape(convex::Capsule{center - reach, center + reach, radius});
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) : Collider({}) {
    // The test for an empty list must come first, as the maximum of an empty range is undefined.
    if (indices.empty() || indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        Log::Error("A mesh collider's {} indices make no triangles of its {} vertices", indices.size(),
                   vertices.size());
        return;
    }
    _mesh = std::make_shared<CollisionMesh>(std::move(vertices), std::move(indices));
}

Shape MeshCollider::MakeShape() const {
    const Mat4 toWorld = GetNode().GetWorldMatrix() * ComposeMatrix(GetCenter(), Quat(), Vec3(1));
    // A rejected index list left no mesh, so the collider has an empty shape.
    return _mesh ? Shape(*_mesh, toWorld) : Shape();
}

} // namespace tide
