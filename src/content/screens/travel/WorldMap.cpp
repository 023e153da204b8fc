#include "content/models/Palette.h"
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/travel/SeaChart.h"
#include "content/screens/travel/TravelScreens.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Template.h"
#include "game/ui/controls/DragEvents2ScrollProxy.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/windows/map/GlobalMapControlView.h"
#include "game/ui/windows/map/PossibleResourcesView.h"
#include "game/ui/windows/map/WinWorldMap.h"
#include "game/world/map/ChartClearance.h"
#include "game/world/map/ChartLabels.h"
#include "game/world/map/DottedLine.h"
#include "game/world/map/GlobalMapLineRenderer.h"
#include "game/world/map/GlobalMapZoomer.h"
#include "game/world/map/IslandPanelSide.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "game/world/map/ScenarioLocationView.h"

namespace tide {

using namespace kit;

namespace {

constexpr float DOT_SIZE = 28;
constexpr float EDGE_MARGIN = 48;
constexpr float ZOOM_OUT_SIZE = 112;
/// The chart's frame, from the screen's edge to its inner line: the chart shows, and its labels and places
/// count as in view, only inside it.
constexpr float FRAME_WIDTH = 31;
/// From the screen's top to the foot of the title ribbon, which hangs over the frame: the chart shows only
/// below it, so that no place, name or banner ever rests under the title.
constexpr float TITLE_DROP = 8;
constexpr float TITLE_FOOT = TITLE_DROP + 108;
/// From an island's middle on the chart to the far end of its widest name or button, in either language.
constexpr float ISLAND_REACH = 260;

Widget RouteLeg() {
    return Widget("Leg").Size(1, DOT_SIZE).At({}).Hidden().With<DottedLine>([](DottedLine& line) {
        line.dot = Sprite::Get("map_dot");
        line.raycastTarget = false;
    });
}

Widget Route(GlobalMapLineRenderer& route) {
    return Layer("Route", {RouteLeg().Bind(route.lines), RouteLeg().Bind(route.lines)});
}

Widget DeathNote(std::string icon, std::string key) {
    return Row({.gap = 12}, {Icon(std::move(icon), 68), Paragraph(std::move(key), NOTE.Left(), 290)});
}

// clang-format off
Widget IslandPanel(GlobalMapControlView& panel) {
    return Backed("ui_frame", Column({.gap = 10, .padding = {52, 40, 52, 48}}, {
        Readout("", HEADING.Sized(44)).MaxWidth(380).Named("IslandName"),
        Paragraph({}, HEADING.Sized(36), 380).Bind(panel.header),
        Grid({.columns = 4, .size = Vec2(TOUCH_SIZE), .gap = 6}).Named("Resources")
            .With<PossibleResourcesView>().Bind(panel.possibleResourcesView),
        DeathNote("death_bag", "MAP_DEATH_SAFE").Bind(panel.deathBagOn),
        DeathNote("death_grave", "MAP_DEATH_UNSAFE").Bind(panel.deathBagOff),
        Readout("", BODY.Sized(30)).MaxWidth(400).Bind(panel.resetTimer),
    })).Touchable().Pin(anchor::BOTTOM_RIGHT, Vec2(EDGE_MARGIN)).With<IslandPanelSide>([](IslandPanelSide& side) {
        side.margin = EDGE_MARGIN;
        side.leftLift = 2 * EDGE_MARGIN + ZOOM_OUT_SIZE;
        // In the chart's view, below the frame's board and title, as far in as from the other edges.
        side.leftDrop = TITLE_FOOT + EDGE_MARGIN - FRAME_WIDTH;
        side.rightDrop = 2 * EDGE_MARGIN + ZOOM_OUT_SIZE;
        side.islandReach = ISLAND_REACH;
    }).Do([](SceneNode& node) {
        node.GetComponent<IslandPanelSide>()->islandName = *node.FindDescendant("IslandName")->GetComponent<Text>();
    }).With<DragEvents2ScrollProxy>();
}

Widget Chart(WinWorldMap& window) {
    return Widget("Chart").Size(CHART_SIZE.x, CHART_SIZE.y).At({})
        .Add({ChartPicture(), View<GlobalMapLineRenderer>(Route).Bind(window.globalMapLineRenderer), SeaNames()})
        .Add(IslandMarkers())
        .Add(SeaMarkers())
        .Add({
            RaftMarker().Bind(window.raftButton),
            RaftMarker().Named("RaftAtEdge").Size(140).Bind(window.raftButtonCopy).Hidden(),
        });
}

Widget WorldMap(WinWorldMap& window) {
    auto& zoomer = window.GetNode().AddComponent<GlobalMapZoomer>();
    window.globalMapZoomer = zoomer;
    return Layer("WorldMap", {
        // The frame's own board, which shows above the chart, behind the title.
        Art({}, palette::SAND).Named("Board").Fill(),
        ScrollArea(Chart(window)).Fill({FRAME_WIDTH, TITLE_FOOT, FRAME_WIDTH, FRAME_WIDTH}).Bind(zoomer.scrollRect).Bind(zoomer.globalMapLineRenderer),
        Art("map_border").Named("Border").Fill(),
        Ribbon("MAP_TITLE").Pin(anchor::TOP, {0, TITLE_DROP}),
        View<GlobalMapControlView>(IslandPanel),
        RoundButton(Tone::Secondary, "ui_minus", ZOOM_OUT_SIZE).Named("ZoomOut")
            .Pin(anchor::BOTTOM_LEFT, Vec2(EDGE_MARGIN))
            .With<GlobalMapZoomListener>().OnClick({&zoomer, &GlobalMapZoomer::ZoomOut}),
        RoundButton(Tone::Primary, "ui_cross", 112).Named("Close").Pin(anchor::TOP_RIGHT, Vec2(EDGE_MARGIN)),
        // Places the raft's copy and judges the chart's names last, once the chart has glided and the island's
        // panel has found its corner.
        Widget("Labels").Fill().With<RaftCopyFollower>([&window](RaftCopyFollower& follower) {
            follower.map = window;
        }),
    }).With<Context>().With<PossibleResourcesInstaller>([](PossibleResourcesInstaller& installer) {
        installer.resourceItemTemplate = Template::Get(item_template::ICON);
    });
}
// clang-format on

/// Zoomed out, the chart keeps its places from under the frame's title and buttons, and each island in view
/// with its name.
void KeepPlacesClear(SceneNode& window) {
    auto& clearance = window.AddComponent<ChartClearance>();
    clearance.zoomer = *window.GetComponent<GlobalMapZoomer>();
    SceneNode& chart = *window.FindDescendant("Chart");
    for (const auto* island : chart.GetComponentsInChildren<ScenarioIslandUiView>(Search::IncludeInactive)) {
        RectTransform& picture = RectTransform::Of(*island->GetNode().FindDescendant("Picture"));
        clearance.places.emplace_back(picture);
        clearance.named.push_back({picture, RectTransform::Of(*island->GetNode().FindDescendant("Name"))});
    }
    for (const auto* sea : chart.GetComponentsInChildren<ScenarioLocationView>(Search::IncludeInactive)) {
        clearance.places.emplace_back(RectTransform::Of(*sea->GetNode().FindDescendant("Buoy")));
    }
    clearance.places.emplace_back(RectTransform::Of(*window.FindDescendant("Raft")));
    for (const char* overlay : {"Ribbon", "Close", "ZoomOut"}) {
        clearance.overlays.emplace_back(RectTransform::Of(*window.FindDescendant(overlay)));
    }
}

/// The raft's copy at the screen's edge keeps out from under the frame's border, title and buttons and the
/// island's panel, and off the chart's names and buttons.
void KeepRaftCopyClear(SceneNode& window) {
    auto& map = *window.GetComponent<WinWorldMap>();
    map.raftCopyStaysWithin = RectTransform::Of(*window.FindDescendant("Viewport"));
    for (const char* overlay : {"Ribbon", "Close", "ZoomOut", "GlobalMapControlView"}) {
        map.raftCopyKeepsClearOf.emplace_back(RectTransform::Of(*window.FindDescendant(overlay)));
    }
    SceneNode& chart = *window.FindDescendant("Chart");
    for (const auto* label : chart.GetComponentsInChildren<ChartLabel>(Search::IncludeInactive)) {
        if (label->leastSeen == 0) {
            map.raftCopyKeepsOff.emplace_back(RectTransform::Of(label->GetNode()));
        }
    }
}

/// The route leaves out its dots under the chart's islands, buoys and sights.
void KeepRouteOffPictures(ChartLabels& labels, SceneNode& window) {
    SceneNode& chart = *window.FindDescendant("Chart");
    for (const auto* island : chart.GetComponentsInChildren<ScenarioIslandUiView>(Search::IncludeInactive)) {
        labels.pictures.emplace_back(RectTransform::Of(*island->GetNode().FindDescendant("Picture")));
    }
    for (const auto* sea : chart.GetComponentsInChildren<ScenarioLocationView>(Search::IncludeInactive)) {
        labels.pictures.emplace_back(RectTransform::Of(*sea->GetNode().FindDescendant("Buoy")));
    }
    for (const auto* sight : chart.FindDescendant("Sights")->GetComponentsInChildren<Image>()) {
        labels.pictures.emplace_back(RectTransform::Of(sight->GetNode()));
    }
}

} // namespace

void AddWorldMap(const Gui& gui) {
    SceneNode& window = WindowView<WinWorldMap>(WindowType::WorldMap, WorldMap).BuildUnder(*gui.windows);
    // The chart fills the screen, so warnings stand on its sea, inside its border.
    auto& line = *gui.banners->GetComponentInChildren<WarningMessageText>(Search::IncludeInactive);
    line.bordersAround.emplace_back(window.FindDescendant("Border")->GetComponent<Image>());
    // A drag that starts on the island's panel moves the chart beneath it.
    window.FindDescendant("GlobalMapControlView")->GetComponent<DragEvents2ScrollProxy>()->scrollView =
        window.GetComponent<GlobalMapZoomer>()->scrollRect;
    // The chart's names give way to its frame and to what stands over it, judged each frame where the chart
    // has glided to and where the island's panel stands in that frame.
    auto& labels = window.FindDescendant("Labels")->AddComponent<ChartLabels>();
    labels.viewport = RectTransform::Of(*window.FindDescendant("Viewport"));
    for (const char* overlay : {"Ribbon", "Close", "ZoomOut", "GlobalMapControlView"}) {
        labels.overlays.emplace_back(RectTransform::Of(*window.FindDescendant(overlay)));
    }
    for (const char* part : {"Ribbon", "Close", "ZoomOut"}) {
        labels.frameParts.emplace_back(RectTransform::Of(*window.FindDescendant(part)));
    }
    for (const auto* sea : window.GetComponentsInChildren<ScenarioLocationView>(Search::IncludeInactive)) {
        labels.veils.emplace_back(sea->clouds.Get());
    }
    KeepRaftCopyClear(window);
    KeepRouteOffPictures(labels, window);
    KeepPlacesClear(window);
}

} // namespace tide
