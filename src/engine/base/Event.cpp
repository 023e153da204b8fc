/*
 * Edits an event's handlers without disturbing a raise in progress. Every change goes through
 * `Edit`, which first copies the list if a snapshot still shares it.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace tide::detail {

void HandlerList::Clear() {
    _handlers.reset();
}

bool HandlerList::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, &AnyCallback::operator bool);
}

void HandlerList::Append(const AnyCallback& handler) {
    std::vector<AnyCallback>& handlers = Edit();
    // Adding is also when handlers that are empty or whose owner has died get cleared out.
    std::erase_if(handlers, [](const AnyCallback& existing) { return !existing; });
    handlers.push_back(handler);
}

void HandlerList::RemoveLast(const AnyCallback& handler) {
    if (!_handlers) {
        return;
    }
    std::vector<AnyCallback>& handlers = Edit();
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) {
        // A reverse iterator's base lies one past its element, so it is advanced first to erase
        // the match itself.
        handlers.erase(std::next(last).base());
    }
}

std::vector<AnyCallback>& HandlerList::Edit() {
    if (!_handlers) {
        _handlers = std::make_shared<std::vector<AnyCallback>>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<std::vector<AnyCallback>>(*_handlers);
    }
    return *_handlers;
}

} // namespace tide::detail
