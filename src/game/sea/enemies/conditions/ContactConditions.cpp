/*
 * Turns contact events into a state that can be polled. CollisionCondition counts entries and
 * exits on its layers between enabling and disabling, while InTriggerCondition subscribes once at
 * creation and lets Track decide what each contact means.
 */
#include "game/sea/enemies/conditions/ContactConditions.h"

#include "engine/base/Value.h"
#include "game/core/events/CollisionEventArgs.h"
#include "game/core/toolkit/events/ListenerAsset.h"

#include <algorithm>

namespace tide {

void CollisionCondition::OnEnable() {
    _counter = 0;
    const CollisionListener::Handler handler{this, &CollisionCondition::OnContact};
    // One handler serves both subscriptions, since OnContact tells entry from exit by onEnter.
    collisionListener->Subscribe(handler, handler);
}

void CollisionCondition::OnDisable() {
    if (collisionListener) {
        const CollisionListener::Handler handler{this, &CollisionCondition::OnContact};
        collisionListener->Unsubscribe(handler, handler);
    }
}

void CollisionCondition::OnContact(CollisionListener&, const Contact& contact) {
    if (CollisionListener::GetMask(contact->other.Get()) & filterMask) {
        // Something already inside at enabling was never counted, so its exit must not take the
        // count below zero: 0 - 1 is held at 0, and the next entry gives 1 instead of 0.
        _counter = std::max(0, _counter + (contact->onEnter ? 1 : -1));
    }
}

void InTriggerCondition::OnCreate() {
    _isMet = startState;
    listener->Subscribe({this, &InTriggerCondition::OnEvent});
}

void InTriggerCondition::OnEvent(const Value&, const Value& content) {
    if (const auto* contact = content.As<CollisionEventArgs>()) {
        // Content of another type leaves the last answer standing. With shouldBe off, an exit
        // makes Track false, and false == false is met.
        _isMet = Track(contact->onEnter) == shouldBe;
    }
}

bool DebrisInTriggerCondition::Track(bool onEnter) {
    // With two things inside, one exit leaves 2 - 1 = 1, which still counts as occupied.
    _counter += onEnter ? 1 : -1;
    return _counter > 0;
}

} // namespace tide
