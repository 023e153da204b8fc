/*
 * Tracks the enabled colliders as bodies in a Bullet bounding volume tree and reports when
 * triggers start or stop touching. A change only marks a body stale: shapes are refreshed before
 * the next query or Step, contacts only in Step. Queries take candidates from the tree and sort
 * them by serial. Step works out what changed in the contact lists, which hold both directions,
 * and then tells the listeners on both nodes.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Guard.h"
#include "engine/base/RunLocal.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace tide {

namespace {

/// Leaves are this much larger than their bodies, so that small moves leave the tree alone.
constexpr float LEAF_MARGIN = 0.2f;

RunLocal<PhysicsWorld> world;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.GetMin()), ToBullet(bounds.GetMax()));
}

class BodyCollector final : public btDbvt::ICollide {
public:
    explicit BodyCollector(LayerMask mask) : _mask(mask) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        if (auto* body = static_cast<Body*>(leaf->data); body->layer & _mask) {
            _bodies.push_back(body);
        }
    }

    std::vector<Body*> TakeInOrder() {
        // The tree visits leaves in an order that depends on its structure, so sorting makes the
        // answer repeatable.
        std::ranges::sort(_bodies, {}, &Body::serial);
        return std::move(_bodies);
    }

private:
    LayerMask _mask;
    std::vector<Body*> _bodies;
};

bool Holds(const std::vector<Body*>& bodies, const Body* body) {
    return std::ranges::find(bodies, body) != bodies.end();
}

bool AreInContact(const Body& first, const Body& second) {
    const bool hasTrigger = first.collider->IsTrigger() || second.collider->IsTrigger();
    // A body finds itself when it searches its own bounds; the node test throws it out, together
    // with other colliders on the same node.
    if (!hasTrigger || &first.collider->GetNode() == &second.collider->GetNode()) {
        return false;
    }
    // Always asked the same way round, so that rounding cannot make the two disagree.
    return first.serial < second.serial ? first.shape.Overlaps(second.shape)
                                        : second.shape.Overlaps(first.shape);
}

} // namespace

PhysicsWorld::PhysicsWorld() : _tree(std::make_unique<btDbvt>()) {
    _collisionMasks.fill(ALL_LAYERS);
    Engine::AddToPhase(FramePhase::Physics, {this, &PhysicsWorld::Step});
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return *world;
}

PhysicsWorld* PhysicsWorld::Peek() {
    return world.Peek();
}

void PhysicsWorld::Add(Body& body) {
    body.serial = ++_lastSerial;
    MarkChanged(body);
}

void PhysicsWorld::Remove(Body& body) {
    // Contacts point both ways, so the others must let go of this body before it is gone. The
    // stale lists hold Refs, which are checked when they are read.
    for (Body* other : body.contacts) {
        std::erase(other->contacts, &body);
    }
    if (body.leaf) {
        _tree->remove(body.leaf);
    }
}

void PhysicsWorld::MarkChanged(Body& body) {
    // The flag keeps a body in the list once, however often it changes before the next refresh.
    // Shapes and contacts have flags of their own because a query refreshes shapes while contacts
    // wait for Step.
    if (!std::exchange(body.isShapeStale, true)) {
        _staleShapes.emplace_back(body);
    }
    if (!std::exchange(body.areContactsStale, true)) {
        _staleContacts.emplace_back(body);
    }
}

std::vector<Body*> PhysicsWorld::FindNear(const Bounds& bounds, LayerMask mask) {
    UpdateShapes();
    BodyCollector collector(mask);
    _tree->collideTV(_tree->m_root, ToVolume(bounds), collector);
    std::vector<Body*> bodies = collector.TakeInOrder();
    // Leaves are larger than their bodies, so the tree's answer is checked again with the true
    // bounds.
    std::erase_if(bodies, [&](const Body* body) { return !body->shape.GetBounds().Overlaps(bounds); });
    return bodies;
}

std::vector<Body*> PhysicsWorld::FindAlong(const Ray& ray, float distance, LayerMask mask) {
    UpdateShapes();
    BodyCollector collector(mask);
    btDbvt::rayTest(_tree->m_root, ToBullet(ray.origin), ToBullet(ray.GetPoint(distance)), collector);
    return collector.TakeInOrder();
}

LayerMask PhysicsWorld::GetCollisionMask(int layer) const {
    return _collisionMasks.at(static_cast<std::size_t>(layer));
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
    // Both directions are set to keep the matrix symmetric: for layers 2 and 5, the mask of 2
    // changes its bit for 5 and the mask of 5 its bit for 2.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& mask = _collisionMasks.at(static_cast<std::size_t>(layer));
        mask = collide ? mask | MaskOfLayer(other) : mask & ~MaskOfLayer(other);
    }
}

void PhysicsWorld::UpdateShapes() {
    for (const Ref<Body>& body : _staleShapes) {
        if (body) {
            UpdateShape(*body);
        }
    }
    _staleShapes.clear();
}

void PhysicsWorld::UpdateShape(Body& body) {
    body.isShapeStale = false;
    body.shape = body.collider->MakeShape();
    body.layer = MaskOfLayer(body.collider->GetNode().GetLayer());
    btDbvtVolume volume = ToVolume(body.shape.GetBounds());
    if (body.leaf) {
        // Does nothing while the leaf still contains the volume, and otherwise moves it with a
        // fresh margin. `insert` adds no margin, hence the Expand below: a body 1 wide gets a leaf
        // 1.4 wide.
        _tree->update(body.leaf, volume, LEAF_MARGIN);
    } else {
        volume.Expand(ToBullet(Vec3(LEAF_MARGIN)));
        body.leaf = _tree->insert(volume, &body);
    }
}

/// Every contact is settled before anyone is told, as listeners move and destroy things. Exits come first.
void PhysicsWorld::Step() {
    UpdateShapes();
    std::vector<ContactChange> changes;
    for (const Ref<Body>& body : _staleContacts) {
        if (body) {
            UpdateContacts(*body, changes);
        }
    }
    // Cleared before listeners run, so that what they change is kept for the next Step.
    _staleContacts.clear();
    std::ranges::stable_sort(changes, {}, &ContactChange::isEnter);
    for (const ContactChange& change : changes) {
        Tell(change.first, change.second, change.isEnter);
        Tell(change.second, change.first, change.isEnter);
    }
}

std::vector<Body*> PhysicsWorld::FindContacts(const Body& body) {
    const LayerMask mask = GetCollisionMask(body.collider->GetNode().GetLayer());
    std::vector<Body*> contacts = FindNear(body.shape.GetBounds(), mask);
    std::erase_if(contacts, [&](const Body* other) { return !AreInContact(body, *other); });
    return contacts;
}

void PhysicsWorld::UpdateContacts(Body& body, std::vector<ContactChange>& changes) {
    body.areContactsStale = false;
    // The other body's list is brought up to date below as well. If both have changed, the second
    // to be updated finds its list already right, so each change is reported once.
    const std::vector<Body*> before = std::exchange(body.contacts, FindContacts(body));
    for (Body* other : before) {
        if (!Holds(body.contacts, other)) {
            std::erase(other->contacts, &body);
            changes.push_back({body, other, false});
        }
    }
    for (Body* other : body.contacts) {
        if (!Holds(before, other)) {
            other->contacts.push_back(&body);
            changes.push_back({body, other, true});
        }
    }
}

void PhysicsWorld::Tell(const Ref<Body>& body, const Ref<Body>& other, bool isEnter) {
    // A listener told earlier may have destroyed either body.
    if (!body || !other) {
        return;
    }
    const SceneNode& node = body->collider->GetNode();
    Collider& otherCollider = *other->collider;
    const auto notice = isEnter ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerExit;
    for (ITriggerListener* listener : node.GetComponents<ITriggerListener>()) {
        // The list was made before the calls, so each listener is checked again, as is the other
        // collider, which a listener may have destroyed.
        if (Ref<ITriggerListener>(listener) && !otherCollider.IsDestroyed()) {
            Guard([&] { (listener->*notice)(otherCollider); }, [&] { return node.GetPath(); });
        }
    }
}

} // namespace tide
