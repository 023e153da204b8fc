#pragma once

#include "engine/canvas/PointerEvent.h"

namespace tide {

/// Opens the link that is tapped in the text on its node.
class LinkClickHandler final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace tide
