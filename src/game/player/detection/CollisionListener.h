#pragma once

#include "engine/physics/Collider.h"
#include "game/core/events/CollisionEventArgs.h"
#include "game/player/picking/Handlers.h"

namespace tide {

/// A contact, shared by everyone who has heard of it.
using Contact = std::shared_ptr<CollisionEventArgs>;

/// Turns the contacts of the trigger on its node into authored reactions and two events. A direction whose
/// list is empty is silent altogether.
class CollisionListener final : public Component, public ITriggerListener {
public:
    using Handler = Callback<CollisionListener&, const Contact&>;

    std::vector<HandlerHelper> onEnterHandlers;
    std::vector<HandlerHelper> onExitHandlers;

    Event<CollisionListener&, const Contact&> OnEnterEvent;
    Event<CollisionListener&, const Contact&> OnExitEvent;

    /// Authors the same entry for entering and for leaving.
    CollisionListener& Listen(const HandlerHelper& entry);

    void Subscribe(const Handler& onEnter, const Handler& onExit);
    void Unsubscribe(const Handler& onEnter, const Handler& onExit);

    /// Every layer for a null node.
    [[nodiscard]] static LayerMask GetMask(const SceneNode* node);

private:
    void OnTriggerEnter(Collider& other) override { Handle(other.GetNode(), true); }
    void OnTriggerExit(Collider& other) override { Handle(other.GetNode(), false); }
    void Handle(SceneNode& other, bool onEnter);
};

/// Questions about colliders.
struct ColliderExtensions {
    [[nodiscard]] static bool IsPlayer(const Collider& collider);
};

} // namespace tide
