#pragma once

#include "game/core/messages/MessageToken.h"
#include "game/core/messages/Subscription.h"

#include <exception>
#include <memory>
#include <vector>

namespace tide {

/// Delivers each message at once to the subscribers of its class and of its bases, oldest subscription first.
/// A subscriber may publish, subscribe and unsubscribe: changes count from the next publish.
/// Like every callback's owner, it is used on the game thread only.
class MessageBus : public Object {
public:
    using SubscriberErrorHandler = Callback<const MessageBase&, const std::exception&>;

    /// With an error handler, delivery goes on past a subscriber that throws. Without one the exception
    /// reaches the publisher.
    explicit MessageBus(SubscriberErrorHandler errorHandler = {});

    /// Without a proxy, messages go straight to the subscription. Throws when that is null.
    MessageToken Subscribe(std::shared_ptr<const ISubscription> subscription,
                           std::shared_ptr<IDeliveryProxy> proxy = nullptr);

    /// Does nothing for a token that is unknown or already removed.
    void Unsubscribe(const MessageToken& token);

    /// Asks every filter before the first delivery; a filter must leave the subscriptions alone. Throws when
    /// the message never had a sender.
    void Publish(const MessageBase& message);

    /// Returns at once; the message is published early in the next frame, and `published` called after it.
    void PublishAsync(std::shared_ptr<const MessageBase> message, Callback<> published = {});

private:
    struct SubscriptionItem {
        std::uint64_t id;
        std::shared_ptr<const ISubscription> subscription;
        std::shared_ptr<IDeliveryProxy> proxy;

        void Deliver(const MessageBase& message) const;
    };

    struct QueuedMessage {
        std::shared_ptr<const MessageBase> message;
        Callback<> published;
    };

    [[nodiscard]] std::vector<SubscriptionItem> FindReceivers(const MessageBase& message) const;
    void Deliver(const MessageBase& message, const SubscriptionItem& item) const;
    void PublishQueued();

    SubscriberErrorHandler _subscriberErrorHandler;
    std::vector<SubscriptionItem> _subscriptions;
    std::vector<QueuedMessage> _queued;
    std::uint64_t _lastId = 0;
};

} // namespace tide
