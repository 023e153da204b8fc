#pragma once

#include "game/core/toolkit/states/State.h"
#include "game/player/detection/CollisionListener.h"

namespace tide {

class ListenerAsset;
class Value;

/// Met while a listener touches something on the given layers that it has met since this was enabled; or,
/// with `shouldBe` off, while it does not.
class CollisionCondition final : public StateTransitionCondition {
public:
    bool shouldBe = true;
    Link<CollisionListener> collisionListener{this, "collisionListener"};
    LayerMask filterMask = 0;

    [[nodiscard]] bool IsMet() override { return (_counter > 0) == shouldBe; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(CollisionListener& listener, const Contact& contact);

    int _counter = 0;
};

/// Met while the last contact on a channel was an entry; or, with `shouldBe` off, an exit.
class InTriggerCondition : public StateTransitionCondition {
public:
    bool shouldBe = true;
    Link<ListenerAsset> listener{this, "listener"};
    bool startState = false; ///< The answer before any contact.

private:
    void OnCreate() override;
    void OnEvent(const Value& sender, const Value& content);
    /// Whether anything is inside after this contact.
    virtual bool Track(bool onEnter) { return onEnter; }
};

/// The same for a trigger that several things can be in at once.
class DebrisInTriggerCondition final : public InTriggerCondition {
private:
    bool Track(bool onEnter) override;

    int _counter = 0;
};

} // namespace tide
