/*
 * Sends each message to a snapshot of the matching subscriptions, taken before the first handler
 * runs, so handlers can change the list while a message is on its way. Publishing later parks the
 * message in a queue, and a single frame callback drains that queue through the same immediate
 * path. Subscribing returns a token holding this bus and an id, and removal goes by that id.
 */
#include "game/core/messages/MessageBus.h"

#include "engine/base/Guard.h"
#include "engine/scene/Engine.h"

#include <stdexcept>

namespace tide {

namespace {

void RequireSender(const MessageBase& message) {
    if (message.sender.IsNull()) {
        throw std::invalid_argument("The message " + ShortNameOf(typeid(message)) + " needs a sender");
    }
}

} // namespace

void MessageToken::Dispose() const {
    if (_bus) {
        _bus->Unsubscribe(*this);
    }
}

MessageBus::MessageBus(SubscriberErrorHandler errorHandler)
    : _subscriberErrorHandler(std::move(errorHandler)) {}

MessageToken MessageBus::Subscribe(std::shared_ptr<const ISubscription> subscription,
                                   std::shared_ptr<IDeliveryProxy> proxy) {
    if (!subscription) {
        throw std::invalid_argument("There is no subscription to add");
    }
    // Subscribers that died with their scene would otherwise pile up for the whole run.
    std::erase_if(_subscriptions, [](const auto& item) { return item.subscription->IsAbandoned(); });
    // Ids start at 1, because an id of 0 marks a token that names nothing.
    _subscriptions.push_back({++_lastId, std::move(subscription), std::move(proxy)});

    MessageToken token;
    token._bus = this;
    token._id = _lastId;
    return token;
}

void MessageBus::Unsubscribe(const MessageToken& token) {
    // Another bus may have given out the same id, so the owner is compared first.
    if (token._bus == this) {
        std::erase_if(_subscriptions, [id = token._id](const auto& item) { return item.id == id; });
    }
}

void MessageBus::Publish(const MessageBase& message) {
    RequireSender(message);
    // The copies share ownership, so a subscription removed by an earlier handler stays alive and
    // is still called for this message.
    for (const SubscriptionItem& item : FindReceivers(message)) {
        Deliver(message, item);
    }
}

void MessageBus::PublishAsync(std::shared_ptr<const MessageBase> message, Callback<> published) {
    if (!message) {
        throw std::invalid_argument("There is no message to publish");
    }
    RequireSender(*message);
    // The first message of a batch registers the drain; three queued messages still need one
    // callback.
    if (_queued.empty()) {
        Engine::AddToPhase(FramePhase::Loading, {this, &MessageBus::PublishQueued});
    }
    _queued.push_back({std::move(message), std::move(published)});
}

std::vector<MessageBus::SubscriptionItem> MessageBus::FindReceivers(const MessageBase& message) const {
    std::vector<SubscriptionItem> receivers;
    for (const SubscriptionItem& item : _subscriptions) {
        if (item.subscription->ShouldAttemptDelivery(message)) {
            receivers.push_back(item);
        }
    }
    return receivers;
}

void MessageBus::Deliver(const MessageBase& message, const SubscriptionItem& item) const {
    try {
        item.Deliver(message);
    } catch (const std::exception& failure) {
        if (!_subscriberErrorHandler) {
            // This also leaves the loop in `Publish`, so the receivers after this one miss the
            // message.
            throw;
        }
        _subscriberErrorHandler(message, failure);
    }
}

void MessageBus::PublishQueued() {
    // Must come before the loop: a handler that queues a message finds the queue empty and
    // registers the drain anew, which a later removal would undo.
    Engine::RemoveFromPhase(FramePhase::Loading, {this, &MessageBus::PublishQueued});
    for (const QueuedMessage& queued : std::exchange(_queued, {})) {
        const MessageBase& message = *queued.message;
        Guard([&] { Publish(message); }, [&] { return ShortNameOf(typeid(message)); });
        queued.published();
    }
}

void MessageBus::SubscriptionItem::Deliver(const MessageBase& message) const {
    if (proxy) {
        proxy->Deliver(message, *subscription);
    } else {
        subscription->Deliver(message);
    }
}

} // namespace tide
