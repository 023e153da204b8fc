/*
 * Holds the run's bus and ends whole lists of subscriptions, emptying the caller's list before the
 * first token is disposed.
 */
#include "game/core/messages/MessageHub.h"

#include "engine/base/RunLocal.h"

namespace tide {

namespace {
RunLocal<MessageBus> bus;
}

void MessageHub::Unsubscribe(std::vector<MessageToken>& tokens) {
    for (const MessageToken& token : std::exchange(tokens, {})) {
        token.Dispose();
    }
}

MessageBus& MessageHub::GetBus() {
    return *bus;
}

} // namespace tide
