#include "content/screens/popups/MessengerPopups.h"

#include "content/screens/Gui.h"
#include "content/screens/kit/Kit.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/popups/SpeechOverWindows.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/map/WinWorldMap.h"
#include "game/world/map/ScenarioIslandUiView.h"

namespace tide {

using namespace kit;

namespace {

/// From the foot of the board up to where the tip of the bubble's tail touches it.
constexpr float NOTE_LIFT = 100 - BUBBLE_TAIL_REACH;
/// Metres from the board, twice as far as it can be read from: a step back to take it in still reads on.
constexpr float NOTE_LEAVING_DISTANCE = 3;
/// From the point before the camera that a phrase follows down to where the tip of the bubble's tail touches
/// the hero's head.
constexpr float SPEECH_DROP = 240 + BUBBLE_TAIL_REACH;
/// How far the hero's speech may step aside off the controls beneath it, and still stand near the middle of
/// the view.
constexpr float SPEECH_REACH = 270;
/// How far it may go where it is held on a warning or a title with no room near, as between the chart's title
/// and a warning lifted under it: anywhere it is read.
constexpr float SPEECH_CEILINGS_REACH = 1920;

// clang-format off
Widget Message(MessengerPopup& popup, const TextStyle& style) {
    return View<BaseItem>([style](BaseItem& item) {
        return Bubble({
            Row({.gap = 24}, {
                Icon().Size(1).Bind(item.image),
                Column({.gap = 0}, {
                    Paragraph("", style).Bind(item.text),
                    Paragraph("", NOTE.Sized(26)).Bind(item.text2),
                }),
            }),
        });
    }).Named("Bubble").Bind(popup.background);
}

Widget Note(MessengerPopup& popup) {
    popup.iconSize = Vec2(130);
    popup.padding = {36, 28};
    // Wide and low, so that a page fits between the top of the HUD and the head of the hero who reads it.
    popup.maxWidth = 640;
    popup.leavingDistance = NOTE_LEAVING_DISTANCE;
    const auto lift = [](WorldObjectToCanvasPositionSetter& setter) {
        setter.screenShift = {0, NOTE_LIFT};
        setter.staysAboveHero = true;
        setter.mayLieOverTool = true;
        setter.holdsPlace = true;
    };
    return Widget("Note").Size(0).With<WorldObjectToCanvasPositionSetter>(lift).Add({
        // The note turns its page under the finger that taps it, and leaves the HUD to answer the rest.
        Tappable(Message(popup, BODY.Sized(34).Left())).Named("PageTurner")
            .Pin(anchor::BOTTOM, {0, BUBBLE_TAIL_REACH}),
    });
}

Widget Speech(MessengerPopup& popup) {
    popup.padding = {32, 24};
    const auto drop = [](WorldObjectToCanvasPositionSetter& setter) {
        setter.screenShift = {0, -SPEECH_DROP};
        setter.staysAboveHero = true;
        setter.tailAtHero = true;
        // It takes no taps, but would hide the buttons of a window under it, or a piece's hammer.
        setter.controlsReach = SPEECH_REACH;
        setter.ceilingsReach = SPEECH_CEILINGS_REACH;
    };
    return Widget("Speech").Size(0).With<WorldObjectToCanvasPositionSetter>(drop).Untouchable().Add({
        Message(popup, BODY.Sized(32)).Pin(anchor::BOTTOM, {0, BUBBLE_TAIL_REACH}),
    });
}
// clang-format on

template <class Banner> SceneNode* FindBanner(const SceneNode& hud) {
    return &hud.GetComponentInChildren<Banner>(Search::IncludeInactive)->GetNode();
}

/// Whether the node is a title of a window or popup: the heading over a frame's top, or a ribbon with a title
/// that a window hangs where it likes, as the chart's over its sea.
bool IsTitle(const SceneNode& node) {
    return node.GetName() == "Heading" || (node.GetName() == "Ribbon" && node.FindDescendant("Title"));
}

/// Every window's and popup's title.
void ListTitles(const SceneNode& node, std::vector<SceneNode*>& titles) {
    for (int index = 0; index < node.GetChildCount(); ++index) {
        SceneNode& child = node.GetChild(index);
        IsTitle(child) ? titles.push_back(&child) : ListTitles(child, titles);
    }
}

/// The hero's speech steps down off the title of a window or popup that it would half hide, where its lower
/// edge would lie along the frame's top as if the title were tucked under the frame.
void KeepBelowTitles(SceneNode& window, const Gui& gui) {
    auto& setter = *window.GetComponent<WorldObjectToCanvasPositionSetter>();
    std::vector<SceneNode*> titles;
    ListTitles(*gui.windows, titles);
    ListTitles(*gui.popups, titles);
    for (SceneNode* title : titles) {
        setter.ceilings.emplace_back(RectTransform::Of(*title));
    }
}

/// Over the sea chart, which hides the hero, the speech rises above the chosen island's warning and clear of
/// the island's panel, so that it seems to come from neither.
void KeepAboveChartMarks(SceneNode& window, const Gui& gui) {
    auto& setter = *window.GetComponent<WorldObjectToCanvasPositionSetter>();
    const auto* chart = gui.windows->GetComponentInChildren<WinWorldMap>(Search::IncludeInactive);
    if (!chart) {
        return;
    }
    for (const auto* island :
         chart->GetNode().GetComponentsInChildren<ScenarioIslandUiView>(Search::IncludeInactive)) {
        setter.floors.emplace_back(RectTransform::Of(island->subtitle->GetNode()));
    }
    setter.floors.emplace_back(RectTransform::Of(*chart->GetNode().FindDescendant("GlobalMapControlView")));
}

/// The bubble gives way to the warning line and the banners, which are centred under the top bar as the
/// hero's head is, and to the HUD's readouts and buttons along the top of the screen.
void KeepBelowBanners(SceneNode& window, const Gui& gui) {
    auto& setter = *window.GetComponent<WorldObjectToCanvasPositionSetter>();
    const SceneNode& banners = *gui.banners;
    const SceneNode& hud = *gui.hud.root;
    for (SceneNode* banner : {banners.FindDescendant("Warning"), FindBanner<LevelUpPopup>(hud),
                              FindBanner<QuestCompletedPopup>(hud), gui.hud.topBar.Get(),
                              gui.hud.statuses.Get(), gui.hud.quests.Get(), gui.hud.effects.Get(),
                              gui.hud.menu.Get(), gui.hud.sideMenu.Get(), gui.hud.offers.Get()}) {
        setter.ceilings.emplace_back(RectTransform::Of(*banner));
    }
    setter.body = RectTransform::Of(window.GetComponent<MessengerPopup>()->background->GetNode());
    if (setter.staysAboveHero) {
        setter.foot = RectTransform::Of(window.GetChild(0)); // The bubble with its tail.
    }
    // The tail points at the board or the hero, wherever the bubble gives way.
    setter.tail = RectTransform::Of(*window.GetChild(0).FindDescendant("Tail"));
}

/// The hero speaks of the mending while the building widget offers it: his bubble keeps below the widget's
/// repair bar and the piece's description beside it, or beside him where that leaves no room above him, so
/// that the price he speaks of and what it mends are read.
void KeepBelowRepairBar(SceneNode& speech, const Gui& gui) {
    auto& setter = *speech.GetComponent<WorldObjectToCanvasPositionSetter>();
    for (const char* name : {"RepairPanel", "ConstructionDescriptionPopup"}) {
        if (SceneNode* bar = gui.panels->FindDescendant(name)) {
            setter.ceilings.emplace_back(RectTransform::Of(*bar));
        }
    }
}

} // namespace

void AddMessengerPopups(const Gui& gui) {
    KeepBelowBanners(WindowView<MessengerPopup>(WindowType::MessengerPopup, Note).BuildUnder(*gui.popups),
                     gui);
    SceneNode& speech = WindowView<MessengerPopup>(WindowType::DialogueBubble, Speech)
                            .Named("DialogueBubble")
                            .BuildUnder(*gui.popups);
    KeepBelowBanners(speech, gui);
    KeepBelowTitles(speech, gui);
    KeepBelowRepairBar(speech, gui);
    KeepAboveChartMarks(speech, gui);
    speech.GetComponent<WorldObjectToCanvasPositionSetter>()->textLayers = {gui.panels, gui.windows,
                                                                            gui.popups};
    auto& overWindows = speech.AddComponent<SpeechOverWindows>();
    overWindows.tail = speech.FindDescendant("Tail");
    overWindows.group = speech.GetOrAddComponent<CanvasGroup>();
    overWindows.layers = {gui.windows, gui.popups};
}

} // namespace tide
