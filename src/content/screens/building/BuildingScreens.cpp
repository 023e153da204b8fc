#include "content/screens/building/BuildingScreens.h"

#include "content/ModeSwitch.h"
#include "content/scenes/HeroControls.h"
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/states/State.h"
#include "game/player/camera/CameraMoveBeh.h"
#include "game/startup/GuiInstallers.h"
#include "game/ui/building/ConstructionTooltipManager.h"
#include "game/ui/building/GameModeChanger.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/building/WinConstructionsStore.h"
#include "game/ui/controls/LateTapReach.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"
#include "game/ui/overlays/TooltipPopup.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* ENTRY_TEMPLATE = "ConstructionEntry";
constexpr const char* HINT_TEMPLATE = "ConstructionTooltip";

constexpr float ENTRY_HEIGHT = 196;
constexpr float ENTRY_ICON_SIZE = 124;
constexpr float ENTRY_COUNT_HEIGHT = 36;
/// From each side of the screen; a wide screen shows more of the store.
constexpr float STORE_MARGIN = 50;
/// The widest that the strip of entries grows, on a screen twice as wide as the reference.
constexpr float WIDEST_STRIP = 2 * Canvas::REFERENCE_SIZE.x;
constexpr float WIDGET_BUTTON_SIZE = 120;

Widget SwitchingTo(GameMode mode, Widget button) {
    return button.With<GameModeChanger>([mode](GameModeChanger& changer) {
        changer.gameMode = mode;
        changer.canBeUsedDuringAttacks = mode == GameMode::MainGamePlay;
    });
}

Widget StoreEntry(ConstructionItemBeh& entry, BaseItem& item) {
    // clang-format off
    return Tappable(Backed("ui_panel", Row({.gap = 4, .padding = 16}, {
        // The count of those built stands under the picture, not on it, and says that it counts those on deck,
        // not those in the bag.
        Column({.gap = 0}, {
            Icon().Size(ENTRY_ICON_SIZE).Named("Picture").Bind(item.image),
            Row({.gap = 8}, {
                Label("BUILD_COUNT_ON_DECK", BODY.Sized(24)).Named("CountCaption").Bind(entry.limitCaption),
                Readout({}, BODY.Sized(28)).Named("Count").Bind(item.text),
            }).Height(ENTRY_COUNT_HEIGHT),
        }),
        Column({.gap = 0, .align = anchor::LEFT}, {}).Named("Price").Bind(entry.priceContainer),
    }))).Height(ENTRY_HEIGHT).MinWidth(ENTRY_HEIGHT).Bind(item.bg);
    // clang-format on
}

void BuildStoreEntry(SceneNode& root) {
    auto& item = root.AddComponent<BaseItem>();
    SelectableIn(StoreEntry(root.AddComponent<ConstructionItemBeh>(), item), selection_group::RECIPES,
                 "ui_panel_selected")
        .BuildOn(root);
}

/// Reference pixels that a hint's plate stands over the place of its stack, so that the plate leaves room
/// beneath it for what stands under the stack, as the store's tabs under the hint that asks for a choice.
constexpr float HINT_LIFT = 16;

void BuildHint(SceneNode& root) {
    root.AddComponent<TemplateSpawner>();
    auto& hint = root.AddComponent<TooltipPopup>();
    hint.maxWidth = 1200;
    // clang-format off
    Widget("Hint").Size(0).Bind(hint.popupRectTransform).Add({
        Widget("Background").Pin(anchor::BOTTOM, {0, HINT_LIFT}).Bind(hint.bgRectTransform).Add({
            Art("ui_plate").Fill({-20, 0, -20, 0}),
            Readout({}, LIGHT.Sized(32)).Fill().Bind(hint.text),
        }),
    }).Untouchable().BuildOn(root);
    // clang-format on
}

void AcrossTheBottom(RectTransform& store) {
    store.SetAnchors(anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT).SetPivot(anchor::BOTTOM);
    store.SetSizeDelta({-2 * STORE_MARGIN, store.GetSizeDelta().y}).SetAnchoredPosition({});
}

/// Keeps the caption and the icon of a tab clear, however faint its chosen face is drawn.
void KeepCaptionClear(SceneNode& tab) {
    for (const char* part : {"Icon", "Label"}) {
        tab.FindDescendant(part)->AddComponent<CanvasGroup>().ignoresFading = true;
    }
}

/// A tab as those of the other windows: the open one teal, the other the wood of a tab to choose. The store
/// fades the teal face in and out over the wood one, which stays.
Widget StoreTab(std::string key, std::string icon, std::string name, Ref<Button>& link) {
    const Widgets looks{Icon(std::move(icon), 60).Named("Icon"),
                        Label(std::move(key), LIGHT.Sized(36)).Named("Label")};
    return Stack({Art("ui_tab").Fill().Named("Backing"),
                  Pressable(Backed("ui_tab_selected", Row({.gap = 10, .padding = {30, 0, 30, 8}}, looks)))
                      .Height(TOUCH_SIZE)
                      .MinWidth(260)
                      .Fading()
                      .Do(KeepCaptionClear)
                      .Named(name)
                      .Bind(link)})
        .Named(name + "Place");
}

Widget Store(WinConstructionsStore& store) {
    // The tab not chosen shows only its wood face.
    store.notActivTabAlpha = 0;
    // clang-format off
    // The tabs stand at the right, by the cross, so that nothing lies over the first pieces of the strip: the
    // tutorial's hand points at the first one from above.
    return Column({.gap = 8, .stretch = true}, {
        Row({
            Spacer(),
            KnownAs("BuildTab", StoreTab("BUILD_TAB_RAFT", "ui_build", "RaftTab", store.raftButton)),
            StoreTab("BUILD_TAB_INVENTORY", "ui_bag", "InventoryTab", store.inventoryButton),
            SwitchingTo(GameMode::MainGamePlay, RoundButton(Tone::Primary, "ui_cross"))
                .Named("Close").Bind(store.closeButton),
        }),
        Backed("ui_frame", Stack({.padding = {28, 22}, .stretch = true}, {
            ScrollStrip(WIDEST_STRIP, Row({.gap = 12}, {}).Named("Entries").MinHeight(ENTRY_HEIGHT).Bind(store.container)),
            Paragraph("BUILD_NOTHING_CARRIED", BODY, 1400).Hidden().Bind(store.inventoryTooltip),
        })).Touchable(),
    }).Edit<RectTransform>(AcrossTheBottom);
    // clang-format on
}

Widget WidgetButton(Tone tone, std::string icon, std::string name, Ref<Button>& link) {
    return RoundButton(tone, std::move(icon), WIDGET_BUTTON_SIZE).Named(std::move(name)).Bind(link);
}

Widget ConstructionWidget(WinConstruction& widget) {
    const auto keepOnScreen = [](WorldObjectToCanvasPositionSetter& setter) { setter.margin = WIDGET_REACH; };
    // clang-format off
    return Widget("Widget").With<WorldObjectToCanvasPositionSetter>(keepOnScreen).Add({
        // Behind all the rest: a tap where a button stood as the view slid on still presses it.
        Widget("LateTaps").Size(0).At({}),
        Widget("TouchBlocker").Size(150, 120).At({}).Touchable().Bind(widget.touchBlocker),
        Plate({
            Row({}).Named("Price").Bind(widget.repairCostContainer),
            KnownAs("RepairButton", TextButton(Tone::Gold, "BUILD_REPAIR", "ui_hammer").Named("Repair"))
                .Bind(widget.buttonRepair),
        }).Named("RepairPanel").At({0, 220}).Bind(widget.repair),
        Row({.gap = 20}, {
            WidgetButton(Tone::Primary, "ui_cross", "Cancel", widget.buttonCancel),
            WidgetButton(Tone::Primary, "ui_bin", "Discard", widget.buttonDiscard),
            WidgetButton(Tone::Secondary, "ui_bag", "Stash", widget.buttonStash),
            WidgetButton(Tone::Secondary, "build_rotate", "Rotate", widget.buttonRotate),
            KnownAs("AcceptConstructionButton",
                    WidgetButton(Tone::Positive, "ui_check", "Accept", widget.buttonConstruct)),
        }).Named("Buttons").At({0, -200}),
    }).Do([&widget](SceneNode& root) {
        auto& late = root.FindDescendant("LateTaps")->AddComponent<LateTapReach>();
        late.buttons = {widget.buttonCancel, widget.buttonDiscard, widget.buttonStash,
                        widget.buttonRotate, widget.buttonConstruct, widget.buttonRepair};
        // The view glides on after a finger that panned it lifts, and the widget with it.
        late.isSliding = [] {
            const auto* panner = Scenes::FindComponent<CameraMoveBeh>();
            return panner && panner->IsGliding();
        };
    });
    // clang-format on
}

ConstructionTooltipManager& AddHints(const Gui& gui) {
    gui.installer->constructionTooltipTemplate = Template::Get(HINT_TEMPLATE);
    SceneNode& node = Widget("ConstructionHints").Size(0).Pin(anchor::BOTTOM).BuildUnder(*gui.panels);
    auto& hints = node.AddComponent<ConstructionTooltipManager>();
    hints.container = node;
    SceneNode& home = Art({}, Color::White().WithAlpha(0))
                          .Named("HintsHome")
                          .Size(0)
                          .Pin(anchor::BOTTOM)
                          .Untouchable()
                          .BuildUnder(*gui.panels);
    home.SetActive(false);
    hints.home = RectTransform::Of(home);
    return hints;
}

SceneNode& AddStore(const Gui& gui) {
    SceneNode& context = Layer("Building").BuildUnder(*gui.hud.root);
    context.AddComponent<Context>(ContextScope::Subtree);
    auto& installer = context.AddComponent<ConstructionWndInstaller>();
    installer.entryTemplate = Template::Get(ENTRY_TEMPLATE);
    installer.priceTemplate = Template::Get(item_template::PRICE_ON_PAPER);
    SceneNode& store = View<WinConstructionsStore>(Store).Hidden().BuildUnder(context);
    store.GetComponent<WinConstructionsStore>()->tooltipManager = AddHints(gui);
    // The build key leaves building as it entered it, by the store's cross.
    SetShortcutCloser(*store.FindDescendant("Close"), Key::H);
    return store;
}

/// The buttons stand over the hints' place at the foot, wherever the piece is dragged and the hints give way,
/// and the hints give way to the buttons where the piece lies by the foot's end.
void KeepAboveHints(SceneNode& widget, ConstructionTooltipManager& hints) {
    auto& setter = *widget.GetComponent<WorldObjectToCanvasPositionSetter>();
    setter.foot = RectTransform::Of(*widget.FindDescendant("Buttons"));
    setter.footOffHero = true;
    setter.floors.emplace_back(hints.home.Get());
    hints.givesWayTo.emplace_back(setter.foot.Get());
}

void SetActiveDuring(State& state, SceneNode& node, bool isActive) {
    state.enterEvent.Add({&node, [&node, isActive] { node.SetActive(isActive); }});
    state.exitEvent.Add({&node, [&node, isActive] { node.SetActive(!isActive); }});
}

} // namespace

void AddBuildButton(const Gui& gui) {
    Widget button = SwitchingTo(GameMode::ConstructionsStore,
                                KnownAs("BuildButton", HudButton("ui_build", "BUILD_BUTTON")));
    SetShortcut(button.Named("BuildButton").BuildUnder(*gui.hud.bottomBar), Key::H);
}

void AddBuildingPanels(const Gui& gui) {
    // The switch stands outside the HUD, which is off while a window asks for a construction.
    State& building = AddModeState(*gui.panels, "BuildingHud", BUILDING_MODES);
    SetActiveDuring(building, AddStore(gui), true);
    const HudRegions& hud = gui.hud;
    for (const Ref<SceneNode>& region :
         {hud.joystick, hud.menu, hud.sideMenu, hud.offers, hud.quests, hud.actions, hud.bottomBar}) {
        SetActiveDuring(building, *region, false);
    }
    SceneNode& widget = WindowView<WinConstruction>(WindowType::ConstructionWidget, ConstructionWidget)
                            .BuildUnder(*gui.panels);
    KeepAboveHints(
        widget, *gui.panels->FindDescendant("ConstructionHints")->GetComponent<ConstructionTooltipManager>());
}

void RegisterBuildingTemplates() {
    Template::Register(ENTRY_TEMPLATE, BuildStoreEntry);
    Template::Register(HINT_TEMPLATE, BuildHint);
}

} // namespace tide
