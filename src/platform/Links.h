#pragma once

#include "engine/base/Event.h"

#include <string>

namespace tide {

/// Opens web pages in the player's browser.
class Links {
public:
    /// Anything but an http or https address is a logged warning and opens nothing.
    static void Open(const std::string& address);

    /// Raised for every address that passed. The host listens; without one, nothing leaves the process.
    static Event<const std::string&>& OnOpen();
};

} // namespace tide
