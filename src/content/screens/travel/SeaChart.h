#pragma once

#include "content/screens/kit/Widget.h"

/// The world map's picture and markers. Places are reference pixels from the middle of the chart.
namespace tide::kit {

/// Fills a screen of any shape even when zoomed out.
inline constexpr Vec2 CHART_SIZE{3900, 2400};

/// The water, the coasts and the ornaments.
Widget ChartPicture();
/// Each sea's name on its banner, over the route that runs across the chart.
Widget SeaNames();
// The markers must be children of the chart itself, whose zoom goes by their places.
Widgets IslandMarkers();
Widgets SeaMarkers();
Widget RaftMarker();

} // namespace tide::kit
