/*
 * Turns contacts into enter and exit reactions for the node that they concern. Each reaction runs
 * in a fixed order: the listener's own event, then the subscribed callbacks, then the interaction
 * components around the node. PlayerInteractionListener takes its contacts from the global
 * collision event and adds a switch for listening, while DebrisCollisionListener takes them from a
 * hub message.
 */
#include "game/player/interaction/InteractionListeners.h"

#include "game/core/events/CollisionEvents.h"
#include "game/core/messages/PlayerActionMessages.h"

namespace tide {

void InteractionListener::SetListening(bool isListening) {
    _enabled = isListening;
    // Switching off sends an exit even if nothing was entered, so exit reactions must bear being
    // run without an enter.
    if (!isListening) {
        OnExit();
    }
}

void InteractionListener::OnEnter() {
    onEnter.Invoke();
    _subscribedEnter.Invoke();
    Tell(&IInteractionComponent::OnEnter);
}

void InteractionListener::OnExit() {
    onExit.Invoke();
    _subscribedExit.Invoke();
    Tell(&IInteractionComponent::OnExit);
}

void InteractionListener::SubscribeOnInteraction(const Callback<>& enter, const Callback<>& exit) {
    _subscribedEnter.Add(enter);
    _subscribedExit.Add(exit);
}

void InteractionListener::UnsubscribeOnInteraction(const Callback<>& enter, const Callback<>& exit) {
    _subscribedEnter.Remove(enter);
    _subscribedExit.Remove(exit);
}

// Drops everyone's callbacks, not just the caller's; `onEnter`, `onExit` and the components stay
// connected.
void InteractionListener::UnsubscribeOnInteraction() {
    _subscribedEnter.Clear();
    _subscribedExit.Clear();
}

SceneNode* InteractionListener::GetListenerObject(const SceneNode* node) {
    if (!node) {
        return nullptr;
    }
    const auto* listener = node->GetComponentInParent<InteractionListener>();
    // A listener found upwards wins; the children are searched only when there is none.
    if (!listener) {
        listener = node->GetComponentInChildren<InteractionListener>();
    }
    return listener ? &listener->GetNode() : nullptr;
}

void InteractionListener::OnIntersection(const Contact& contact) {
    // A lost contact fires the two exit events but, unlike OnExit, does not tell the components.
    if (!contact || !contact->other) {
        onExit.Invoke();
        _subscribedExit.Invoke();
        return;
    }
    // A contact may concern another object, so its node is first traced to a listener's node.
    // Touching a child collider thus counts for the listener above it.
    if (GetListenerObject(contact->other.Get()) != &GetNode()) {
        return;
    }
    if (contact->onEnter) {
        OnEnter();
    } else {
        OnExit();
    }
}

void InteractionListener::Tell(void (IInteractionComponent::*reaction)()) {
    // Searched for once, at the first reaction, and kept: components added to the nodes later are
    // not told.
    if (!_components) {
        _components = FindComponents();
    }
    for (const Ref<IInteractionComponent>& component : *_components) {
        if (component) {
            (component.Get()->*reaction)();
        }
    }
}

std::vector<Ref<IInteractionComponent>> InteractionListener::FindComponents() const {
    std::vector<Ref<IInteractionComponent>> found;
    const auto append = [&found](const std::vector<IInteractionComponent*>& more) {
        found.insert(found.end(), more.begin(), more.end());
    };
    // Gathers from this node up to the root, then from its children, inactive ones included, and
    // they are told in that order.
    for (const SceneNode* node = &GetNode(); node; node = node->GetParent()) {
        append(node->GetComponents<IInteractionComponent>());
    }
    append(GetNode().GetComponentsInChildren<IInteractionComponent>(Search::IncludeInactive));
    return found;
}

void PlayerInteractionListener::OnEnable() {
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &PlayerInteractionListener::OnIntersection});
}

void PlayerInteractionListener::OnDisable() {
    GlobalEvents::Collisions().IntersectionDetected.Remove(
        {this, &PlayerInteractionListener::OnIntersection});
}

void PlayerInteractionListener::OnIntersection(const Contact& contact) {
    if (!IsListening()) {
        if (std::exchange(_prevStatus, false)) {
            OnExit();
        }
    } else if (!contact || !contact->other) {
        // Handled here rather than in the base class, so that the components hear of the exit as
        // well.
        OnExit();
    } else {
        InteractionListener::OnIntersection(contact);
    }
}

void DebrisCollisionListener::OnEnable() {
    // The message carries the contact itself, which goes through OnIntersection like any other.
    _token = MessageHub::Subscribe<DebrisStatusChanged>(
        {this, [this](const DebrisStatusChanged& message) { OnIntersection(message.content); }});
}

} // namespace tide
