#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/models/DataEditor.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/world/LocationsController.h"
#include "game/world/map/ChartLabels.h"
#include "game/world/map/DottedLine.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "game/world/map/ScenarioLocationView.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"
#include "scenarios/ui/ScreenRules.h"

#include <fmt/format.h>

#include <span>

namespace tide {

namespace {

/// What the frame of the chart's window keeps over the chart as it pans, when it shows.
/// With them, the panel of a chosen island, and the warning line as it stands on the chart.
constexpr std::array OVERLAYS{"WinWorldMap/Ribbon", "WinWorldMap/Close", "WinWorldMap/ZoomOut",
                              "WinWorldMap/GlobalMapControlView"};
constexpr const char* PANEL = "WinWorldMap/GlobalMapControlView";
constexpr const char* WARNING = "the warning";
constexpr std::array ISLAND_NAMES{"Chart/ShellBeach", "Chart/WreckCove", "Chart/GullRock", "Chart/CinderKey",
                                  "Chart/LastLight"};
/// The islands and the buoys of the seas.
constexpr std::array PLACES{"ShellBeach", "WreckCove", "GullRock",  "CinderKey",
                            "LastLight",  "HomeSea",   "ScorchSea", "FrostSea"};
constexpr float LEAST_VISIBLE_ALPHA = 0.05f;
/// Pixels that rounding may put a text beyond an edge.
constexpr float SLACK = 1.5f;
/// Of the view's height, what a note on the clouds leaves between it and the frame where the chart frames
/// itself, so that it reads on the clouds rather than against the frame.
constexpr float NOTE_ROOM = 0.03f;

/// A text of the chart as it is drawn, in screen pixels.
struct ChartText {
    const SceneNode* node;
    std::string words;
    Rect ink;
    int order; ///< Back to front, among all that the canvases draw.
};

/// A leg of the route, as the line from its first dot to its last, in screen pixels.
struct RouteLeg {
    const DottedLine* line;
    Vec2 start;
    Vec2 end;
    float width;
    int order;
};

Rect InkOnScreen(const Text& text, const Canvas& canvas) {
    const Rect ink = text.GetInkRect();
    const auto toScreen = [&](Vec2 corner) {
        return canvas.WorldToScreen(text.GetNode().TransformPoint({corner, 0}));
    };
    const Vec2 one = toScreen(ink.GetMin());
    const Vec2 other = toScreen(ink.GetMax());
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

/// Calls `visit` with each graphic drawn, its canvas, its share of light and its place back to front.
template <class Visit> void ForEachDrawn(Visit visit) {
    int order = 0;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> items;
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            visit(*item.graphic, *canvas, item.alpha * item.graphic->GetDrawnColor().a, order++);
        }
    }
}

/// Every text drawn on the chart, seen or not, veiled by clouds or not.
std::vector<ChartText> ListChartTexts(const SceneNode& chart) {
    std::vector<ChartText> texts;
    ForEachDrawn([&](const Graphic& graphic, const Canvas& canvas, float alpha, int order) {
        const auto* text = dynamic_cast<const Text*>(&graphic);
        if (text && text->GetNode().IsWithin(chart) && !text->GetPlainText().empty() &&
            alpha >= LEAST_VISIBLE_ALPHA) {
            texts.push_back({&text->GetNode(), text->GetPlainText(), InkOnScreen(*text, canvas), order});
        }
    });
    return texts;
}

std::vector<RouteLeg> ListRouteLegs() {
    std::vector<RouteLeg> legs;
    ForEachDrawn([&](const Graphic& graphic, const Canvas& canvas, float alpha, int order) {
        if (!dynamic_cast<const DottedLine*>(&graphic) || alpha < LEAST_VISIBLE_ALPHA) {
            return;
        }
        const Rect rect = RectTransform::Of(graphic.GetNode()).GetRect();
        const auto toScreen = [&](Vec2 point) {
            return canvas.WorldToScreen(graphic.GetNode().TransformPoint({point, 0}));
        };
        const float middle = rect.GetCenter().y;
        const Vec2 start = toScreen({rect.GetMin().x, middle});
        const Vec2 end = toScreen({rect.GetMax().x, middle});
        const float width = glm::distance(toScreen({0, rect.GetMin().y}), toScreen({0, rect.GetMax().y}));
        legs.push_back({dynamic_cast<const DottedLine*>(&graphic), start, end, width, order});
    });
    return legs;
}

/// The pictures of the clouds on the seas not yet charted, or lifting, as far as they are seen.
std::vector<Rect> ListCloudsSeen(const SceneNode& chart) {
    std::vector<Rect> clouds;
    const auto seas = chart.GetComponentsInChildren<ScenarioLocationView>();
    ForEachDrawn([&](const Graphic& graphic, const Canvas& /*canvas*/, float alpha, int /*order*/) {
        const auto isVeil = [&graphic](const ScenarioLocationView* sea) {
            return graphic.GetNode().IsWithin(sea->clouds->GetNode());
        };
        // The note on the clouds is no cloud.
        const bool isNote = graphic.GetComponentInParent<ChartLabel>() != nullptr;
        if (dynamic_cast<const Image*>(&graphic) && !isNote && alpha >= LEAST_VISIBLE_ALPHA &&
            std::ranges::any_of(seas, isVeil)) {
            clouds.push_back(RectTransform::Of(graphic.GetNode()).GetScreenRect());
        }
    });
    return clouds;
}

/// The pictures on the open water of the chart that show: ships, beasts, icebergs, rocks and the compass.
std::vector<std::pair<std::string, Rect>> ListSights(const SceneNode& chart) {
    std::vector<std::pair<std::string, Rect>> sights;
    for (const Image* sight : chart.FindDescendant("Sights")->GetComponentsInChildren<Image>()) {
        const auto* fade = sight->GetNode().GetComponent<CanvasGroup>();
        if (!fade || fade->alpha >= LEAST_VISIBLE_ALPHA) {
            sights.emplace_back(sight->GetNode().GetName(),
                                RectTransform::Of(sight->GetNode()).GetScreenRect());
        }
    }
    return sights;
}

/// Whether the dots that march along the leg, wherever they stand, pass over the rectangle where the leg
/// leaves no gap, or come nearer to it than `clearance` past their rims.
bool Crosses(const RouteLeg& leg, const Rect& rect, float clearance = 0) {
    const float length = glm::distance(leg.start, leg.end);
    const float reach = leg.width / 2 + clearance;
    const Rect room = {rect.position - Vec2(reach), rect.size + Vec2(2 * reach)};
    for (float along = 0; along <= length; along += 1) {
        const float share = length > 0 ? along / length : 0;
        if (room.Contains(glm::mix(leg.start, leg.end, share)) && !leg.line->IsInGap(share)) {
            return true;
        }
    }
    return false;
}

bool Overlap(const Rect& one, const Rect& other) {
    const Rect common = one.Intersection(other);
    return !common.IsEmpty() && common.size.x > SLACK && common.size.y > SLACK;
}

bool IsPartlyIn(const Rect& text, const Rect& view) {
    const Rect seen = text.Intersection(view);
    return Overlap(text, view) && (seen.size.x < text.size.x - SLACK || seen.size.y < text.size.y - SLACK);
}

/// The edge of the view that a note on the clouds, wholly in view, lies too near to read clear of the frame.
std::string FindEdgeNear(const ChartText& text, const Rect& view) {
    const SceneNode* note = text.node->GetParent();
    if (!note || note->GetName() != "LockNote" || !view.Encloses(text.ink)) {
        return {};
    }
    const float room = NOTE_ROOM * view.size.y;
    const Vec2 low = text.ink.GetMin() - view.GetMin();
    const Vec2 high = view.GetMax() - text.ink.GetMax();
    // Screen pixels start at the bottom left.
    return low.y < room    ? "foot"
           : high.y < room ? "top"
           : low.x < room  ? "left"
           : high.x < room ? "right"
                           : "";
}

/// The chart as it opens, with each sea the raft's own: no text of it is cut by the frame, lies on another
/// text or on another place's picture, whether clouds veil them or not, or under the frame's title and
/// buttons.
class SeaChartLayoutTest : public WindowScenario, public testing::WithParamInterface<PixelSize> {
protected:
    /// The saved game the chart is opened from.
    [[nodiscard]] virtual std::string SaveName() const { return "late"; }

    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves" / SaveName() / "Profile.save"));
        Launch({.size = GetParam()});
        AwaitHeroIn("Raft");
    }

    /// What lies over the chart: the frame's title and buttons, a chosen island's panel and the warning line.
    static std::vector<std::pair<std::string, Rect>> ListOverlays() {
        std::vector<std::pair<std::string, Rect>> overlays;
        for (const char* path : OVERLAYS) {
            for (SceneNode* overlay : FindNodesAt(path)) {
                if (overlay->IsActiveInHierarchy()) {
                    overlays.emplace_back(path, RectTransform::Of(*overlay).GetScreenRect());
                }
            }
        }
        const auto* line = Scenes::FindComponent<WarningMessageText>();
        if (line && line->background->GetNode().IsActiveInHierarchy() && line->background->GetColor().a > 0) {
            overlays.emplace_back(WARNING, RectTransform::Of(line->background->GetNode()).GetScreenRect());
        }
        return overlays;
    }

    /// The buttons on the chart that a player reads and taps, as they are seen: landing, sailing, and the
    /// note of another sea.
    static std::vector<std::pair<std::string, Rect>> ListChartButtons() {
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const Selectable* button : NodeAt("Chart").GetComponentsInChildren<Selectable>()) {
            const std::string& name = button->GetNode().GetName();
            const auto* fade = button->GetNode().GetComponent<CanvasGroup>();
            const bool isSeen = !fade || fade->alpha >= LEAST_VISIBLE_ALPHA;
            if ((name == "Land" || name == "OtherSea" || name == "Sail") && isSeen) {
                buttons.emplace_back(button->GetNode().GetParent()->GetName() + "/" + name,
                                     RectTransform::Of(button->GetNode()).GetScreenRect());
            }
        }
        return buttons;
    }

    /// A marker's own island or buoy, and what else of the marker is drawn: its badge, name plate, warning
    /// and buttons, but not the clouds on its sea nor the raft moored at it.
    struct MarkerParts {
        const SceneNode* marker;
        const SceneNode* place;
        std::vector<std::pair<const Graphic*, float>>
            decorations; ///< Each with the share of light it is drawn with.
    };

    static std::vector<MarkerParts> ListMarkerParts() {
        std::vector<MarkerParts> markers;
        const SceneNode& chart = NodeAt("Chart");
        std::vector<const SceneNode*> views;
        for (const auto* island : chart.GetComponentsInChildren<ScenarioIslandUiView>()) {
            views.push_back(&island->GetNode());
        }
        for (const auto* sea : chart.GetComponentsInChildren<ScenarioLocationView>()) {
            views.push_back(&sea->GetNode());
        }
        for (const SceneNode* marker : views) {
            const SceneNode* place = marker->FindDescendant("Picture");
            place = place ? place : marker->FindDescendant("Buoy");
            if (place) {
                markers.push_back({marker, place, {}});
            }
        }
        ForEachDrawn([&](const Graphic& graphic, const Canvas& /*canvas*/, float alpha, int /*order*/) {
            const SceneNode& node = graphic.GetNode();
            // A picture's own, as the island's, the buoy's or the raft that moors at a buoy, is no
            // decoration.
            const auto* picture = graphic.GetComponentInParent<ChartLabel>();
            if (picture && picture->leastSeen > 0) {
                return;
            }
            for (MarkerParts& parts : markers) {
                const SceneNode* clouds = parts.marker->FindDescendant("Clouds");
                if (node.IsWithin(*parts.marker) && !(clouds && node.IsWithin(*clouds))) {
                    parts.decorations.emplace_back(&graphic, alpha);
                }
            }
        });
        return markers;
    }

    static std::string NameOf(const MarkerParts& parts, const Graphic& graphic) {
        const auto* label = graphic.GetComponentInParent<ChartLabel>();
        const SceneNode& part =
            label && label->GetNode().IsWithin(*parts.marker) ? label->GetNode() : graphic.GetNode();
        return parts.marker->GetName() + "/" + part.GetName();
    }

    /// What of a marker shows while its island or buoy has given way at the frame, so that it stands alone.
    static std::vector<std::string> FindWhatShowsWithoutItsPlace() {
        std::vector<std::string> alone;
        for (const MarkerParts& parts : ListMarkerParts()) {
            const auto* fade = parts.place->GetComponent<CanvasGroup>();
            if (parts.place->IsActiveInHierarchy() && (!fade || fade->alpha >= LEAST_VISIBLE_ALPHA)) {
                continue;
            }
            for (const auto& [graphic, alpha] : parts.decorations) {
                const std::string name = NameOf(parts, *graphic);
                if (alpha >= LEAST_VISIBLE_ALPHA && std::ranges::find(alone, name) == alone.end()) {
                    alone.push_back(name);
                }
            }
        }
        return alone;
    }

    /// What of a marker shows cut by the frame, or under the frame's title and buttons or the island's panel.
    static std::vector<std::string> FindDecorationsCutOrCovered(const Rect& view) {
        std::vector<std::string> faults;
        const auto overlays = ListOverlays();
        for (const MarkerParts& parts : ListMarkerParts()) {
            for (const auto& [graphic, alpha] : parts.decorations) {
                const Rect rect = RectTransform::Of(graphic->GetNode()).GetScreenRect();
                if (alpha < LEAST_VISIBLE_ALPHA || !Overlap(rect, view)) {
                    continue;
                }
                if (IsPartlyIn(rect, view)) {
                    faults.push_back(fmt::format("{} is cut by the frame", NameOf(parts, *graphic)));
                }
                for (const auto& [overlay, over] : overlays) {
                    if (overlay != WARNING && Overlap(rect, over)) {
                        faults.push_back(fmt::format("{} lies under {}", NameOf(parts, *graphic), overlay));
                    }
                }
            }
        }
        return faults;
    }

    /// The raft's copy, as it stands in for the raft at the screen's edge, cut by the frame or under what
    /// stands over the chart, even in part: a tap on it, or on the button over it, may meet the other.
    static std::vector<std::string>
    FindRaftsCopyCovered(const std::vector<std::pair<std::string, Rect>>& overlays, const Rect& view) {
        std::vector<std::string> faults;
        SceneNode* copy = NodeAt("Chart").FindDescendant("RaftAtEdge");
        const auto* fade = copy ? copy->GetComponent<CanvasGroup>() : nullptr;
        if (!copy || !copy->IsActiveInHierarchy() || (fade && fade->alpha < LEAST_VISIBLE_ALPHA)) {
            return faults;
        }
        const Rect rect = RectTransform::Of(*copy).GetScreenRect();
        if (IsPartlyIn(rect, view)) {
            faults.emplace_back("the raft's copy is cut by the frame");
        }
        for (const auto& [overlay, over] : overlays) {
            if (overlay != WARNING && Overlap(rect, over)) {
                faults.push_back(fmt::format("the raft's copy lies under {}", overlay));
            }
        }
        std::vector<std::pair<std::string, Rect>> onChart = ListChartButtons();
        for (const ChartLabel* label : NodeAt("Chart").GetComponentsInChildren<ChartLabel>()) {
            if (label->leastSeen == 0 && label->fade->alpha >= LEAST_VISIBLE_ALPHA) {
                onChart.emplace_back(label->GetNode().GetParent()->GetName() + "/" +
                                         label->GetNode().GetName(),
                                     RectTransform::Of(label->GetNode()).GetScreenRect());
            }
        }
        // Room is in the view, uncut by the frame.
        const auto isClear = [&](const Rect& place) {
            const auto meets = [&place](const auto& other) { return Overlap(place, other.second); };
            return !IsPartlyIn(place, view) && std::ranges::none_of(onChart, meets) &&
                   std::ranges::none_of(
                       overlays, [&](const auto& over) { return over.first != WARNING && meets(over); });
        };
        if (isClear(rect) || !HasRoomOnTheRoute(rect, isClear)) {
            return faults;
        }
        for (const auto& [name, other] : onChart) {
            if (Overlap(rect, other)) {
                faults.push_back(
                    fmt::format("the raft's copy lies on {}, though the route leaves it room", name));
            }
        }
        return faults;
    }

    /// Whether the copy, moved on along the route's first leg, the raft's own, towards the leg's end in view,
    /// finds a place where `isClear`. The copy never follows the leg beyond the sea through which the route
    /// runs on to an island of that sea.
    template <class IsClear> static bool HasRoomOnTheRoute(const Rect& copy, const IsClear& isClear) {
        const Vec2 middle = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect().GetCenter();
        const Vec2 at = copy.GetCenter();
        const std::vector<RouteLeg> legs = ListRouteLegs();
        for (const RouteLeg& leg : std::span(legs).first(std::min<std::size_t>(legs.size(), 1))) {
            const bool isStartInView = glm::distance(leg.start, middle) < glm::distance(leg.end, middle);
            const Vec2 end = isStartInView ? leg.start : leg.end;
            const Vec2 way = glm::normalize(end - (isStartInView ? leg.end : leg.start));
            const Vec2 across = at - end - way * glm::dot(at - end, way);
            if (glm::length(across) > copy.size.y) {
                continue;
            }
            for (float along = 0; along <= glm::dot(end - at, way); along += 2) {
                if (isClear({copy.position + way * along, copy.size})) {
                    return true;
                }
            }
        }
        return false;
    }

    /// The islands in view whose names an overlay covers, though the names give way to it and so go unseen.
    static std::vector<std::string> FindNamesUnder(const char* path, const Rect& view) {
        std::vector<std::string> names;
        for (SceneNode* overlay : FindNodesAt(path)) {
            if (!overlay->IsActiveInHierarchy()) {
                continue;
            }
            const Rect over = RectTransform::Of(*overlay).GetScreenRect();
            for (ScenarioIslandUiView* island :
                 NodeAt("Chart").GetComponentsInChildren<ScenarioIslandUiView>()) {
                const Rect name =
                    RectTransform::Of(*island->GetNode().FindDescendant("Name")).GetScreenRect();
                if (island->GetNode().IsActiveInHierarchy() && view.Contains(name.GetCenter()) &&
                    Overlap(name, over)) {
                    names.push_back(island->GetNode().GetName());
                }
            }
        }
        return names;
    }

    /// What stands over the chart, and the names, banners and buttons of the chart in view, plates and all,
    /// that the warning line lies on.
    static std::vector<std::string> FindWhatTheWarningCovers(const Rect& view) {
        std::vector<std::string> labels;
        const auto overlays = ListOverlays();
        const auto warning = std::ranges::find(overlays, WARNING, &std::pair<std::string, Rect>::first);
        if (warning == overlays.end()) {
            return labels;
        }
        for (const auto& [overlay, over] : overlays) {
            if (overlay != WARNING && Overlap(over, warning->second)) {
                labels.push_back(overlay);
            }
        }
        for (const ChartLabel* label : NodeAt("Chart").GetComponentsInChildren<ChartLabel>()) {
            const Rect rect = RectTransform::Of(label->GetNode()).GetScreenRect();
            const bool isPicture = label->leastSeen > 0;
            if (!isPicture && label->fade->alpha >= LEAST_VISIBLE_ALPHA && Overlap(rect, view) &&
                Overlap(rect, warning->second)) {
                labels.push_back(label->GetNode().GetParent()->GetName() + "/" + label->GetNode().GetName());
            }
        }
        return labels;
    }

    /// The names, banners, buttons and places of the chart whose part in view lies under the frame's title,
    /// whether they show there or have given way: under the title a sea or an island would rest unnamed.
    static std::vector<std::string> FindLabelsInViewUnderTheTitle(const Rect& view) {
        std::vector<std::string> faults;
        for (SceneNode* title : FindNodesAt("WinWorldMap/Ribbon")) {
            if (!title->IsActiveInHierarchy()) {
                continue;
            }
            const Rect over = RectTransform::Of(*title).GetScreenRect();
            for (const ChartLabel* label : NodeAt("Chart").GetComponentsInChildren<ChartLabel>()) {
                const Rect seen = RectTransform::Of(label->GetNode()).GetScreenRect().Intersection(view);
                if (!seen.IsEmpty() && Overlap(seen, over)) {
                    const Text* words = label->GetNode().GetComponentInChildren<Text>();
                    faults.push_back(fmt::format("{}/{} (\"{}\") lies in view under the title",
                                                 label->GetNode().GetParent()->GetName(),
                                                 label->GetNode().GetName(),
                                                 words ? words->GetPlainText() : ""));
                }
            }
        }
        return faults;
    }

    std::vector<std::string> FindFaults() {
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        std::vector<std::string> faults = FindLabelsInViewUnderTheTitle(view);
        // The island's panel stands in a corner of the chart's view, not over the board and the frame round
        // it, where it would take the window's own corner.
        for (const auto& [overlay, over] : ListOverlays()) {
            if (overlay == PANEL && !view.Encloses(over)) {
                faults.push_back("the island's panel reaches beyond the chart's view, over its frame");
            }
        }
        const std::vector<ChartText> texts = ListChartTexts(NodeAt("Chart"));
        const auto overlays = ListOverlays();
        const std::vector<RouteLeg> legs = ListRouteLegs();
        // A finger may drag a text to the frame's edge or under its title; the island's panel gives way. A
        // button that it drags there gives way itself, so that no tap on it reaches the frame.
        const auto isSeen = [this](const std::string& overlay) {
            return !_isDragged || overlay == PANEL || overlay == WARNING;
        };
        for (const auto& [name, rect] : ListChartButtons()) {
            if (IsPartlyIn(rect, view)) {
                faults.push_back(fmt::format("button {} is cut by the frame", name));
            }
            for (const auto& [overlay, over] : overlays) {
                if (Overlap(rect, over)) {
                    faults.push_back(fmt::format("button {} lies under {}", name, overlay));
                }
            }
        }
        // Dragged, a place may go under the island's panel, but not under the frame's title or buttons.
        const auto isFrame = [this](const std::string& overlay) {
            return !_isDragged || (overlay != PANEL && overlay != WARNING);
        };
        for (const Selectable* place : NodeAt("Chart").GetComponentsInChildren<Selectable>()) {
            const std::string& name = place->GetNode().GetName();
            const Vec2 middle = RectTransform::Of(place->GetNode()).GetScreenRect().GetCenter();
            const bool isPlace = name == "Picture" || name == "Buoy" || name.starts_with("Raft");
            const auto* fade = place->GetNode().GetComponent<CanvasGroup>();
            const bool isSeenPlace = isPlace && (!fade || fade->alpha >= LEAST_VISIBLE_ALPHA);
            if (!isSeenPlace || !view.Contains(middle)) {
                continue;
            }
            for (const auto& [overlay, over] : overlays) {
                if (over.Contains(middle) && isFrame(overlay)) {
                    faults.push_back(fmt::format("a tap on {}/{} meets {}",
                                                 place->GetNode().GetParent()->GetName(), name, overlay));
                }
            }
        }
        // Under a finger the chart moves on after the copy has found its place in that frame.
        for (const std::string& fault :
             _isMoving ? std::vector<std::string>{} : FindRaftsCopyCovered(overlays, view)) {
            faults.push_back(fault);
        }
        for (const std::string& part : FindWhatShowsWithoutItsPlace()) {
            faults.push_back(fmt::format("{} shows while its place does not", part));
        }
        for (const std::string& fault : FindDecorationsCutOrCovered(view)) {
            faults.push_back(fault);
        }
        for (const std::string& label : FindWhatTheWarningCovers(view)) {
            faults.push_back(fmt::format("the warning lies on {}", label));
        }
        // Dragged, the chart may leave no corner of the screen clear for the panel.
        for (const std::string& name :
             _isDragged ? std::vector<std::string>{} : FindNamesUnder(PANEL, view)) {
            faults.push_back(fmt::format("the name of {} lies under {}", name, PANEL));
        }
        for (std::size_t one = 0; one < texts.size(); ++one) {
            const ChartText& text = texts[one];
            const bool isOnButton = text.node->GetComponentInParent<Selectable>() != nullptr;
            if (IsPartlyIn(text.ink, view) && !(isOnButton && _isDragged)) {
                faults.push_back(fmt::format("\"{}\" is cut by the frame", text.words));
            }
            if (const std::string edge = FindEdgeNear(text, view); !_isDragged && !edge.empty()) {
                faults.push_back(fmt::format("\"{}\" sits against the frame's {}", text.words, edge));
            }
            if (!Overlap(text.ink, view)) {
                continue;
            }
            for (const auto& [overlay, over] : overlays) {
                if (Overlap(text.ink, over) && (!isOnButton || isSeen(overlay))) {
                    faults.push_back(fmt::format("\"{}\" lies under {}", text.words, overlay));
                }
            }
            for (ScenarioIslandUiView* island :
                 NodeAt("Chart").GetComponentsInChildren<ScenarioIslandUiView>()) {
                SceneNode& place = island->GetNode();
                if (!text.node->IsWithin(place) &&
                    Overlap(text.ink, RectTransform::Of(place).GetScreenRect())) {
                    faults.push_back(fmt::format("\"{}\" lies on {}", text.words, place.GetName()));
                }
            }
            for (const RouteLeg& leg : legs) {
                if (leg.order > text.order && Crosses(leg, text.ink)) {
                    faults.push_back(fmt::format("the route runs over \"{}\"", text.words));
                }
            }
            for (std::size_t other = one + 1; other < texts.size(); ++other) {
                if (Overlap(text.ink, texts[other].ink)) {
                    faults.push_back(fmt::format("\"{}\" lies on \"{}\"", text.words, texts[other].words));
                }
            }
        }
        // A picture on the open water is cut neither by the frame nor by its title and buttons.
        for (const auto& [name, sight] : ListSights(NodeAt("Chart"))) {
            if (IsPartlyIn(sight, view)) {
                faults.push_back(fmt::format("the chart's {} is cut by the frame", name));
            }
            for (const auto& [overlay, over] : overlays) {
                if (overlay != PANEL && overlay != WARNING && Overlap(sight, over)) {
                    faults.push_back(fmt::format("the chart's {} lies under {}", name, overlay));
                }
            }
        }
        FindLabelsOnSightsRoutesAndClouds(texts, legs, faults);
        FindRouteOverPictures(legs, view, faults);
        FindGapsUnderNothing(legs, view, faults);
        return faults;
    }

    /// Seen labels, each once, with a text of it: neither a name nor a button lies on a picture of the open
    /// water, and no route runs under a name's translucent plate; no text shows through the clouds, even in
    /// part, for what the clouds veil is unknown.
    static void FindLabelsOnSightsRoutesAndClouds(const std::vector<ChartText>& texts,
                                                  const std::vector<RouteLeg>& legs,
                                                  std::vector<std::string>& faults) {
        const SceneNode& chart = NodeAt("Chart");
        const auto sights = ListSights(chart);
        const std::vector<Rect> clouds = ListCloudsSeen(chart);
        std::vector<const ChartLabel*> labels;
        for (const ChartText& text : texts) {
            const bool isVeil = std::ranges::any_of(chart.GetComponentsInChildren<ScenarioLocationView>(),
                                                    [&text](const ScenarioLocationView* sea) {
                                                        return text.node->IsWithin(sea->clouds->GetNode());
                                                    });
            if (!isVeil && std::ranges::any_of(
                               clouds, [&text](const Rect& cloud) { return Overlap(text.ink, cloud); })) {
                faults.push_back(fmt::format("\"{}\" shows through the clouds", text.words));
            }
            const auto* label = text.node->GetComponentInParent<ChartLabel>();
            if (!label || std::ranges::find(labels, label) != labels.end()) {
                continue;
            }
            labels.push_back(label);
            // Neither a name's plate, which lets the water show through, nor a button's face lies on a
            // picture of the open water, which would seem to stand half under it.
            const Rect rect = RectTransform::Of(label->GetNode()).GetScreenRect();
            for (const auto& [name, sight] : sights) {
                if (Overlap(rect, sight)) {
                    faults.push_back(fmt::format("\"{}\" lies on the chart's {}", text.words, name));
                }
            }
            // Its dots stop short of the name or button, so that none seems to touch it.
            for (const RouteLeg& leg : legs) {
                if (Crosses(leg, rect, leg.width / 4)) {
                    faults.push_back(fmt::format("the route runs under \"{}\"", text.words));
                }
            }
        }
    }

    /// The islands, buoys and sights in view that the route's dots run over, where they show.
    static void FindRouteOverPictures(const std::vector<RouteLeg>& legs, const Rect& view,
                                      std::vector<std::string>& faults) {
        const SceneNode& chart = NodeAt("Chart");
        auto pictures = ListSights(chart);
        for (const Selectable* place : chart.GetComponentsInChildren<Selectable>()) {
            const std::string& name = place->GetNode().GetName();
            const auto* fade = place->GetNode().GetComponent<CanvasGroup>();
            if ((name == "Picture" || name == "Buoy") && (!fade || fade->alpha >= LEAST_VISIBLE_ALPHA)) {
                pictures.emplace_back(place->GetNode().GetParent()->GetName() + "/" + name,
                                      RectTransform::Of(place->GetNode()).GetScreenRect());
            }
        }
        for (const auto& [name, picture] : pictures) {
            for (const RouteLeg& leg : legs) {
                if (Overlap(picture, view) && Crosses(leg, picture)) {
                    faults.push_back(fmt::format("the route runs over {}", name));
                }
            }
        }
    }

    /// The gaps in the route, in view, that lie under nothing that shows: no island, buoy, sight or label.
    static void FindGapsUnderNothing(const std::vector<RouteLeg>& legs, const Rect& view,
                                     std::vector<std::string>& faults) {
        const SceneNode& chart = NodeAt("Chart");
        std::vector<Rect> shown;
        for (const auto& [name, sight] : ListSights(chart)) {
            shown.push_back(sight);
        }
        for (const ChartLabel* label : chart.GetComponentsInChildren<ChartLabel>()) {
            if (label->fade->alpha >= LEAST_VISIBLE_ALPHA) {
                shown.push_back(RectTransform::Of(label->GetNode()).GetScreenRect());
            }
        }
        for (const RouteLeg& leg : legs) {
            for (const auto& [from, to] : leg.line->gaps) {
                const Vec2 middle = glm::mix(leg.start, leg.end, (from + to) / 2);
                const Rect room{middle - Vec2(leg.width), Vec2(2 * leg.width)};
                if (view.Contains(middle) &&
                    std::ranges::none_of(shown, [&room](const Rect& rect) { return rect.Overlaps(room); })) {
                    faults.push_back(fmt::format(
                        "the route leaves a gap at {:.0f},{:.0f} where nothing shows", middle.x, middle.y));
                }
            }
        }
    }

    /// The buoys that show in view with a cloud of their sea drawn over them, as the clouds stand now.
    static std::vector<std::string> FindBuoysUnderTheirClouds() {
        std::vector<std::string> faults;
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        for (const ScenarioLocationView* sea :
             NodeAt("Chart").GetComponentsInChildren<ScenarioLocationView>()) {
            const SceneNode& buoy = sea->button->GetNode();
            std::optional<int> buoyOrder;
            ForEachDrawn([&](const Graphic& graphic, const Canvas& /*canvas*/, float alpha, int order) {
                // The note on the clouds is no cloud.
                const bool isCloud = graphic.GetNode().IsWithin(sea->clouds->GetNode()) &&
                                     !graphic.GetComponentInParent<ChartLabel>();
                const Rect rect = RectTransform::Of(graphic.GetNode()).GetScreenRect();
                if (&graphic.GetNode() == &buoy && alpha >= LEAST_VISIBLE_ALPHA && Overlap(rect, view)) {
                    buoyOrder = order;
                } else if (buoyOrder && isCloud && alpha >= LEAST_VISIBLE_ALPHA &&
                           Overlap(rect, RectTransform::Of(sea->button->GetNode()).GetScreenRect())) {
                    faults.push_back(sea->GetNode().GetName() + "'s buoy lies under its clouds");
                }
            });
        }
        return faults;
    }

    /// The places on the chart, wherever in view, whose part in view the frame's title or buttons cover in
    /// part; with `onlySeen`, of those that show. What lies beyond the view is not seen, so nothing covers
    /// it.
    static std::vector<std::string> FindPlacesUnderTheFrame(bool onlySeen = false) {
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        std::vector<std::string> faults;
        for (const Selectable* place : NodeAt("Chart").GetComponentsInChildren<Selectable>()) {
            const std::string& name = place->GetNode().GetName();
            const auto* fade = place->GetNode().GetComponent<CanvasGroup>();
            const bool isSeen =
                place->GetNode().IsActiveInHierarchy() && (!fade || fade->alpha >= LEAST_VISIBLE_ALPHA);
            if ((name != "Picture" && name != "Buoy" && name != "Raft") || (onlySeen && !isSeen)) {
                continue;
            }
            const Rect rect = RectTransform::Of(place->GetNode()).GetScreenRect().Intersection(view);
            for (const auto& [overlay, over] : ListOverlays()) {
                if (overlay != PANEL && overlay != WARNING && Overlap(rect, over)) {
                    faults.push_back(fmt::format("{}/{} lies under {}",
                                                 place->GetNode().GetParent()->GetName(), name, overlay));
                }
            }
        }
        return faults;
    }

    void Report(const std::string& state) {
        const std::string where =
            fmt::format("{}-{}-{}x{}", state, _language, GetParam().width, GetParam().height);
        for (const std::string& fault : FindFaults()) {
            ADD_FAILURE() << where << ": " << fault;
        }
        // Wherever the chart stands, a place that shows lies clear of the frame's title and buttons.
        for (const std::string& fault : FindPlacesUnderTheFrame(true)) {
            ADD_FAILURE() << where << ": " << fault;
        }
        // Wherever a finger drags the chart, no island, buoy or raft is left a sliver at the frame's edge.
        for (const std::string& fault : ScreenRules().FindControlsCutSmall()) {
            ADD_FAILURE() << where << ": " << fault;
        }
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (where + ".png"));
        }
    }

    /// The islands, buoys and rafts that show in view cut by the frame's edge, as under the board that
    /// carries the title: where the chart frames itself, each place shows whole or not at all.
    static std::vector<std::string> FindPlacesCutByTheFrame() {
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        std::vector<std::string> faults;
        for (const Selectable* place : NodeAt("Chart").GetComponentsInChildren<Selectable>()) {
            const std::string& name = place->GetNode().GetName();
            const auto* fade = place->GetNode().GetComponent<CanvasGroup>();
            const bool isSeen =
                place->GetNode().IsActiveInHierarchy() && (!fade || fade->alpha >= LEAST_VISIBLE_ALPHA);
            if ((name == "Picture" || name == "Buoy" || name == "Raft") && isSeen &&
                IsPartlyIn(RectTransform::Of(place->GetNode()).GetScreenRect(), view)) {
                faults.push_back(
                    fmt::format("{}/{} is cut by the frame", place->GetNode().GetParent()->GetName(), name));
            }
        }
        return faults;
    }

    /// Zoomed out, no place lies even partly under the frame's title and buttons either, nor is cut by the
    /// frame's edge.
    void ReportZoomedOut(const std::string& state) {
        std::vector<std::string> faults = FindPlacesUnderTheFrame();
        std::ranges::copy(FindPlacesCutByTheFrame(), std::back_inserter(faults));
        for (const std::string& fault : faults) {
            ADD_FAILURE() << fmt::format("{}-{}-{}x{}: {}", state, _language, GetParam().width,
                                         GetParam().height, fault);
        }
        Report(state);
    }

    void ShowWarning() {
        MessageHub::Publish<GameWarningMessage>(this, BackendLocalization::Get("MSG_NEW_RANDOM_ISLE"));
        driver->RunFrames(2);
    }

    void OpenChart() {
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(3);
        GUIManager::OpenWindow(WindowType::WorldMap);
    }

    /// Every island of a charted sea chosen in turn, its panel open, with the warning line showing at the
    /// foot.
    void CheckEachIslandChosen(const std::string& state) {
        const LocationsController& seas = *InjectHelper::GetLocationController();
        for (std::size_t index = 0; index < std::size(ISLAND_NAMES); ++index) {
            OpenChart();
            driver->Wait(1);
            auto& island = *NodeAt(ISLAND_NAMES[index]).GetComponent<ScenarioIslandUiView>();
            if (!seas.IsLocationAvailable(island.GetLocationConfig())) {
                continue;
            }
            island.button->onClick.Invoke();
            driver->Wait(1);
            ShowWarning();
            const std::string where = state + "-" + std::string(ISLAND_NAMES[index]).substr(6);
            const SceneNode& name = *island.GetNode().FindDescendant("Name");
            EXPECT_TRUE(
                std::ranges::any_of(ListChartTexts(NodeAt("Chart")),
                                    [&name](const ChartText& text) { return text.node->IsWithin(name); }))
                << where << "-" << _language << ": the chosen island's name does not show";
            const std::string title = island.title->GetText();
            EXPECT_TRUE(std::ranges::any_of(NodeAt(PANEL).GetComponentsInChildren<Text>(),
                                            [&title](const Text* text) { return text->GetText() == title; }))
                << where << "-" << _language << ": the panel does not say which island it describes";
            Report(where);
        }
    }

    /// The chart dragged each way by a finger, with an island chosen and a warning showing: looked at as the
    /// finger lifts, and once the chart has settled.
    void CheckEachWayDragged(const std::string& state, const std::string& island) {
        const Vec2 middle = Screen::GetSize() / 2.0f;
        const float step = Screen::GetSize().y / 3;
        for (const auto& [way, name] : {std::pair{Vec2(1, 0), "right"},
                                        {Vec2(-1, 0), "left"},
                                        {Vec2(0, 1), "down"},
                                        {Vec2(0, -1), "up"},
                                        {Vec2(1, 1), "down-right"},
                                        {Vec2(2, -1), "far-up-right"}}) {
            OpenChart();
            driver->Wait(1);
            NodeAt(island).GetComponent<ScenarioIslandUiView>()->button->onClick.Invoke();
            driver->Wait(1);
            ShowWarning();
            driver->Drag(middle, middle + way * step, 0.3);
            driver->RunFrames(1);
            _isDragged = true;
            _isMoving = true;
            const std::string where = state + "-" + std::string(island).substr(6) + "-dragged-" + name;
            Report(where);
            driver->Wait(1);
            _isMoving = false;
            Report(where + "-settled");
            _isDragged = false;
        }
    }

    /// With the island or buoy at `chosen` chosen, if any, the chart held so that each island and buoy in
    /// turn stands on each edge and corner of the frame, a third of it beyond, and under the frame's title
    /// and each of its buttons.
    void CheckEachPlaceHeldAtEveryEdgeAndCorner(const std::string& chosen) {
        OpenChart();
        driver->Wait(1);
        if (!chosen.empty()) {
            Choose(chosen);
            driver->Wait(1);
        }
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        _isDragged = true;
        _isMoving = true;
        for (const char* place : PLACES) {
            SceneNode& marker = NodeAt(std::string("Chart/") + place);
            SceneNode& picture = marker.GetComponent<ScenarioIslandUiView>()
                                     ? *marker.FindDescendant("Picture")
                                     : *marker.FindDescendant("Buoy");
            for (const auto& [side, name] : {std::pair{Vec2(-1, 0), "left"},
                                             {Vec2(1, 0), "right"},
                                             {Vec2(0, -1), "top"},
                                             {Vec2(0, 1), "bottom"},
                                             {Vec2(-1, -1), "top-left"},
                                             {Vec2(1, -1), "top-right"},
                                             {Vec2(-1, 1), "bottom-left"},
                                             {Vec2(1, 1), "bottom-right"}}) {
                const Vec2 size = RectTransform::Of(picture).GetScreenRect().size;
                HoldPlaceAt(picture, view.GetCenter() + side * (view.size + size * (2.0f / 3)) / 2.0f);
                const std::string state = fmt::format("{}-chosen-{}-held-at-{}", chosen, place, name);
                Report(state);
                ReportRaftsCopy(state, view);
            }
            for (const char* part : {"WinWorldMap/Ribbon", "WinWorldMap/Close", "WinWorldMap/ZoomOut"}) {
                for (SceneNode* over : FindNodesAt(part)) {
                    if (over->IsActiveInHierarchy()) {
                        HoldPlaceAt(picture, RectTransform::Of(*over).GetScreenRect().GetCenter());
                        Report(fmt::format("{}-chosen-{}-held-under-{}", chosen, place, over->GetName()));
                    }
                }
            }
        }
        _isDragged = false;
        _isMoving = false;
    }

    /// The raft's copy, once it has found its place with the chart held still.
    void ReportRaftsCopy(const std::string& state, const Rect& view) {
        driver->Wait(1);
        for (const std::string& fault : FindRaftsCopyCovered(ListOverlays(), view)) {
            ADD_FAILURE() << fmt::format("{}-{}-{}x{}: {}", state, _language, GetParam().width,
                                         GetParam().height, fault);
        }
    }

    /// Moves the chart, as a finger holding it would, until the middle of the picture stands at `target` or
    /// the chart's own edge stops it, and runs a frame.
    void HoldPlaceAt(SceneNode& picture, Vec2 target) {
        SceneNode& chart = NodeAt("Chart");
        const RectTransform& rect = RectTransform::Of(chart);
        const Vec2 perPixel = rect.GetWorldRect().size / rect.GetScreenRect().size;
        const Vec2 miss = target - RectTransform::Of(picture).GetScreenRect().GetCenter();
        chart.SetPosition(chart.GetPosition() + Vec3(miss * perPixel, 0));
        driver->RunFrames(1);
    }

    /// Chooses the island or the sea's buoy of that name, as a tap on it does.
    static void Choose(const std::string& place) {
        SceneNode& node = NodeAt("Chart/" + place);
        if (auto* island = node.GetComponent<ScenarioIslandUiView>()) {
            island->button->onClick.Invoke();
        } else {
            node.GetComponent<ScenarioLocationView>()->button->onClick.Invoke();
        }
    }

    /// Each sea's mooring chosen in turn, the route running to it from the raft.
    void CheckEachSeaChosen(const std::string& state) {
        OpenChart();
        driver->Wait(1);
        for (ScenarioLocationView* sea : NodeAt("Chart").GetComponentsInChildren<ScenarioLocationView>()) {
            sea->button->onClick.Invoke();
            driver->Wait(1);
            Report(state + "-" + sea->GetNode().GetName() + "-chosen");
        }
    }

    /// Every island chosen in turn and the chart zoomed out again by its button: every place and label
    /// that comes into view keeps clear of the frame's title and buttons.
    void CheckEachIslandZoomedOut(const std::string& state) {
        for (const char* island : ISLAND_NAMES) {
            OpenChart();
            driver->Wait(1);
            NodeAt(island).GetComponent<ScenarioIslandUiView>()->button->onClick.Invoke();
            driver->Wait(1);
            driver->TapNode("WinWorldMap/ZoomOut");
            driver->Wait(1);
            ReportZoomedOut(state + "-" + std::string(island).substr(6) + "-zoomed-out");
        }
    }

    /// The islands and buoys of the charted seas in view in part that have given way at the frame: they show
    /// only once the chart is dragged, though the sea's name may show.
    static std::vector<std::string> FindPlacesGivenWayInView() {
        const LocationsController& seas = *InjectHelper::GetLocationController();
        std::vector<std::string> faults;
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        for (const MarkerParts& parts : ListMarkerParts()) {
            const auto* sea = parts.marker->GetComponent<ScenarioLocationView>();
            const auto* island = parts.marker->GetComponent<ScenarioIslandUiView>();
            const models::LocationConfig* location =
                sea ? sea->GetLocationConfig() : island->GetLocationConfig();
            const auto* fade = parts.place->GetComponent<CanvasGroup>();
            const bool isSeen =
                parts.place->IsActiveInHierarchy() && (!fade || fade->alpha >= LEAST_VISIBLE_ALPHA);
            const Rect place = parts.place->GetComponent<RectTransform>()->GetScreenRect();
            if (seas.IsLocationAvailable(location) && !isSeen && Overlap(place, view)) {
                faults.push_back(fmt::format("{}'s {} lies in view at the frame's edge, given way",
                                             parts.marker->GetName(), sea ? "buoy" : "island"));
            }
        }
        return faults;
    }

    /// The islands that show in view with their names given way where the frame cuts them or beyond it: a
    /// player meets them unnamed until the chart is dragged.
    static std::vector<std::string> FindPlacesShownUnnamed() {
        std::vector<std::string> faults;
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        for (const MarkerParts& parts : ListMarkerParts()) {
            const SceneNode* name = parts.marker->FindDescendant("Name");
            const auto* fade = parts.place->GetComponent<CanvasGroup>();
            const auto* label = name ? name->GetComponent<ChartLabel>() : nullptr;
            if (!label || !parts.place->IsActiveInHierarchy() ||
                (fade && fade->alpha < LEAST_VISIBLE_ALPHA)) {
                continue;
            }
            const bool isWhole = view.Encloses(name->GetComponent<RectTransform>()->GetScreenRect());
            if (!isWhole && label->fade->alpha < LEAST_VISIBLE_ALPHA) {
                faults.push_back(
                    fmt::format("{} shows with its name given way at the frame", parts.marker->GetName()));
            }
        }
        return faults;
    }

    /// From home, the buoy of every other charted sea, which the chart shows as the way there.
    static std::vector<std::string> FindBuoysOutOfTheFirstViewFromHome() {
        const LocationsController& seas = *InjectHelper::GetLocationController();
        const models::LocationConfig* home = DataEditor::GetLocationAtIndex(0);
        std::vector<std::string> faults;
        if (Profile().GetCurrentLocation() != home) {
            return faults;
        }
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        for (const ScenarioLocationView* sea :
             NodeAt("Chart").GetComponentsInChildren<ScenarioLocationView>()) {
            const Rect buoy = RectTransform::Of(sea->button->GetNode()).GetScreenRect();
            if (sea->GetLocationConfig() != home && seas.IsLocationAvailable(sea->GetLocationConfig()) &&
                !view.Encloses(buoy)) {
                faults.push_back(sea->GetNode().GetName() + "'s buoy is not in view");
            }
        }
        return faults;
    }

    /// No island or buoy of a charted sea in the first view waits for a drag to show: each is a tap away; and
    /// from home the way to every charted sea is in that view.
    void CheckAsItOpens(const std::string& state) {
        OpenChart();
        driver->Wait(1);
        ShowWarning();
        std::vector<std::string> faults = FindPlacesGivenWayInView();
        std::ranges::copy(FindBuoysOutOfTheFirstViewFromHome(), std::back_inserter(faults));
        std::ranges::copy(FindPlacesShownUnnamed(), std::back_inserter(faults));
        for (const std::string& fault : faults) {
            ADD_FAILURE() << fmt::format("{}-{}-{}x{}: {}", state, _language, GetParam().width,
                                         GetParam().height, fault);
        }
        ReportZoomedOut(state);
    }

    /// Charts the three seas, so that every island and buoy is on the chart.
    static void ChartEverySea() {
        LocationsController& seas = *InjectHelper::GetLocationController();
        for (int sea = 0; sea < 3; ++sea) {
            seas.OpenNewLocation(DataEditor::GetLocationAtIndex(sea));
        }
    }

    /// Runs `check` with every sea charted, each in turn the raft's own, in both languages; the state is
    /// named by the raft's sea.
    template <class Check> void CheckFromEachSeaInBothLanguages(Check check) {
        ChartEverySea();
        for (int sea = 0; sea < 3; ++sea) {
            Profile().GetLocation().SetCurrentLocation(DataEditor::GetLocationAtIndex(sea));
            for (const std::string language : {"en", "es"}) {
                _language = language;
                BackendLocalization::ChangeLanguage(language);
                check("sea" + std::to_string(sea));
            }
        }
    }

    /// Drags the chart in small steps the given way until the chosen island has left the view, and on
    /// until the chart's edge stops it; the panel holds the corner where it stood as its island left.
    void CheckPanelWhileIslandIsAway(const char* island, Vec2 way) {
        OpenChart();
        driver->Wait(1);
        auto& marker = *NodeAt(island).GetComponent<ScenarioIslandUiView>();
        marker.button->onClick.Invoke();
        driver->Wait(1);
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        const auto isAway = [&] {
            return !RectTransform::Of(marker.button->GetNode()).GetScreenRect().Overlaps(view);
        };
        const auto panel = [] { return RectTransform::Of(NodeAt(PANEL)).GetScreenRect(); };
        const Vec2 start = Screen::GetSize() * Vec2(0.5f, 0.15f) - way * Vec2(Screen::GetSize().x * 0.3f, 0);
        std::optional<Rect> held;
        // Where the panel stood as its island left the view, while it is away.
        const auto check = [&](const std::string& moment) {
            if (!isAway()) {
                held.reset();
            } else if (held && panel() != *held) {
                ADD_FAILURE() << fmt::format(
                    "{}-{}-{}x{}: the panel of {} leaves its corner {}, its island away",
                    std::string(island).substr(6), _language, GetParam().width, GetParam().height,
                    std::string(island).substr(6), moment);
                held = panel();
            } else if (!held) {
                held = panel();
            }
        };
        driver->Down(0, start);
        const float step = Screen::GetSize().y / 30;
        for (int moved = 1; moved <= 30; ++moved) {
            driver->Move(0, start + way * step * float(moved));
            check("as the chart is dragged");
        }
        driver->Up(0);
        for (int frame = 0; frame < 60; ++frame) {
            driver->RunFrames(1);
            check("as the chart comes to rest");
        }
    }

    /// The chart opened from the saved game as it stands, as a player who loads it meets it, then zoomed in
    /// on the raft by a tap on it and out again by the button, and zoomed in on each island and buoy chosen,
    /// in both languages.
    void CheckAsSaved() {
        for (const std::string language : {"en", "es"}) {
            _language = language;
            BackendLocalization::ChangeLanguage(language);
            CheckAsItOpens(SaveName() + "-as-saved");
            driver->Tap(FindMiddle(*NodeAt("Chart").FindDescendant("Raft")).value());
            driver->Wait(1);
            driver->TapNode("WinWorldMap/ZoomOut");
            driver->Wait(1);
            ReportZoomedOut(SaveName() + "-as-saved-raft-zoomed-out");
            CheckEachIslandChosen(SaveName() + "-as-saved");
            CheckEachSeaChosen(SaveName() + "-as-saved");
        }
    }

    /// The chart as it first opens, from each sea, in both languages.
    void CheckEachFirstView() {
        LocationsController& seas = *InjectHelper::GetLocationController();
        const auto checkInBothLanguages = [this](const std::string& state) {
            for (const std::string language : {"en", "es"}) {
                _language = language;
                BackendLocalization::ChangeLanguage(language);
                CheckAsItOpens(state);
            }
        };
        // Charted one by one, each the raft's own as it is charted, and then each again with all charted.
        const auto* home = DataEditor::GetLocationAtIndex(0);
        Profile().GetLocation().GetAvailableLocations().RemoveAll(
            [home](const auto& info) { return info.GetLocation() != home; });
        for (int sea = 0; sea < 3; ++sea) {
            seas.OpenNewLocation(DataEditor::GetLocationAtIndex(sea));
            Profile().GetLocation().SetCurrentLocation(DataEditor::GetLocationAtIndex(sea));
            checkInBothLanguages("sea" + std::to_string(sea));
        }
        for (int sea = 0; sea < 3; ++sea) {
            Profile().GetLocation().SetCurrentLocation(DataEditor::GetLocationAtIndex(sea));
            checkInBothLanguages("sea" + std::to_string(sea) + "-all-charted");
        }
    }

    std::string _language;
    bool _isDragged = false;
    /// Held by a finger, not yet come to rest.
    bool _isMoving = false;
};

TEST_P(SeaChartLayoutTest, OpensWithEveryTextWholeAndClear) {
    CheckEachFirstView();
}

/// The chart's first view on a phone's longer screen too, where the view's edges meet the places otherwise.
class SeaChartFirstViewTest : public SeaChartLayoutTest {};

TEST_P(SeaChartFirstViewTest, OpensWithEveryTextWholeAndClear) {
    CheckEachFirstView();
}

TEST_P(SeaChartLayoutTest, OpensAsSavedAndZoomsOutWithEveryPlaceWholeAndClear) {
    CheckAsSaved();
}

class EarlySaveSeaChartLayoutTest : public SeaChartLayoutTest {
    [[nodiscard]] std::string SaveName() const override { return "early"; }
};

TEST_P(EarlySaveSeaChartLayoutTest, OpensAsSavedAndZoomsOutWithEveryPlaceWholeAndClear) {
    CheckAsSaved();
}

class MiddleSaveSeaChartLayoutTest : public SeaChartLayoutTest {
    [[nodiscard]] std::string SaveName() const override { return "middle"; }
};

TEST_P(MiddleSaveSeaChartLayoutTest, OpensAsSavedAndZoomsOutWithEveryPlaceWholeAndClear) {
    CheckAsSaved();
}

TEST_P(SeaChartLayoutTest, EachIslandChosenLeavesEveryLabelAndButtonWholeAndClear) {
    CheckFromEachSeaInBothLanguages([this](const std::string& state) { CheckEachIslandChosen(state); });
}

/// Each buoy chosen, the chart zoomed in on it and the route running to it from the raft, which may stand
/// beyond the frame, its copy at the edge.
TEST_P(SeaChartLayoutTest, EachBuoyChosenLeavesEveryLabelAndButtonWholeAndClear) {
    CheckFromEachSeaInBothLanguages([this](const std::string& state) { CheckEachSeaChosen(state); });
}

TEST_P(SeaChartLayoutTest, AChosenIslandsPanelAndRouteLeaveEveryLabelAndButtonClearAsTheChartIsDragged) {
    ChartEverySea();
    for (const std::string language : {"en", "es"}) {
        _language = language;
        BackendLocalization::ChangeLanguage(language);
        for (const char* island : ISLAND_NAMES) {
            CheckEachWayDragged("sea0", island);
        }
        CheckEachSeaChosen("sea0");
    }
}

/// With each island and each buoy chosen, or none, the chart held so that each place stands on every edge
/// and corner of the frame: a place left a sliver there gives way, and its badge, name and buttons go with
/// it.
TEST_P(SeaChartLayoutTest, WhatAMarkerShowsGoesWithItsPlaceWhereverTheChartIsHeld) {
    ChartEverySea();
    _language = "en";
    CheckEachPlaceHeldAtEveryEdgeAndCorner("");
    for (const char* place : PLACES) {
        CheckEachPlaceHeldAtEveryEdgeAndCorner(place);
    }
}

/// Each island chosen, then dragged out at the top of the chart: its landing button goes with it.
TEST_P(SeaChartLayoutTest, AChosenIslandsButtonGoesWithItOutOfTheView) {
    ChartEverySea();
    for (const char* island : ISLAND_NAMES) {
        OpenChart();
        driver->Wait(1);
        NodeAt(island).GetComponent<ScenarioIslandUiView>()->button->onClick.Invoke();
        driver->Wait(1);
        const Vec2 middle = Screen::GetSize() / 2.0f;
        driver->Drag(middle, middle - Vec2(0, Screen::GetSize().y * 0.45f), 0.3);
        driver->Wait(1);
        EXPECT_THAT(FindWhatShowsWithoutItsPlace(), testing::IsEmpty()) << island;
    }
}

TEST_P(SeaChartLayoutTest, ZoomedOutFromAnIslandLeavesEveryPlaceAndLabelClear) {
    CheckFromEachSeaInBothLanguages([this](const std::string& state) { CheckEachIslandZoomedOut(state); });
}

TEST_P(SeaChartLayoutTest, AChosenIslandsPanelHoldsItsCornerWhileTheIslandIsDraggedAway) {
    ChartEverySea();
    for (const std::string language : {"en", "es"}) {
        _language = language;
        BackendLocalization::ChangeLanguage(language);
        for (const char* island : ISLAND_NAMES) {
            for (const Vec2 way : {Vec2(0, 1), Vec2(1, 1), Vec2(-1, 1), Vec2(0.5f, 1), Vec2(-0.5f, 1)}) {
                CheckPanelWhileIslandIsAway(island, way);
            }
        }
    }
}

/// As the clouds lift off the seas found since the chart was last opened, looked at every tenth of a second,
/// no name under them shows in part.
TEST_P(SeaChartLayoutTest, ANameUnderLiftingCloudsShowsWholeOrNotAtAll) {
    const auto* home = DataEditor::GetLocationAtIndex(0);
    for (const std::string language : {"en", "es"}) {
        _language = language;
        BackendLocalization::ChangeLanguage(language);
        for (const auto& info : Profile().GetLocation().GetAvailableLocations()) {
            info->SetUpdate(info->GetLocation() == home ? 1 : 0);
        }
        OpenChart();
        const double lifted = ScenarioLocationView::HIDE_CLOUDS_DURATION + 1.5;
        for (double time = 0; time < lifted; time += 0.1) {
            driver->Wait(0.1);
            Report(fmt::format("lifting-{:.1f}s", time + 0.1));
        }
    }
}

/// A charted sea's buoy shows over the clouds as they lift off it; a sea not yet charted keeps its buoy
/// under them.
TEST_P(SeaChartLayoutTest, TheWayToAChartedSeaShowsAsItsCloudsLift) {
    for (const auto& info : Profile().GetLocation().GetAvailableLocations()) {
        info->SetUpdate(info->GetLocation() == DataEditor::GetLocationAtIndex(0) ? 1 : 0);
    }
    OpenChart();
    driver->RunFrames(3);
    EXPECT_THAT(FindBuoysUnderTheirClouds(), testing::IsEmpty());
    const auto* scorch = NodeAt("Chart/ScorchSea").GetComponent<ScenarioLocationView>();
    EXPECT_TRUE(scorch->clouds->GetNode().IsActiveInHierarchy()) << "the clouds do not lift off the new sea";
    EXPECT_TRUE(RectTransform::Of(scorch->button->GetNode())
                    .GetScreenRect()
                    .Overlaps(RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect()))
        << "the new sea's buoy is not in the first view";

    Profile().GetLocation().GetAvailableLocations().RemoveAll(
        [](const auto& info) { return info.GetLocation() != DataEditor::GetLocationAtIndex(0); });
    OpenChart();
    driver->Wait(1);
    EXPECT_FALSE(scorch->button->GetNode().IsActiveInHierarchy()) << "an uncharted sea's buoy shows";
}

/// On its first opening the chart lifts the clouds off each sea found since, but never calls a charted sea
/// unknown, and no cloud stays on one.
TEST_P(SeaChartLayoutTest, OpensFreshWithNoLockOnAChartedSea) {
    LocationsController& seas = *InjectHelper::GetLocationController();
    OpenChart();
    driver->RunFrames(3);
    const auto markers = NodeAt("Chart").GetComponentsInChildren<ScenarioLocationView>();
    const auto expectNoCloud = [&](bool isLifting) {
        for (const ScenarioLocationView* sea : markers) {
            if (!seas.IsLocationAvailable(sea->GetLocationConfig())) {
                continue;
            }
            const SceneNode& cloud = sea->clouds->GetNode();
            for (const ChartText& text : ListChartTexts(NodeAt("Chart"))) {
                EXPECT_FALSE(text.node->IsWithin(cloud))
                    << sea->GetNode().GetName() << " is charted, yet says \"" << text.words << "\"";
            }
            EXPECT_TRUE(isLifting || !cloud.IsActiveInHierarchy())
                << sea->GetNode().GetName() << " is charted, yet clouds stay on it";
        }
    };
    expectNoCloud(true);
    driver->Wait(2 * ScenarioLocationView::HIDE_CLOUDS_DURATION + 0.5);
    expectNoCloud(false);
}

/// Each picture on the open water and each sea's name, brought as near the middle of the view as the chart
/// goes, zoomed out and zoomed in on each buoy: it shows there whole, clear of the frame's title and buttons.
/// One drawn across the chart's edge, or where the frame's title or a button stands at the drag's limit,
/// could never be seen whole.
TEST_P(SeaChartLayoutTest, EverySightAndSeaNameShowsWholeWhereverTheChartBringsIt) {
    ChartEverySea();
    _language = "en";
    for (const std::string chosen : {"", "HomeSea", "ScorchSea", "FrostSea"}) {
        OpenChart();
        driver->Wait(1);
        if (!chosen.empty()) {
            Choose(chosen);
            driver->Wait(1);
        }
        std::vector<SceneNode*> shown;
        for (const Image* sight :
             NodeAt("Chart").FindDescendant("Sights")->GetComponentsInChildren<Image>()) {
            shown.push_back(&sight->GetNode());
        }
        for (SceneNode* banner : FindNodesAt("Chart/SeaNames/Banner")) {
            shown.push_back(banner);
        }
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        for (SceneNode* node : shown) {
            // Held there as a finger would, while it fades in.
            for (int frame = 0; frame < 20; ++frame) {
                HoldPlaceAt(*node, view.GetCenter());
            }
            const std::string where =
                fmt::format("{} zoomed on {} at {}x{}", node->GetPath(), chosen.empty() ? "none" : chosen,
                            GetParam().width, GetParam().height);
            const Rect rect = RectTransform::Of(*node).GetScreenRect();
            const auto* fade = node->GetComponentInParent<CanvasGroup>();
            EXPECT_TRUE(!fade || fade->alpha >= LEAST_VISIBLE_ALPHA) << where << " has given way";
            EXPECT_FALSE(IsPartlyIn(rect, view)) << where << " is cut by the frame";
            for (const auto& [overlay, over] : ListOverlays()) {
                EXPECT_TRUE(overlay == PANEL || overlay == WARNING || !Overlap(rect, over))
                    << where << " lies under " << overlay;
            }
        }
    }
}

/// The chart dragged as far as it goes each way, zoomed out and zoomed in on each buoy, in both languages,
/// where it rests once the finger lets go: no name, banner or place rests under the frame's title.
TEST_P(SeaChartLayoutTest, AtEachLimitOfTheDragNothingRestsUnderTheTitle) {
    ChartEverySea();
    for (const std::string language : {"en", "es"}) {
        BackendLocalization::ChangeLanguage(language);
        for (const std::string chosen : {"", "HomeSea", "ScorchSea", "FrostSea"}) {
            OpenChart();
            driver->Wait(1);
            if (!chosen.empty()) {
                Choose(chosen);
                driver->Wait(1);
            }
            const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
            SceneNode& chart = NodeAt("Chart");
            for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(-1, -1),
                                    Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                HoldPlaceAt(chart, RectTransform::Of(chart).GetScreenRect().GetCenter() - side * view.size);
                driver->Wait(1);
                for (const std::string& fault : FindLabelsInViewUnderTheTitle(view)) {
                    ADD_FAILURE() << fmt::format("{} at the limit {},{} zoomed on {}, {}, {}x{}", fault,
                                                 side.x, side.y, chosen.empty() ? "none" : chosen, language,
                                                 GetParam().width, GetParam().height);
                }
            }
        }
    }
}

/// Each island and buoy held across the top of the view, right below the frame's title, with two thirds of
/// it in view: the title covers nothing of it that shows, so it shows.
TEST_P(SeaChartLayoutTest, APlaceMostlyInViewRightBelowTheTitleShows) {
    ChartEverySea();
    OpenChart();
    driver->Wait(1);
    const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
    const Rect title = RectTransform::Of(NodeAt("WinWorldMap/Ribbon")).GetScreenRect();
    for (const char* place : PLACES) {
        SceneNode& marker = NodeAt(std::string("Chart/") + place);
        SceneNode& picture = marker.GetComponent<ScenarioIslandUiView>() ? *marker.FindDescendant("Picture")
                                                                         : *marker.FindDescendant("Buoy");
        const float height = RectTransform::Of(picture).GetScreenRect().size.y;
        // Held there as a finger would, while it fades in.
        for (int frame = 0; frame < 20; ++frame) {
            HoldPlaceAt(picture, {title.GetCenter().x, view.GetMax().y - height / 6});
        }
        const auto* fade = picture.GetComponent<CanvasGroup>();
        EXPECT_TRUE(!fade || fade->alpha >= LEAST_VISIBLE_ALPHA)
            << place << " has given way below the title at " << GetParam().width << "x" << GetParam().height;
    }
}

/// A popup opened over the chart, as the one that tells what a sail still lacks, leaves the chart drawn under
/// its dim as it was: every name, banner and button that showed still shows, so that the chart does not seem
/// to break behind it.
TEST_P(SeaChartLayoutTest, TheChartStaysDrawnUnderAPopupOverIt) {
    ChartEverySea();
    _language = "en";
    const auto listShown = [this] {
        std::vector<std::string> shown;
        for (const ChartLabel* label : NodeAt("Chart").GetComponentsInChildren<ChartLabel>()) {
            if (label->fade->alpha >= LEAST_VISIBLE_ALPHA) {
                shown.push_back(label->GetNode().GetPath());
            }
        }
        return shown;
    };
    int popups = 0;
    OpenChart();
    for (ScenarioLocationView* sea : NodeAt("Chart").GetComponentsInChildren<ScenarioLocationView>()) {
        OpenChart();
        driver->Wait(1);
        sea->button->onClick.Invoke();
        driver->Wait(1);
        const auto* sail = sea->landButton.Get();
        if (!sail || !sail->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const std::vector<std::string> before = listShown();
        sail->onClick.Invoke();
        driver->Wait(1);
        if (GUIManager::GetInstance()->IsAnyStayingPopupOpened()) {
            ++popups;
            EXPECT_EQ(listShown(), before)
                << sea->GetNode().GetName() << " chosen, at " << GetParam().width << "x" << GetParam().height;
        }
    }
    EXPECT_GT(popups, 0) << "no sail asked for more than the raft holds";
}

INSTANTIATE_TEST_SUITE_P(Displays, SeaChartLayoutTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Displays, EarlySaveSeaChartLayoutTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Displays, MiddleSaveSeaChartLayoutTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Displays, SeaChartFirstViewTest, testing::Values(PixelSize{2400, 1080}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace

} // namespace tide
