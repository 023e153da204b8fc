/*
 * Sends a collider 10000 units down, counts two physics steps, then disables it and puts it back.
 * The public calls forward to one kept runner component, whose queue holds the origin and callback
 * of each collider that is displaced. Finishing and cancelling both restore the collider from that
 * entry.
 */
#include "game/core/scene/ColliderDisabler.h"

#include "engine/physics/Collider.h"
#include "game/core/scene/KeptRunner.h"

#include <algorithm>
#include <deque>

namespace tide {

namespace {

constexpr int TICKS_FOR_DISABLE_COLLIDER = 2;
constexpr Vec3 OFFSET{0, -10000, 0};

// A mesh is moved by its node, the simple shapes by their centre.

Vec3 GetPosition(const Collider& collider) {
    const bool isMesh = dynamic_cast<const MeshCollider*>(&collider);
    return isMesh ? collider.GetNode().GetLocalPosition() : collider.GetCenter();
}

void SetPosition(Collider& collider, Vec3 position) {
    if (dynamic_cast<MeshCollider*>(&collider)) {
        collider.GetNode().SetLocalPosition(position);
    } else {
        collider.SetCenter(position);
    }
}

/// Counts the physics steps of the colliders that have been sent away.
class ColliderDisablerRunner final : public Component {
public:
    void Begin(Collider& collider, Callback<> callback);
    void Cancel(Collider& collider);

private:
    struct Pending {
        Ref<Collider> collider;
        Vec3 originPosition;
        Callback<> callback;
        int ticksLeft = TICKS_FOR_DISABLE_COLLIDER;
    };

    void OnPhysicsStep() override;
    static void Finish(const Pending& pending);
    auto Find(Collider& collider) { return std::ranges::find(_pending, Ref(&collider), &Pending::collider); }

    std::deque<Pending> _pending; ///< Oldest first, which is the order in which they come due.
};

void ColliderDisablerRunner::Begin(Collider& collider, Callback<> callback) {
    // A second request must not record a new origin: the collider is already displaced, and would
    // be brought back to the place far below.
    if (Find(collider) == _pending.end()) {
        const Vec3 origin = GetPosition(collider);
        _pending.push_back({collider, origin, std::move(callback)});
        SetPosition(collider, origin + OFFSET);
    }
}

void ColliderDisablerRunner::Cancel(Collider& collider) {
    if (const auto pending = Find(collider); pending != _pending.end()) {
        SetPosition(collider, pending->originPosition);
        _pending.erase(pending);
    }
}

void ColliderDisablerRunner::OnPhysicsStep() {
    for (Pending& pending : _pending) {
        --pending.ticksLeft;
    }
    // All entries start at the same count and go down together, so the front one is always among
    // the first due, and the loop may stop at the first that is not.
    while (!_pending.empty() && _pending.front().ticksLeft <= 0) {
        // The entry leaves the queue before its callback runs, so the callback may itself call
        // `Disable` or `Enable`, which change the queue.
        const Pending due = std::move(_pending.front());
        _pending.pop_front();
        Finish(due);
    }
}

void ColliderDisablerRunner::Finish(const Pending& pending) {
    // A collider destroyed in the meantime is dropped without its callback.
    if (pending.collider) {
        // Disabled while still far away, so that the move back starts no new contact.
        pending.collider->SetEnabled(false);
        SetPosition(*pending.collider, pending.originPosition);
        pending.callback();
    }
}

ColliderDisablerRunner& GetRunner() {
    return GetKeptRunner<ColliderDisablerRunner>("ColliderDisabler");
}

} // namespace

void ColliderDisabler::Disable(Collider& collider, Callback<> callback) {
    GetRunner().Begin(collider, std::move(callback));
}

void ColliderDisabler::Enable(Ref<Collider> collider) {
    if (collider) {
        GetRunner().Cancel(*collider);
        collider->SetEnabled(true);
    }
}

} // namespace tide
