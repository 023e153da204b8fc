/*
 * Locks the weak target afresh in each call, so one dropped between the filter check and the
 * delivery is skipped silently, and a live one cannot vanish mid-call.
 */
#include "game/core/messages/Subscription.h"

namespace tide {

bool WeakSubscription::ShouldAttemptDelivery(const MessageBase& message) const {
    const auto target = _target.lock();
    return target && target->ShouldAttemptDelivery(message);
}

void WeakSubscription::Deliver(const MessageBase& message) const {
    if (const auto target = _target.lock()) {
        target->Deliver(message);
    }
}

bool WeakSubscription::IsAbandoned() const {
    const auto target = _target.lock();
    return !target || target->IsAbandoned();
}

} // namespace tide
