#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace tide {

class MessageBus;

/// Names one subscription; the default names none. Dropping a token does not end its subscription.
class MessageToken {
public:
    MessageToken() = default;

    /// Ends the subscription, if it and its hub still exist.
    void Dispose() const;

    explicit operator bool() const { return _id != 0; }
    bool operator==(const MessageToken&) const = default;

private:
    friend class MessageBus;

    Ref<MessageBus> _bus;
    std::uint64_t _id = 0;
};

} // namespace tide
