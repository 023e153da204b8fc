#pragma once

#include "engine/base/Event.h"

#include <string>

namespace tide {

/// Opens web pages in the player's browser.
class Links {
public:
    /// Takes an http or https address, or "page:terms" for the game's own assets/pages/terms.html. Anything
    /// else is a logged warning and opens nothing. An address is never logged, since it may hold a key.
    /// Answers whether the page was handed on: false for a refused address and for one that the host could
    /// not hand to a browser.
    static bool Open(const std::string& address);

    /// Raised for every address that passed. The host listens; without one, nothing leaves the process.
    static Event<const std::string&>& OnOpen();

    /// Called by a listener of `OnOpen` that found no way to show the page, so that the player can be told.
    static void ReportUnopened();
};

} // namespace tide
