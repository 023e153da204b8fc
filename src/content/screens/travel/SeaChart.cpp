#include "content/screens/travel/SeaChart.h"

#include "content/screens/items/ItemWidgets.h"
#include "content/screens/kit/Theme.h"
#include "content/screens/travel/TravelScreens.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/models/ConfigAssets.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/world/map/ChartLabels.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "game/world/map/ScenarioLocationView.h"

#include <array>
#include <span>

namespace tide {

using namespace kit;

namespace {

/// A small picture on the open water, such as an iceberg or a fin.
struct Sight {
    const char* sprite;
    Vec2 place; ///< From the middle of its sea.
    float scale = 1;
};

struct ChartedSea {
    const char* name;
    const char* id;
    const char* titleKey;
    const char* water;
    Vec2 middle;
    Vec2 mooring;            ///< From the middle.
    Vec2 title;              ///< From the middle.
    Vec2 lockNote;           ///< From the middle, on the clouds while the sea is not charted.
    const char* lockNoteKey; ///< What opens the sea, and where it is found.
    std::span<const Sight> sights;
};

struct ChartedIsland {
    const char* name;
    const char* id;
    const char* picture;
    Vec2 place;
};

// The chart opens zoomed out, centred on the raft's sea as far as its edges let it. Each sea's name and its
// lock note lie wholly inside or wholly outside that first view, whichever sea the raft is in and at every
// width of screen, and keep clear of one another and of the title ribbon and the close button. A place may
// lie across the view's edge; the chart then moves the least way that shows it whole or not at all, or
// failing that at least half of it (see ChartClearance), so that every island and buoy of a charted sea in
// that view shows there rather than giving way at the frame; from any sea the way home is one tap, and from
// home the buoy of every other sea shows in that first view. On the widest screens the whole chart's width
// is in view, so the islands and their names lie within the height of that view: from Last Light's peak to
// Cinder Key's name.
// Centred close on a mooring, the sea's name still shows whole below the ribbon. Chosen, each island keeps
// its name and its buttons within the reach that the island panel leaves clear (ISLAND_REACH in
// WorldMap.cpp); names that the frame or the panel would cut give way.
// The sights keep clear of every name, banner and button, as those keep clear of one another.
constexpr std::array HOME_SIGHTS{
    Sight{"map_fin", {740, 300}},          Sight{"map_fin", {820, 230}},
    Sight{"map_barrel", {-80, 436}},       Sight{"map_barrel", {130, -464}},
    Sight{"map_islet_palm", {-580, -198}}, Sight{"map_islet_rock", {720, -150}},
};
constexpr std::array SCORCH_SIGHTS{
    Sight{"map_islet_smoke", {-560, -300}},
    Sight{"map_islet_smoke", {500, 156}},
    Sight{"map_islet_smoke", {-20, 336}},
    Sight{"map_fin", {-200, -380}},
};
constexpr std::array FROST_SIGHTS{
    Sight{"map_iceberg", {-20, -100}, 1.2f}, Sight{"map_iceberg", {60, 370}, 0.7f},
    Sight{"map_iceberg", {800, -330}, 1.1f}, Sight{"map_iceberg", {-90, 50}, 0.8f},
    Sight{"map_floe", {-50, -430}},          Sight{"map_floe", {40, -460}},
    Sight{"map_floe", {511, 142}},           Sight{"map_floe", {-560, -420}},
};

constexpr std::array SEAS{
    ChartedSea{"HomeSea",
               "2101",
               "SEA_HOME",
               "map_sea_home",
               {-780, 0},
               {110, -50},
               {400, -290},
               {10, 16},
               "MAP_FIND_CHART",
               HOME_SIGHTS},
    ChartedSea{"ScorchSea",
               "2102",
               "SEA_SCORCH",
               "map_sea_scorch",
               {860, -460},
               {-280, 20},
               {310, -380},
               {-300, 50},
               "MAP_FIND_SCORCH_CHART",
               SCORCH_SIGHTS},
    ChartedSea{"FrostSea",
               "2103",
               "SEA_FROST",
               "map_sea_frost",
               {900, 560},
               {-340, -160},
               {-100, 180},
               {-480, -60},
               "MAP_FIND_FROST_CHART",
               FROST_SIGHTS},
};

constexpr std::array ISLANDS{
    ChartedIsland{"ShellBeach", "6001", "island_shell_beach_icon", {-1230, 250}},
    ChartedIsland{"WreckCove", "6002", "island_wreck_cove_icon", {-1050, -300}},
    ChartedIsland{"GullRock", "6003", "island_gull_rock_icon", {-300, 300}},
    ChartedIsland{"CinderKey", "6004", "island_cinder_key_icon", {1080, -420}},
    ChartedIsland{"LastLight", "6005", "island_last_light_icon", {1240, 460}},
};

constexpr Color OPEN_WATER = Color::Hex(0xA5D3CC);
constexpr Color GRID_INK = palette::TEAL.WithAlpha(0.13f);
constexpr float GRID_STEP = 300;
constexpr float ISLAND_SIZE = 380;

std::string ConfigName(const char* place) {
    return std::string("MapMarker") + place;
}

/// A sprite at its own size.
Widget Drawing(const char* sprite, Vec2 place, float scale = 1) {
    const Vec2 size = Sprite::Get(sprite)->GetSize() * scale;
    return Art(sprite).Named(sprite).Size(size.x, size.y).At(place);
}

Widget Coast(const char* sprite, Vec2 corner) {
    return Drawing(sprite, {}).Pin(corner);
}

Widget Graticule() {
    Widgets lines;
    for (float x = GRID_STEP; x < CHART_SIZE.x; x += GRID_STEP) {
        lines.push_back(Art({}, GRID_INK).Size(3, CHART_SIZE.y).At({x, 0}, anchor::LEFT));
    }
    for (float y = GRID_STEP; y < CHART_SIZE.y; y += GRID_STEP) {
        lines.push_back(Art({}, GRID_INK).Size(CHART_SIZE.x, 3).At({0, y}, anchor::BOTTOM));
    }
    return Layer("Graticule", std::move(lines));
}

/// Fades where the chart's frame or what stands over the chart would hide it; a picture, with `leastSeen`,
/// only where the frame would leave too little of it to see or tap.
Widget GivingWay(Widget label, float leastSeen = 0) {
    return std::move(label.Fading().With<ChartLabel>([leastSeen](ChartLabel& name) {
        name.fade = name.GetNode().GetComponent<CanvasGroup>();
        name.takesTaps = name.fade->blocksRaycasts;
        name.leastSeen = leastSeen;
    }));
}

/// Fades where the chart's frame would cut it to a sliver that can barely be seen or tapped.
Widget GivingWayAtTheFrame(Widget picture) {
    return GivingWay(std::move(picture), LEAST_TOUCH_SIZE);
}

/// A picture on the open water, which gives way as soon as the frame would cut it.
Widget Sighting(const char* sprite, Vec2 place, float scale = 1) {
    return GivingWay(Drawing(sprite, place, scale).Untouchable(), ChartLabel::WHOLE);
}

/// Lets the named labels of a marker show only while its picture does.
Widget WithItsPicture(Widget marker, const char* picture, std::vector<const char*> labels) {
    return std::move(marker.Edit<SceneNode>([picture, labels = std::move(labels)](SceneNode& node) {
        ChartLabel& seen = *node.FindDescendant(picture)->GetComponent<ChartLabel>();
        for (const char* label : labels) {
            node.FindDescendant(label)->GetComponent<ChartLabel>()->picture = seen;
        }
    }));
}

Widget Banner(const char* key) {
    return GivingWay(Backed("map_banner", Row({.padding = {84, 0, 84, 18}}, {Label(key, HEADING.Sized(52))}))
                         .Named("Banner")
                         .Height(104));
}

/// An item's icon with the count that a trip takes of it, if any.
Widget PriceItem(float size) {
    return View<BaseItem>([size](BaseItem& item) {
        return Row({.gap = 2},
                   {Icon().Size(size).Bind(item.image), Readout("", LIGHT.Sized(38)).Bind(item.text)});
    });
}

Widget RequiredItem(float size) {
    return PriceItem(size).Named("RequiredItem");
}

// clang-format off
Widget IslandMarker(ScenarioIslandUiView& view, const ChartedIsland& island) {
    view.islandConfig = Assets::Get<assets::IslandConfig>(ConfigName(island.name));
    constexpr Vec2 BUTTON_PLACE{0, -292};
    return WithItsPicture(Widget("Marker").Size(ISLAND_SIZE).At(island.place).Add({
        GivingWayAtTheFrame(Pressable(Art(island.picture)).Named("Picture").Fill().Bind(view.button)),
        GivingWay(Plate({
            Icon("map_danger", 48).Bind(view.mediumTitleIcon),
            Icon("map_deadly", 48).Bind(view.hardTitleIcon),
            Readout("", LIGHT.Sized(42)).Bind(view.title),
        }).Named("Name").At({0, -186}).Untouchable()).Edit<SceneNode>([](SceneNode& name) {
            name.GetComponent<ChartLabel>()->slidesInward = true;
        }),
        GivingWay(Plate({Readout("", LIGHT.Sized(44)).Bind(view.subtitle)})
            .Named("Warning").At({0, 216}).Untouchable().Bind(view.warning)),
        GivingWay(PrimaryButton("MAP_LAND").Named("Land").At(BUTTON_PLACE).Bind(view.landButton)
            .Edit<SceneNode>([&view](SceneNode& face) {
                RequiredItem(56).Bind(view.requiredItem).BuildUnder(face);
                Row({.gap = 2}, {
                    Icon("energy_icon", 52),
                    Readout("", LIGHT.Sized(38)).Bind(view.energyPriceText),
                }).Named("Energy").Bind(view.energyPrice).BuildUnder(face);
            }, "Face")),
        // Not a button's face, nor a lock: a landing here waits for the sail to its sea, so it says so, by the
        // anchor that marks a sea's mooring, and a tap on it nods at that sea's buoy.
        GivingWay(Tappable(Plate({Icon("map_anchor", 56), Label("MAP_OTHER_SEA", LIGHT.Sized(38))}))
            .Named("OtherSea").At(BUTTON_PLACE).Bind(view.lockedIslandButton)),
    }), "Picture", {"Name", "Warning", "Land", "OtherSea"});
}

/// Wide enough for what opens a sea and where it lies in four lines or so, narrow enough to stay on its clouds.
constexpr float LOCK_NOTE_WIDTH = 440;

Widget Clouds(ScenarioLocationView& view, Vec2 middle, const ChartedSea& sea) {
    return Widget("Clouds").At(middle).Fading().Add({
        Drawing("map_cloud", {-300, 190}, 1.1f),
        Drawing("map_cloud", {280, 190}, 1.25f),
        Drawing("map_cloud", {400, -110}, 1.1f),
        Drawing("map_cloud", {-340, -70}, 1.25f),
        Drawing("map_cloud", {60, -180}, 1.15f),
        Drawing("map_cloud", {30, 10}, 1.3f),
        Drawing("map_cloud", {520, -30}, 1.1f),
        GivingWay(Column({.gap = 0}, {Icon("ui_lock", 120), Paragraph(sea.lockNoteKey, HEADING.Sized(42), LOCK_NOTE_WIDTH)})
            .Named("LockNote").At(sea.lockNote).Bind(view.lockNote)),
    });
}

Widget SeaMarker(ScenarioLocationView& view, const ChartedSea& sea) {
    view.locationConfig = Assets::Get<assets::LocationConfig>(ConfigName(sea.name));
    return WithItsPicture(Widget("Marker").Size(200).At(sea.middle + sea.mooring).Add({
        // Under the mooring, which shows the way to a charted sea as the clouds lift off it; a sea not yet
        // charted keeps its mooring hidden.
        Clouds(view, -sea.mooring, sea).Bind(view.clouds),
        Layer("Mooring", {
            // The call to sail is a part of the buoy's button, and a tap on it chooses the sea as one on the
            // buoy does.
            GivingWayAtTheFrame(Pressable(Art("map_buoy")).Named("Buoy").Fill(16).Bind(view.button).Add({
                GivingWay(Plate({Label("MAP_SAIL_HERE", LIGHT)}).Named("SailHere").At({0, 140})
                    .Bind(view.goToLocationTitle)),
            })),
            GivingWay(Icon("map_anchor", 40).Named("Notification").At({0, -38}).Bind(view.notificationsParent)),
        }).Bind(view.animatedBody),
        GivingWay(PrimaryButton("MAP_SAIL").Named("Sail").At({0, -150}).Bind(view.landButton)
            .Edit<SceneNode>([&view](SceneNode& face) {
                RequiredItem(64).Bind(view.requiredItem).BuildUnder(face);
                PriceItem(52).Named("Fuel").Bind(view.itemPrice).BuildUnder(face);
                PriceItem(52).Named("Energy").Bind(view.energyPrice).BuildUnder(face);
            }, "Face")),
    }), "Buoy", {"Notification", "Sail"});
}
// clang-format on

} // namespace

Widget kit::ChartPicture() {
    Widget picture = Layer("Picture", {Art({}, OPEN_WATER).Fill()});
    for (const ChartedSea& sea : SEAS) {
        picture.Add({Drawing(sea.water, sea.middle)});
    }
    Widgets sights{
        Sighting("map_compass", {-1690, -560}, 1.1f), Sighting("map_ship", {-1730, 440}, 0.8f),
        Sighting("map_whale", {-120, 860}),           Sighting("map_whale", {-1150, -950}, 0.7f),
        Sighting("map_serpent", {-160, -880}),        Sighting("map_ship", {1690, 0}, 0.8f),
    };
    for (const ChartedSea& sea : SEAS) {
        for (const Sight& sight : sea.sights) {
            sights.push_back(Sighting(sight.sprite, sea.middle + sight.place, sight.scale));
        }
    }
    picture.Add({
        Graticule(),
        Coast("map_coast_north", anchor::TOP_LEFT),
        Coast("map_coast_south", anchor::BOTTOM_RIGHT),
        Layer("Sights", std::move(sights)),
    });
    return picture;
}

Widget kit::SeaNames() {
    Widgets banners;
    for (const ChartedSea& sea : SEAS) {
        banners.push_back(Banner(sea.titleKey).At(sea.middle + sea.title));
    }
    return Layer("SeaNames", std::move(banners));
}

Widgets kit::IslandMarkers() {
    Widgets markers;
    for (const ChartedIsland& island : ISLANDS) {
        const auto describe = [&island](auto& view) { return IslandMarker(view, island); };
        markers.push_back(View<ScenarioIslandUiView>(describe).Named(island.name));
    }
    return markers;
}

Widgets kit::SeaMarkers() {
    Widgets markers;
    for (const ChartedSea& sea : SEAS) {
        const auto describe = [&sea](auto& view) { return SeaMarker(view, sea); };
        markers.push_back(View<ScenarioLocationView>(describe).Named(sea.name));
    }
    return markers;
}

Widget kit::RaftMarker() {
    return GivingWayAtTheFrame(Pressable(Art("map_raft")).Named("Raft").Size(220).At({}));
}

void RegisterMapMarkers() {
    for (const ChartedSea& sea : SEAS) {
        Assets::Author<assets::LocationConfig>(ConfigName(sea.name),
                                               [&sea](auto& config) { config.bexelId = sea.id; });
    }
    for (const ChartedIsland& island : ISLANDS) {
        Assets::Author<assets::IslandConfig>(ConfigName(island.name),
                                             [&island](auto& config) { config.bexelId = island.id; });
    }
}

} // namespace tide
