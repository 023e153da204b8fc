#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Value.h"

namespace tide {

/// Base of everything that travels over the message hub.
struct MessageBase {
    virtual ~MessageBase() = default;

    /// Who published it. A message never keeps an `Object` alive: this empties when the sender is destroyed.
    Value sender;
};

/// A message that carries one thing. Each kind of message is a class of its own:
///
///     struct DayCountChanged : ContentMessage<int> {};
template <class T> struct ContentMessage : MessageBase {
    using Content = T;

    T content{};
};

/// A message that says only that something has happened.
using EmptyMessage = ContentMessage<std::nullptr_t>;

/// A message whose subscribers may call off what it announces.
template <class T> struct CancellableContentMessage : ContentMessage<T> { Callback<> cancel; };

} // namespace tide
