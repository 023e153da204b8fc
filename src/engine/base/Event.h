#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <vector>

namespace tide {

namespace detail {

/// The handlers of an event. The list is copied on write, so a raise can walk it while handlers change it.
class HandlerList {
public:
    void Clear();
    [[nodiscard]] bool HasHandlers() const;

protected:
    using Snapshot = std::shared_ptr<const std::vector<AnyCallback>>;

    void Append(const AnyCallback& handler);
    void RemoveLast(const AnyCallback& handler);
    [[nodiscard]] Snapshot TakeSnapshot() const { return _handlers; }

private:
    std::vector<AnyCallback>& Edit();

    std::shared_ptr<std::vector<AnyCallback>> _handlers;
};

} // namespace detail

/// A multicast notification. Handlers run in the order they were added, and one whose owner has been
/// destroyed is skipped and forgotten. An exception from a handler reaches the code that raised the event.
template <class... Args> class Event : public detail::HandlerList {
public:
    using Handler = Callback<Args...>;

    /// Adding an equal handler twice makes it run twice.
    void Add(const Handler& handler) { Append(handler); }

    /// Removes the last equal handler, if any.
    void Remove(const Handler& handler) { RemoveLast(handler); }

    /// Removes, then adds: the handler is held once however often this is called.
    void AddUnique(const Handler& handler) {
        RemoveLast(handler);
        Append(handler);
    }

    /// Calls the handlers that were attached when the raise began. The event itself may be destroyed
    /// meanwhile.
    void Invoke(Args... args) const {
        if (const Snapshot handlers = TakeSnapshot()) {
            for (const detail::AnyCallback& handler : *handlers) {
                Handler::Call(handler, args...);
            }
        }
    }
};

} // namespace tide
