/*
 * Builds the research window and the HUD button that opens it, and connects their nodes to the
 * fields of the game's research components. Each looks function takes its component by reference,
 * fills in or binds its fields and returns the widget tree, while `View` and `WindowView` join the
 * two. The blueprints are not built along with the window: they come from a template that is
 * registered here by name and handed to the installer, so `RegisterResearchTemplates` has to run
 * before the window is built.
 */
#include "content/screens/items/ResearchWindow.h"

#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/popups/PopupConfigs.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/core/scene/ObjectId.h"
#include "game/ui/badges/ResearchButtonNotificator.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/research/ResearchProgressView.h"
#include "game/ui/windows/research/ResearchShortcut.h"
#include "game/ui/windows/research/WinResearch.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* BLUEPRINT_TEMPLATE = "BlueprintView";
constexpr float BLUEPRINT_SIZE = 144;
// Serves as both the list's limit and the row's height, so a long list scrolls while the details
// beside it keep the same height.
constexpr float PAGE_HEIGHT = 760;

// clang-format off
Widget Blueprint(BlueprintItemBeh& entry) {
    // The "Marker" icon below is made without a sprite of its own. The entry holds it as
    // `notificator`, along with these two sprites for its states.
    entry.inProgressNotifSprite = Sprite::Get("ui_clock");
    entry.canClaimNotifSprite = Sprite::Get("ui_check");
    const Widget tile = TappableItemTile(BLUEPRINT_SIZE, "research_sheet");
    return SelectableIn(tile, selection_group::RECIPES, "research_sheet_selected")
        .Add({Icon().Named("Marker").Size(60).Pin(anchor::TOP_RIGHT, {-6, -6}).Bind(entry.notificator)})
        .With<ObjectId>();
}

// "Running" and "Start" both begin hidden, so until the view shows one of them only the duration
// line stands here. The buttons for the ad and for gold are made without text, and their labels
// are bound by part name for the view to fill.
Widget Progress(ResearchProgressView& view) {
    view.goToStorePopupConfig = Assets::Get<PopupConfig>(popup_config::SHORT_OF_GOLD);
    return Column({.gap = 12, .align = anchor::BOTTOM, .stretch = true}, {
        Readout("", HEADING).Named("Duration").Bind(view.durationText),
        Column({
            Bar(palette::SEA_SHALLOW, {600, 40}).Bind(view.progress),
            Row({
                TextButton(Tone::Positive, {}, "ui_video").Named("Watch").Width(340)
                    .Bind(view.adButton).Bind(view.adButtonText, "Label"),
                // Named apart from the other skips: the first one ends the research hint's free skip.
                TextButton(Tone::Gold, {}, "ui_coin").Named("SkipResearch")
                    .Bind(view.goldButton).Bind(view.goldButtonText, "Label").Bind(view.goldButtonIcon, "Icon"),
            }),
        }).Named("Running").Bind(view.progressNode).Hidden(),
        PrimaryButton("RESEARCH_START", "ui_clock").Named("Start").Bind(view.researchButton).Hidden(),
    });
}

// The spacer takes the spare height, which keeps the progress part at the bottom however long the
// description is. Of the two hints, the one for picking a blueprint starts visible and the one for
// finished research starts hidden.
Widget Details(WinResearch& window) {
    return Panel({.gap = 14, .padding = 28, .stretch = true}, {
        Column({.gap = 14, .stretch = true}, {
            Readout("", NOTE.Left()).Named("Kind").Bind(window.researchItemType),
            ItemDescription(2).Bind(window.description),
        }).Named("Selected").Bind(window.selectedDetails),
        Spacer(),
        View<ResearchProgressView>(Progress).Bind(window.progressView),
        Panel({
            Icon("research_table_icon", 220),
            Paragraph("RESEARCH_HINT", NOTE.Sized(32), 520).Bind(window.pickHint),
            Paragraph("RESEARCH_ALL_DONE", NOTE.Sized(32), 520).Bind(window.allResearched).Hidden(),
        }).Named("Hint").Fill().Bind(window.nothingSelected),
    }).Width(680);
}

Widget ResearchWindow(WinResearch& window) {
    // Five blueprints of 144 take 720. The list's well takes 40 more: a rim of 8 and a padding of
    // 8 on both sides, and 8 for the track. That leaves 48 of the 808 for the gaps between
    // columns.
    return WindowFrame({.title = "RESEARCH_TITLE"}, {
        Row({.gap = 24, .stretch = true}, {
            ScrollList(PAGE_HEIGHT, RecipeGrid(5).Named("Blueprints").Bind(window.itemContainer))
                .MinWidth(808),
            Details(window),
        }).Height(PAGE_HEIGHT),
    }).With<Context>().With<ResearchWindowInstaller>([](ResearchWindowInstaller& installer) {
        installer.entryTemplate = Template::Get(BLUEPRINT_TEMPLATE);
    });
}

Widget ResearchButton(ResearchButtonNotificator& badge) {
    return Opening(WindowType::Research, HudButton("research_table_icon", "RESEARCH_BUTTON", MENU_BUTTON_SIZE))
        .Add({Badge().Bind(badge.notificator).Hidden()});
}
// clang-format on

} // namespace

// `BuildOn` puts the view on the template's own root and not on a child, so the root itself
// carries the `BlueprintItemBeh`.
void RegisterResearchTemplates() {
    Template::Register(BLUEPRINT_TEMPLATE,
                       [](SceneNode& root) { View<BlueprintItemBeh>(Blueprint).BuildOn(root); });
}

// The shortcut sits on a node above the button, so hiding the button does not switch off the
// shortcut with it.
void AddResearchButton(const Gui& gui) {
    View<ResearchShortcut>([](ResearchShortcut& shortcut) {
        return Stack(
            {View<ResearchButtonNotificator>(ResearchButton).Named("ResearchButton").Bind(shortcut.button)});
    }).BuildUnder(*gui.hud.sideMenu);
}

void AddResearchWindow(const Gui& gui) {
    WindowView<WinResearch>(WindowType::Research, ResearchWindow).BuildUnder(*gui.windows);
}

} // namespace tide
