#pragma once

#include "engine/base/Event.h"

namespace tide {

class RectTransform;

/// News of the world map's zoom.
struct MapEvents {
    /// The map has centred closely on the view.
    Event<RectTransform&> ZoomIn;
    Event<> ZoomOut;
};

namespace GlobalEvents {
MapEvents& Map();
}

} // namespace tide
