#pragma once

#include "game/core/messages/MessageToken.h"
#include "game/player/detection/CollisionListener.h"
#include "game/player/interaction/Interactable.h"

#include <optional>

namespace tide {

/// Runs an object's reactions when it becomes, or is no longer, the hero's target.
class InteractionListener : public Component {
public:
    Event<> onEnter;
    Event<> onExit;

    /// Whether the object may be a target at all; not the component's own switch. Turning it off is an exit.
    [[nodiscard]] bool IsListening() const { return _enabled; }
    void SetListening(bool isListening);

    // Both raise the event, then tell the `IInteractionComponent`s above and below the node.
    void OnEnter();
    void OnExit();

    void SubscribeOnInteraction(const Callback<>& enter, const Callback<>& exit);
    void UnsubscribeOnInteraction(const Callback<>& enter, const Callback<>& exit);
    /// Removes all that were subscribed, and leaves the authored ones.
    void UnsubscribeOnInteraction();

    /// The node of the nearest listener at or above this one, or else below it.
    [[nodiscard]] static SceneNode* GetListenerObject(const SceneNode* node);

protected:
    virtual void OnIntersection(const Contact& contact);

private:
    void Tell(void (IInteractionComponent::*reaction)());
    [[nodiscard]] std::vector<Ref<IInteractionComponent>> FindComponents() const;

    Event<> _subscribedEnter;
    Event<> _subscribedExit;
    std::optional<std::vector<Ref<IInteractionComponent>>> _components;
    bool _enabled = true;
};

/// Reacts to what the hero faces or stands by.
class PlayerInteractionListener final : public InteractionListener {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIntersection(const Contact& contact) override;

    bool _prevStatus = true;
};

/// Reacts to the hero's detectors of floating loot.
class DebrisCollisionListener final : public InteractionListener {
private:
    void OnEnable() override;
    void OnDisable() override { _token.Dispose(); }

    MessageToken _token;
};

/// The older, simpler listener: reacts to the hero's body in the trigger on its node.
class InteractionObjectListener_do_not_use_me_ever_use_PlayerInteractionListener_instead final
    : public Component,
      public ITriggerListener {
public:
    Event<> onEnter;
    Event<> onExit;

private:
    void OnTriggerEnter(Collider& other) override { React(other, onEnter, &IInteractionComponent::OnEnter); }
    void OnTriggerExit(Collider& other) override { React(other, onExit, &IInteractionComponent::OnExit); }
    void React(const Collider& other, const Event<>& event, void (IInteractionComponent::*reaction)()) const {
        if (!ColliderExtensions::IsPlayer(other)) {
            return;
        }
        event.Invoke();
        for (auto* component :
             GetNode().GetComponentsInChildren<IInteractionComponent>(Search::IncludeInactive)) {
            (component->*reaction)();
        }
    }
};

} // namespace tide
