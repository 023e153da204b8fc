#pragma once

#include "engine/base/Predicate.h"
#include "game/core/messages/Message.h"

#include <memory>

namespace tide {

template <class Message> using MessageHandler = Callback<const Message&>;
template <class Message> using MessageFilter = Predicate<const Message&>;

/// One subscriber's interest in a class of messages.
class ISubscription {
public:
    virtual ~ISubscription() = default;

    [[nodiscard]] virtual bool ShouldAttemptDelivery(const MessageBase& message) const = 0;
    /// Throws for a message of another class.
    virtual void Deliver(const MessageBase& message) const = 0;
    /// True once nothing can ever be delivered again.
    [[nodiscard]] virtual bool IsAbandoned() const = 0;
};

/// Holds its handler and filter until it is removed. Without a filter it takes every message of its class.
template <class Message> class StrongSubscription final : public ISubscription {
public:
    explicit StrongSubscription(MessageHandler<Message> handler, MessageFilter<Message> filter = {})
        : _handler(std::move(handler)), _filter(std::move(filter)) {}

    [[nodiscard]] bool ShouldAttemptDelivery(const MessageBase& message) const override {
        const auto* typed = dynamic_cast<const Message*>(&message);
        return typed && _handler && (!_filter.IsSet() || _filter(*typed));
    }
    void Deliver(const MessageBase& message) const override {
        _handler(dynamic_cast<const Message&>(message));
    }
    [[nodiscard]] bool IsAbandoned() const override { return !_handler; }

private:
    MessageHandler<Message> _handler;
    MessageFilter<Message> _filter;
};

/// Stands in for a subscription that the subscriber holds itself, and falls silent when that is dropped.
class WeakSubscription final : public ISubscription {
public:
    explicit WeakSubscription(std::weak_ptr<const ISubscription> target) : _target(std::move(target)) {}

    [[nodiscard]] bool ShouldAttemptDelivery(const MessageBase& message) const override;
    void Deliver(const MessageBase& message) const override;
    [[nodiscard]] bool IsAbandoned() const override;

private:
    std::weak_ptr<const ISubscription> _target;
};

/// Stands between the hub and a subscription at the moment of delivery.
class IDeliveryProxy {
public:
    virtual ~IDeliveryProxy() = default;
    virtual void Deliver(const MessageBase& message, const ISubscription& subscription) = 0;
};

} // namespace tide
