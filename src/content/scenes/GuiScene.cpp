/*
 * Builds the whole interface scene: contexts and installers, the GUI root with its manager, the
 * layered canvases, and then the screens that fill them. AddLayers makes a mostly empty frame and
 * returns a Gui, whose bound fields tell the later calls where to put their pieces. The order in
 * BuildGuiScene counts: the manager and its camera come before the layers, the layers before the
 * touch controls, HUD, windows and popups. Within the HUD, the buttons come before the step that
 * looks them up.
 */
#include "content/scenes/MainScenes.h"

#include "content/screens/Advertisement.h"
#include "content/screens/DayCounter.h"
#include "content/screens/Gui.h"
#include "content/screens/Overlays.h"
#include "content/screens/SearchPanel.h"
#include "content/screens/TouchControls.h"
#include "content/screens/building/BuildingScreens.h"
#include "content/screens/developer/DeveloperScreens.h"
#include "content/screens/hud/ActionButtons.h"
#include "content/screens/hud/Feeds.h"
#include "content/screens/hud/Gauges.h"
#include "content/screens/items/ContainerWindows.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/items/ItemWindows.h"
#include "content/screens/items/ResearchWindow.h"
#include "content/screens/popups/DefaultPopup.h"
#include "content/screens/popups/MessengerPopups.h"
#include "content/screens/popups/Notices.h"
#include "content/screens/popups/RateUsPopup.h"
#include "content/screens/popups/Settings.h"
#include "content/screens/popups/TravelPopups.h"
#include "content/screens/quests/QuestScreens.h"
#include "content/screens/shop/ShopScreens.h"
#include "content/screens/stations/StationWindows.h"
#include "content/screens/story/TutorialScreens.h"
#include "content/screens/travel/TravelScreens.h"
#include "content/screens/windows/DeathWindow.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "game/core/InjectHelper.h"
#include "game/core/pausing/PauseListener.h"
#include "game/player/input/TouchInputBeh.h"
#include "game/startup/GuiInstallers.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/HudCover.h"
#include "game/ui/hud/MainHudBeh.h"
#include "game/ui/hud/actions/FishingButtonBeh.h"
#include "game/ui/localization/FontsHolder.h"
#include "game/ui/localization/TextsFollowLanguage.h"

namespace tide {

using namespace kit;

namespace {

/// Screen canvases need no camera to be drawn, so this one only answers questions about screen points.
Camera& AddInterfaceCamera(SceneNode& parent) {
    auto& camera = parent.AddChild("UICamera", {0, 0, -100}).AddComponent<Camera>();
    camera.isOrthographic = true;
    // The orthographic size is half the height of the view, so the camera spans the canvas's full
    // reference height and one world unit matches one canvas unit.
    camera.orthographicSize = Canvas::REFERENCE_SIZE.y / 2;
    camera.SetEnabled(false);
    return camera;
}

void AddFonts(SceneNode& node) {
    Font* bold = Font::Get(Font::BOLD);
    // English and Spanish share one font; a further language needs an entry of its own here.
    node.AddComponent<FontsHolder>().fonts = {{"en", bold}, {"es", bold}};
}

// Lays out the HUD's regions, and leaves most of them empty for the calls in AddHudPieces to fill.
// `Bind` ties a region to its field in `hud`, which is how those calls find it. Columns and rows
// grow with their contents, so pieces below others shift as these come and go. The actions' corner
// is a fixed square of 480, mostly open between its buttons, so it opts out of hiding targets from
// the aim.
Widget Hud(HudRegions& hud) {
    constexpr float MARGIN = SCREEN_MARGIN;
    constexpr float TOP_BAR_SHIFT = -20; // To the middle between the statuses and the menu.
    const Flow left{.gap = 10, .align = anchor::TOP_LEFT};
    // Under the statuses, so that the gain shown under the medal reads apart from the quest cards.
    const Flow statuses{.gap = 10, .padding = {0, 0, 0, 30}, .align = anchor::TOP_LEFT};
    // What the pieces along the edges cover of the world, the player does not see, nor is it aimed at.
    // clang-format off
    return Layer("Hud", {
        Layer("JoystickArea").Bind(hud.joystick),
        Column({.gap = 20, .align = anchor::TOP_LEFT}, {
            Column(statuses, {}).Named("Statuses").Bind(hud.statuses),
            Column(left, {}).Named("Quests").Bind(hud.quests),
            // Under the quest cards, which hold still as an ailment or a shield comes and goes.
            Column(left, {}).Named("Ailments").Bind(hud.effects),
        }).Named("Left").Pin(anchor::TOP_LEFT, {MARGIN, MARGIN}).With<HudCover>(),
        Row({}).Named("TopBar").Pin(anchor::TOP, {TOP_BAR_SHIFT, MARGIN}).With<HudCover>().Bind(hud.topBar),
        Column({.gap = 10}, {}).Named("Notices").Pin(anchor::BOTTOM, {0, 164}).Bind(hud.notices),
        Column({.gap = 28, .align = anchor::TOP_RIGHT}, {
            Row({}).Named("Menu").Bind(hud.menu),
            Row({}).Named("SideMenu").Bind(hud.sideMenu),
            Row({}).Named("Deals").Bind(hud.offers),
        }).Named("Right").Pin(anchor::TOP_RIGHT, {MARGIN, MARGIN}).With<HudCover>(),
        Widget("Actions").Size(480).Pin(anchor::BOTTOM_RIGHT, {MARGIN, MARGIN})
            .With<HudCover>([](HudCover& cover) { cover.hidesFromAim = false; }).Bind(hud.actions),
        Row({.align = anchor::BOTTOM}, {})
            .Named("BottomBar").Pin(anchor::BOTTOM, {0, MARGIN}).With<HudCover>().Bind(hud.bottomBar),
    }).Bind(hud.root);
    // clang-format on
}

// Stacking is set by the `Raised` constants, so a layer's place on screen is changed there and not
// by moving its line. Panels, windows and popups are bound twice: to `gui`, where screens are
// added, and to the manager, which handles the layer as a group. The health flash covers the
// screen but is untouchable, so that it does not take touches from what lies beneath.
Widget MainCanvas(Gui& gui) {
    using namespace draw_order;
    // clang-format off
    return ScreenCanvas(MAIN_CANVAS, {
        Layer("WorldMarkers").Raised(WORLD_MARKERS).Bind(gui.worldMarkers),
        Hud(gui.hud).Raised(HUD).Fading().Bind(gui.manager->hudGroup),
        Layer("Panels").Raised(PANELS).Bind(gui.panels).Bind(gui.manager->panelsGroup),
        Layer("Windows").Raised(WINDOWS).Bind(gui.windows).Bind(gui.manager->windowsGroup),
        Layer("HealthFlash").Raised(HEALTH_FLASH).Untouchable().Bind(gui.healthFlash),
        Layer("PopupBackground", {Scrim()}).Raised(POPUP_BACKGROUND).Bind(gui.manager->popupBg),
        Layer("Popups").Raised(POPUPS).Bind(gui.popups).Bind(gui.manager->popupsGroup),
        Layer("Banners").Raised(BANNERS).Bind(gui.banners),
    }).Named("MainCanvas").Bind(gui.manager->mainCanvas);
    // clang-format on
}

Gui AddLayers(GUIManager& manager, GuiInstaller& installer) {
    Gui gui;
    // Set before MainCanvas runs, since that binds layers straight to the manager's fields through
    // this pointer.
    gui.manager = manager;
    gui.installer = installer;
    // The canvas has to be built before the next line can use `mainCanvas`, which the layout
    // binds. The manager's camera must already be set by the caller. Both canvases are built
    // before the return, while the local `gui` that they are bound to still exists.
    MainCanvas(gui).BuildUnder(manager.GetNode());
    manager.mainCanvas->worldCamera = manager.uiCamera;
    Widget popupCanvas = ScreenCanvas(draw_order::TOOLTIPS, {}).Named("PopupCanvas");
    gui.tooltips = popupCanvas.Bind(installer.popUpCanvas).BuildUnder(manager.GetNode());
    return gui;
}

void LinkRaftAndIslandButtons(SceneNode& root) {
    // Gathers buttons made elsewhere, two by node name and one by its component. A renamed node
    // has to be renamed here as well. The fishing button is searched for among inactive nodes too,
    // as it may be hidden at this point, and the result is dereferenced unchecked, so the button
    // must exist.
    auto& hud = root.AddComponent<MainHudBeh>();
    hud.constructionModeButton = root.FindDescendant("BuildButton");
    hud.fishingButton = root.GetComponentInChildren<FishingButtonBeh>(Search::IncludeInactive)->GetNode();
    hud.leaveIslandButton = root.FindDescendant("LeaveIslandButton");
}

/// Pieces that share a row or a column stand in the order of these calls.
void AddHudPieces(const Gui& gui) {
    // Left: statuses, quests and what ails the hero
    AddStatusGauges(gui);
    AddQuestCards(gui);

    // Top
    AddDayCounter(gui);
    AddCurrencyGauges(gui);

    // Menu
    AddQuestsButton(gui);
    AddMapButton(gui);
    AddShopButton(gui);
    AddSettingsButton(gui);
    AddResearchButton(gui);
    AddMailButton(gui);

    // Bottom
    AddBagAndCraftButtons(gui);
    AddBuildButton(gui);
    AddIslandButtons(gui);
    AddPocketButtons(gui);

    // Joystick and actions
    AddActionButtons(gui);
    AddSearchPanel(gui);

    AddFeeds(gui);
    // Has to follow the calls that add the build, fishing and island buttons.
    LinkRaftAndIslandButtons(*gui.hud.root);
    AddOfferIcons(gui);
}

void AddWindows([[maybe_unused]] const Gui& gui) {
    // Belongings
    AddInventoryWindow(gui);
    AddCraftWindow(gui);
    AddResearchWindow(gui);
    AddContainerWindows(gui);

    // The raft
    AddBuildingPanels(gui);
    AddWorkbenchWindow(gui);
    AddSteamEngineWindow(gui);
    AddHarpoonWindow(gui);

    // The world
    AddDeathWindow(gui);
    AddWorldMap(gui);
    AddLogbook(gui);

    // Trade
    AddShopWindows(gui);
    AddOfferWindow(gui);
}

void AddPopups(const Gui& gui) {
    AddDefaultPopup(gui);
    AddSettingsPopup(gui);
    AddNoticePopups(gui);
    AddTravelPopups(gui);
    AddRateUsPopup(gui);
    // Before the speech bubbles, which give way to the overlays' banners and to the windows' titles.
    AddOverlays(gui);
    AddMessengerPopups(gui);
    AddTutorialScreens(gui);
    AddAdCard(gui);
}

} // namespace

void BuildGuiScene(Scene& scene) {
    SceneNode& kept = scene.AddRoot("GuiContext");
    // Two contexts are set up: this one, marked as kept, holds the shared GUI installer, and the
    // one below, with the scene's scope, holds the installer that points to the manager.
    kept.AddComponent<Context>(ContextScope::Kept);
    auto& shared = kept.AddComponent<GuiInstaller>();
    // The price template has to be registered before this scene is built.
    shared.itemPriceTemplate = Template::Get(item_template::PRICE);
    kept.AddComponent<InjectHelper>();
    kept.AddComponent<PauseListener>();

    SceneNode& context = scene.AddRoot("SceneContext");
    context.AddComponent<Context>(ContextScope::Scene);

    SceneNode& gui = scene.AddRoot("GUI").SetLayer("UI");
    auto& manager = gui.AddComponent<GUIManager>();
    context.AddComponent<UISceneInstaller>().guiManager = manager;
    AddFonts(gui);
    gui.AddComponent<TextsFollowLanguage>();
    // AddLayers copies this camera to the main canvas, so it must be set first.
    manager.uiCamera = AddInterfaceCamera(gui);

    const Gui layers = AddLayers(manager, shared);
    // The joystick's layer exists only once the layers are built, and the installer needs the
    // resulting input component.
    shared.touchInputBeh = AddTouchControls(*layers.hud.joystick);
    // The pieces, windows and popups go into separate layers, so these calls do not decide what
    // covers what between them.
    AddHudPieces(layers);
    AddWindows(layers);
    AddPopups(layers);
    AddDeveloperWindow(layers);
    AddDiagnostics(scene, layers);
}

} // namespace tide
