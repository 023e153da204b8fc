/*
 * Subscribes a piece of the map to its zoom events; an override of OnCreate must call this one to
 * keep hearing them.
 */
#include "game/world/map/GlobalMapZoomListener.h"

#include "game/core/events/MapEvents.h"

namespace tide {

void GlobalMapZoomListener::OnCreate() {
    GlobalEvents::Map().ZoomIn.Add({this, &GlobalMapZoomListener::ZoomedIn});
    GlobalEvents::Map().ZoomOut.Add({this, &GlobalMapZoomListener::ZoomedOut});
}

} // namespace tide
