/*
 * Turns calls on authored handlers into global events and hub messages, so what follows is up to
 * the subscribers.
 */
#include "game/player/picking/DefaultHandlers.h"

#include "game/core/events/CollisionEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/PlayerActionMessages.h"

namespace tide {

void OpenWindowDefaultHandler::Handle(const Value& argument) {
    GlobalEvents::Ui().OpenWindow.Invoke(windowType, argument);
}

void ThrowHookHandler::Handle(const Value&) {
    MessageHub::Publish<TakeLootRequested>(this);
}

void PlayerCollisionHandler::Handle(const Value& argument) {
    if (const auto contact = argument.AsShared<CollisionEventArgs>(); contact && contact->other) {
        GlobalEvents::Collisions().IntersectionDetected.Invoke(contact);
    }
}

void PlayerInWaterHandler::Handle(const Value& argument) {
    // Unlike the plain collision handler, this does not ask for `other`, so a subscriber can get a
    // contact in which it is null.
    if (const auto contact = argument.AsShared<CollisionEventArgs>()) {
        MessageHub::Publish<PlayerInWater>(this, contact);
    }
}

} // namespace tide
