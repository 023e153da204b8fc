#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "engine/scene/Layers.h"
#include "game/core/messages/MessageToken.h"

#include <memory>

namespace tide {

struct CollisionEventArgs;

/// An authored channel that passes some of the game's notifications on to its own subscribers.
class ListenerAsset : public Asset {
public:
    /// Takes the sender and the payload.
    using Handler = Callback<const Value&, const Value&>;

    void Subscribe(const Handler& handler) { _onEvent.Add(handler); }
    void Unsubscribe(const Handler& handler) { _onEvent.Remove(handler); }
    void Invoke(const Value& sender, const Value& payload) const { _onEvent.Invoke(sender, payload); }

private:
    Event<const Value&, const Value&> _onEvent;
};

/// A channel for contacts between chosen layers. Its payload is a shared `CollisionEventArgs`.
class CollisionListenerAsset : public ListenerAsset {
public:
    LayerMask detectorFilter = 0; ///< 0 lets any layer pass.
    LayerMask otherFilter = 0;

    [[nodiscard]] bool Filter(const CollisionEventArgs* args) const;

    /// The last layer passes no filter but 0.
    static bool Compare(LayerMask filterVal, LayerMask testVal);
};

/// Passes on the contacts of `GlobalEvents::Collisions()`, without a sender.
class IntersectionListenerAsset : public CollisionListenerAsset {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIntersection(const std::shared_ptr<CollisionEventArgs>& args);
};

/// The channel for what bumps into the hero.
class PlayerCollidedListenerAsset : public IntersectionListenerAsset {};

/// The channel for what the hero could use.
class PlayerInteractionListenerAsset : public IntersectionListenerAsset {};

/// Passes on the `DebrisStatusChanged` messages.
class DebrisStatusChangedListenerAsset : public CollisionListenerAsset {
private:
    void OnEnable() override;
    void OnDisable() override;

    MessageToken _token;
};

} // namespace tide
