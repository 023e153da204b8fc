/*
 * Looks up the link under the tap and raises the event only when opening it fails; a tap beside
 * the links does nothing.
 */
#include "game/ui/controls/LinkClickHandler.h"

#include "engine/canvas/Text.h"
#include "platform/Links.h"

namespace tide {

void LinkClickHandler::OnPointerClick(const PointerEvent& event) {
    const std::string address = Ref(GetComponent<Text>())->FindLinkAt(event.position);
    if (!address.empty() && !Links::Open(address)) {
        OnUnopened.Invoke();
    }
}

} // namespace tide
