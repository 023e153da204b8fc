#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Layers.h"

#include <array>
#include <memory>
#include <vector>

struct btDbvt;
struct btDbvtNode;

namespace tide {

class Collider;
class ITriggerListener;

/// An enabled collider as the world knows it. The collider owns it, and makes a new one each time it is
/// enabled.
struct Body : Object {
    Collider* collider = nullptr;
    std::uint64_t serial = 0; ///< Rises in the order of enabling, which is the order of every answer.
    Shape shape;
    LayerMask layer = 0;
    btDbvtNode* leaf = nullptr;
    std::vector<Body*> contacts;
    bool isShapeStale = false;
    bool areContactsStale = false;
};

/// Every enabled collider of the run. It looks only at those that have changed, so the rest cost nothing.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();
    /// Null when this run has no world, or no longer has one.
    static PhysicsWorld* Peek();

    void Add(Body& body);
    /// Its contacts are forgotten without an exit.
    void Remove(Body& body);
    void MarkChanged(Body& body);

    /// The bodies whose bounds touch a box, or lie on a ray.
    std::vector<Body*> FindNear(const Bounds& bounds, LayerMask mask);
    std::vector<Body*> FindAlong(const Ray& ray, float distance, LayerMask mask);

    [[nodiscard]] LayerMask GetCollisionMask(int layer) const;
    void SetLayersCollide(int first, int second, bool collide);

private:
    struct ContactChange {
        Ref<Body> first;
        Ref<Body> second;
        bool isEnter = false;
    };

    void UpdateShapes();
    void UpdateShape(Body& body);
    void Step();
    std::vector<Body*> FindContacts(const Body& body);
    void UpdateContacts(Body& body, std::vector<ContactChange>& changes);
    static void Tell(const Ref<Body>& body, const Ref<Body>& other, bool isEnter);

    std::unique_ptr<btDbvt> _tree;
    std::vector<Ref<Body>> _staleShapes;
    std::vector<Ref<Body>> _staleContacts;
    std::array<LayerMask, LAYER_COUNT> _collisionMasks{};
    std::uint64_t _lastSerial = 0;
};

} // namespace tide
