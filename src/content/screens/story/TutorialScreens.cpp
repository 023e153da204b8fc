#include "content/screens/story/TutorialScreens.h"

#include "content/screens/Gui.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Spotlight.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Joystick.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/cutscenes/Deliveries.h"
#include "game/progression/tutorial/tutor/TutorPopup.h"
#include "game/progression/tutorial/view/TutorialFader.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/progression/tutorial/view/TypeTextEffect.h"
#include "game/ui/GUIManager.h"
#include "game/ui/building/ConstructionTooltipManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* CUTSCENE_CONFIG = "FloatingObjectCutsceneConfig";
constexpr Color NIGHT = Color::Hex(0x06202B);
constexpr float PICTURE_SIZE = 150;
constexpr TextStyle LESSON = BODY.Sized(36).Left();
constexpr TextStyle HINT = LIGHT.Sized(30);
/// Reference pixels from the card's lower edge to its hint's foot: over the rim and its shadow.
constexpr float HINT_FOOT = 50;
/// The lesson takes two lines beside the picture, and the hint the line under them, inside the frame.
constexpr Insets BESIDE_PICTURE{220, 30, 76, HINT_FOOT + 40};
/// A bubble, sized to its text, leaves it as much room under its upper rim as a card does.
constexpr Insets BESIDE_PICTURE_IN_BUBBLE{BESIDE_PICTURE.left, 56, BESIDE_PICTURE.right,
                                          BESIDE_PICTURE.bottom};
/// Where a card's hint stands from its lower right corner, under the lesson's last words.
constexpr Vec2 HINT_PLACE{BESIDE_PICTURE.right, HINT_FOOT};

// Cutscenes

/// As tall as the screen, and just beyond its upper (1) or lower (0) edge.
Widget Curtain(float edge) {
    return Art({}, NIGHT).Named("Curtain").Fill().Edit<RectTransform>([edge](RectTransform& rect) {
        rect.SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, 1 - edge}).SetSizeDelta({0, 1080});
    });
}

template <class Delivery> void AddDelivery(SceneNode& manager, CutsceneName name) {
    auto& cutscene = manager.AddChild(ShortNameOf(typeid(Delivery))).template AddComponent<Delivery>();
    cutscene.sceneName = name;
    cutscene.cutSceneConfig = Assets::Get<FloatingObjectCutsceneConfig>(CUTSCENE_CONFIG);
}

// clang-format off
Widget Cinema(CutsceneManager& manager) {
    AddDelivery<HarpoonCutscene>(manager.GetNode(), CutsceneName::Harpoon);
    AddDelivery<EngineCutscene>(manager.GetNode(), CutsceneName::Engine);
    return Layer("Cinema", {
        Layer("InputBlock").Touchable().Bind(manager.inputBlock),
        Layer("Curtains", {Curtain(1).Bind(manager.upCurtain), Curtain(0).Bind(manager.downCurtain)})
            .Bind(manager.container),
    }).Raised(draw_order::CINEMA);
}

// Texts

/// A frame that code sizes, with a picture on its left and the hint in its lower right corner. Parts:
/// "Picture", "Text", "Hint".
Widget Card(std::string hintKey, Insets textRoom) {
    return Backed("ui_frame", Widget("Card")).At({}).Add({
        Icon().Named("Picture").Size(PICTURE_SIZE).At({124, 0}, anchor::LEFT),
        Paragraph({}, LESSON, 2000).Named("Text").Fill(textRoom),
        Label(std::move(hintKey), HINT).Named("Hint").Pin(anchor::BOTTOM_RIGHT, HINT_PLACE),
    });
}

Widget Lesson(TutorialPopup& popup) {
    // Two lines of the lesson's type, one of its hint and the frame's rim: the card and the room that it leaves
    // the target's bar fit between the bar and the hero.
    popup.fixedHeight = 220;
    const auto addTypewriter = [&popup](SceneNode& text) {
        popup.typeTextEffect = text.AddComponent<TypeTextEffect>();
        popup.typeTextEffect->delayBetweenChars = 0.015f;
    };
    // A step places its card from the middle of the screen's foot, as the HUD's bottom bar and the target's
    // bar are placed, so that the card keeps its distance from them at every shape of screen.
    const auto fromTheFoot = [](RectTransform& stage) { stage.SetPivot(anchor::BOTTOM); };
    return Layer("Popup", {
        Widget("Stage").Edit<RectTransform>(fromTheFoot).Fill().Add({
            Card({}, BESIDE_PICTURE).At({}, anchor::BOTTOM).Bind(popup.contentTransform).Bind(popup.iconImage, "Picture")
                .Bind(popup.descriptionText, "Text").Bind(popup.continueHintText, "Hint")
                .Edit<SceneNode>(addTypewriter, "Text"),
        }),
    }).Touchable().With<Button>().Bind(popup.selfCloseButton).Fading().Bind(popup.canvasGroup);
}

Widget TutorBubble(TutorPopup& popup) {
    popup.minHeight = 240;
    // The text, which ends in an empty line, fills what the picture and the hint leave.
    constexpr Insets ROOM = BESIDE_PICTURE_IN_BUBBLE;
    popup.textVerticalBorder = (ROOM.top + ROOM.bottom) / 2;
    popup.textPos = {(ROOM.left - ROOM.right) / 2, (ROOM.bottom - ROOM.top) / 2};
    return Layer("TutorPopup", {
        Closing(Layer("Dismiss").Touchable().With<MyButton>()),
        View<BaseItem>([](BaseItem& item) {
            return Card("TAP_TO_CLOSE", BESIDE_PICTURE_IN_BUBBLE).Bind(item.image, "Picture").Bind(item.text, "Text");
        }).Untouchable().Bind(popup.bgTransform),
    });
}

// The scripted tutorial

Widget Fader(TutorialFaderImage& fader) {
    fader.settings = {.hidden = {.outside = {0, 0.35f}, .inside = {0, 0.35f}},
                      .forStory = {.outside = {0.6f, 0.5f}, .inside = {0.15f, 0.5f}},
                      .forObject = {.outside = {0.6f, 0.4f}, .inside = {0, 0.4f}},
                      .objectSoftEdge = 24};
    return Layer("Fader").With<Spotlight>().Tint(NIGHT).Bind(fader.image).Untouchable();
}

Widget Pointer(TutorialObjectPointer& pointer) {
    return Widget("Pointer").At({}).Bind(pointer.selfTransform).Add({
        Layer("Target").Touchable().With<TutorialObjectButton>().Bind(pointer.objectButton),
        View<TutorialAnimatedPointer>([](TutorialAnimatedPointer& hand) {
            return Widget("Hand").At({}).Add({Icon("tutorial_hand", 150).At({14, -50}).Bind(hand.image)});
        }).Bind(pointer.animatedPointer),
    });
}

Widget Elements(TutorialView& view) {
    return Layer("Tutorial", {
        Layer("InputBlocker").Touchable().With<TutorialInputBlocker>().Bind(view.inputBlocker),
        Layer("FaderController").With<TutorialFaderController>().Bind(view.faderController),
        View<TutorialFaderImage>(Fader).Bind(view.faderImage),
        Widget("Highlighter").At({}).With<TutorialHighlighter>().Bind(view.highlighter),
        View<TutorialPopup>(Lesson).Bind(view.tutorialPopup),
        View<TutorialObjectPointer>(Pointer).Bind(view.objectPointer),
    }).Raised(draw_order::TUTORIAL);
}
// clang-format on

void AddTutorialView(const Gui& gui) {
    SceneNode& canvas = *gui.tooltips;
    auto& view = *View<TutorialView>(Elements).BuildUnder(canvas).GetComponent<TutorialView>();
    view.screenCanvas = view.faderController->screenCanvas = RectTransform::Of(canvas);
    view.faderController->highlighter = view.highlighter;
    view.faderImage->image->shape = view.highlighter->selfTransform =
        RectTransform::Of(view.highlighter->GetNode());
    // A lesson may come while a window is open or a piece is being placed: its card leaves their buttons to
    // be seen and tapped.
    view.heldGroup = &gui.manager->mainCanvas->GetNode().GetOrAddComponent<CanvasGroup>();
    view.tutorialPopup->keepClearOf = {gui.hud.root, gui.panels, gui.windows, gui.popups};
    // The target's health, which a lesson of a fight speaks of.
    for (const TargetObjectHealthBar* target :
         gui.hud.notices->GetComponentsInChildren<TargetObjectHealthBar>(Search::IncludeInactive)) {
        view.tutorialPopup->stayOff.emplace_back(RectTransform::Of(target->GetNode()));
    }
    // The HUD's gauges and panels, as the building store along the foot, whose strip may hold no piece to
    // tap, and so no control to keep clear of.
    view.tutorialPopup->keepOffPicturesOf = {gui.hud.root};
    // The pick-up feed's lines, which a haul shows just before a lesson comes.
    if (SceneNode* feed = gui.hud.root->FindDescendant("PickUps")) {
        view.tutorialPopup->stayOffLinesOf.emplace_back(feed->FindDescendant("Entries"));
    }
    // The HUD and the panels, whose controls and words the hand keeps off while it points at one of them or
    // at the world; the target's health above the bottom bar fades while a hand pointing down at a button
    // lies on it.
    view.objectPointer->keepOffOf = {gui.hud.root, gui.panels, gui.windows};
    view.objectPointer->givingWay = {&gui.hud.notices->GetOrAddComponent<CanvasGroup>()};
    // The building hints, which the hand that points at the widget's tick turns away from with the hero, and
    // which give way to it where it has no other side to turn to. While a lesson's card shows they hide: the
    // card speaks of what to do instead, and no place on the deck's view is kept clear for both wherever the
    // view has the hero.
    if (SceneNode* hints = gui.panels->FindDescendant("ConstructionHints")) {
        view.objectPointer->stayOffLinesOf.emplace_back(hints);
        auto& manager = *hints->GetComponent<ConstructionTooltipManager>();
        manager.givesWayTo.emplace_back(view.objectPointer->animatedPointer->image->GetRectTransform());
        view.tutorialPopup->IsActiveChangedEvent.Add({&manager, [&manager](bool isCardShown) {
                                                          isCardShown ? manager.HideCurrent()
                                                                      : manager.ShowCurrent();
                                                      }});
    }
    // The warning line, which keeps clear of the card as it does of the HUD's controls.
    if (auto* line = gui.banners->GetComponentInChildren<WarningMessageText>(Search::IncludeInactive)) {
        line->cardsOver.emplace_back(view.tutorialPopup->contentTransform.Get());
    }
    // The hero's speech and the notes he reads, which the card and the hand leave to be read.
    for (const MessengerPopup* speech :
         gui.popups->GetComponentsInChildren<MessengerPopup>(Search::IncludeInactive)) {
        view.tutorialPopup->stayOff.emplace_back(RectTransform::Of(speech->background->GetNode()));
        view.objectPointer->stayOff.emplace_back(RectTransform::Of(speech->background->GetNode()));
    }
    // The movement stick, drawn over the world: the hand keeps off it, and loot drifting under it is out of
    // sight and out of reach, as under a button.
    if (const auto* stick = gui.hud.root->GetComponentInChildren<Joystick>(Search::IncludeInactive)) {
        view.objectPointer->drawnOverWorld.emplace_back(stick->background.Get());
    }
}

} // namespace

void AddTutorialScreens(const Gui& gui) {
    auto& cinema = *View<CutsceneManager>(Cinema).BuildUnder(*gui.tooltips).GetComponent<CutsceneManager>();
    AddTutorialView(gui);
    // The story's lessons come in the letterbox: the card stands in the picture, not on its bars.
    auto& lesson = *gui.tooltips->GetComponentInChildren<TutorialPopup>(Search::IncludeInactive);
    lesson.bars = {cinema.upCurtain.Get(), cinema.downCurtain.Get()};
    SceneNode& bubble = View<TutorPopup>([](TutorPopup& popup) {
                            popup.windowType = WindowType::TutorPopup;
                            return TutorBubble(popup);
                        }).BuildUnder(*gui.popups);
    // It holds the screen, which is drawn grey under it, and is drawn in colour itself.
    bubble.GetOrAddComponent<CanvasGroup>().keepsColour = true;
}

void RegisterCutsceneConfig() {
    // Close enough that the raft's edge stays in the picture while the camera rides with the delivery, and
    // slow enough that the short way still reads as drifting in.
    Assets::Author<FloatingObjectCutsceneConfig>(CUTSCENE_CONFIG, [](FloatingObjectCutsceneConfig& config) {
        config.moveSpeed = 1.2f;
        config.spawnDistance = 2;
    });
}

} // namespace tide
