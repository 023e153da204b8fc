/*
 * Walks the chain that an object's links form as they are constructed, to name the empty ones in
 * order.
 */
#include "engine/base/Link.h"

#include <algorithm>
#include <stdexcept>

namespace tide {

std::vector<std::string_view> Authored::FindEmptyLinks() const {
    std::vector<std::string_view> names;
    for (const AnyLink* link = _lastLink; link; link = link->_previous) {
        if (!link->IsSet()) {
            names.emplace_back(link->_name);
        }
    }
    // The walk runs from the last declared link to the first.
    std::ranges::reverse(names);
    return names;
}

void AnyLink::ThrowEmpty() const {
    throw std::logic_error(std::string("The link \"") + _name + "\" is unset or its object was destroyed");
}

} // namespace tide
