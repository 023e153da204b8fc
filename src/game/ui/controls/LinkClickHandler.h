#pragma once

#include "engine/canvas/PointerEvent.h"

namespace tide {

/// Opens the link that is tapped in the text on its node.
class LinkClickHandler final : public Component, public IPointerClickHandler {
public:
    /// Raised when a tapped link's page could not be shown, for whoever tells the player.
    Event<> OnUnopened;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace tide
