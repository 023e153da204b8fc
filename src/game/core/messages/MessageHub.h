#pragma once

#include "game/core/messages/MessageBus.h"

#include <stdexcept>

namespace tide {

/// The run's one `MessageBus`. A subscription lasts until it is unsubscribed or its owner is destroyed.
///
///     _tokens.push_back(MessageHub::Subscribe<DayCountChanged>({this, &Calendar::OnDay}));
///     MessageHub::Publish<DayCountChanged>(this, day);
///     MessageHub::Unsubscribe(_tokens);
class MessageHub {
public:
    /// The handler takes a `const Message&`, or nothing. Throws when it is empty.
    template <class Message>
    static MessageToken Subscribe(MessageHandler<Message> handler, MessageFilter<Message> filter = {}) {
        if (!handler.GetBody()) {
            throw std::invalid_argument("A subscription needs a deliveryAction");
        }
        return GetBus().Subscribe(
            std::make_shared<StrongSubscription<Message>>(std::move(handler), std::move(filter)));
    }

    template <class Message> static void Publish(Value sender, typename Message::Content content = {}) {
        Message message;
        message.sender = std::move(sender);
        message.content = std::move(content);
        GetBus().Publish(message);
    }

    static void Unsubscribe(const MessageToken& token) { token.Dispose(); }

    /// Also empties the list, ready for subscribing again.
    static void Unsubscribe(std::vector<MessageToken>& tokens);

    /// For the rarer forms: weak subscriptions, delivery proxies, publishing later.
    static MessageBus& GetBus();
};

} // namespace tide
