#pragma once

#include "engine/inject/Binding.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/Delay.h"
#include "game/player/interaction/Interactable.h"

namespace tide {

class InventoryController;
class Outfit;
class PlayerInteractionMonitor;

/// Carries out an `InteractionStarted`: puts the right tool into the hero's hand, uses the object after one
/// delay and frees the hero after another.
class InteractionManager final : public Object, public IInitializable, public IDisposable {
public:
    InteractionManager(PlayerInteractionMonitor& monitor, Outfit& outfit, InventoryController& controller,
                       Delay::Factory& delay);

    /// After an interaction has succeeded.
    Event<IInteractableObject&> InteractedWithObject;

    void Initialize() override;
    void Dispose() override;

private:
    void OnInteractionStarted(const InteractionStarted& message);
    void OnIntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact);
    void TakeToolFor(ItemType kind);
    void PlaneInteraction(const Ref<InteractionConfig>& config, const Ref<IInteractableObject>& target);
    void Use(const Ref<IInteractableObject>& target);
    void RunAfter(float seconds, const Callback<>& action) const;

    PlayerInteractionMonitor& _monitor;
    Outfit& _outfit;
    InventoryController& _controller;
    Delay::Factory& _delay;
    MessageToken _token;
    bool _isDisposed = false;
};

} // namespace tide
