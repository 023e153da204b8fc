/*
 * Subscribes for its whole lifetime and overwrites the kept sender and content with each
 * `WndSetUp` message, until `Clear` empties both.
 */
#include "game/ui/WndSetup.h"

#include "game/core/messages/ConstructionMessages.h"

namespace tide {

WndSetup::WndSetup() {
    const auto keep = [this](const WndSetUp& message) {
        sender = message.sender;
        data = message.content;
    };
    _token = MessageHub::Subscribe<WndSetUp>({this, keep});
}

WndSetup::~WndSetup() {
    MessageHub::Unsubscribe(_token);
}

void WndSetup::Clear() {
    sender = {};
    data = {};
}

} // namespace tide
