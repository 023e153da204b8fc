/*
 * Builds the workbench window from two columns: the recipe list under the upgrade header, and a
 * page where the recipe view and the upgrade panel share one place. The recipe page in turn lays
 * the storage pages over the crafting panel. Each View callback receives its component and binds
 * the widgets it builds to the fields, and the game's own views then fill and switch them. Stars,
 * dividers and recipe groups come from templates that RegisterWorkbenchTemplates registers and the
 * window fetches by the same keys.
 */
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/stations/StationWindows.h"
#include "content/screens/stations/UpgradeWidgets.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/containers/StorageView.h"
#include "game/ui/windows/craft/CraftItemsView.h"
#include "game/ui/windows/craft/LockedRecipePanels.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeHeader.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeView.h"
#include "game/ui/windows/workbench/WinWorkbench.h"
#include "game/ui/windows/workbench/WorkBenchView.h"
#include "game/ui/windows/workbench/WorkbenchCraftProcessView.h"
#include "game/ui/windows/workbench/WorkbenchItemsDivider.h"
#include "game/ui/windows/workbench/WorkstationCraftedItemSlot.h"
#include "game/ui/windows/workbench/WorkstationCraftingPrecessesItemSlot.h"
#include "game/ui/windows/workbench/WorkstationStorageView.h"

namespace tide {

using namespace kit;

namespace {

// These three keys are used both to register the templates and to fetch them, so a template is
// only found while both sides share the constant.
constexpr const char* STAR_TEMPLATE = "GradeStar";
constexpr const char* DIVIDER_TEMPLATE = "GradeDivider";
constexpr const char* GROUP_TEMPLATE = "GradeRecipes";
// Both columns have this height, and the list's scroll area is given it too.
constexpr float PAGE_HEIGHT = 852;
// With the gap of 24 between the columns, the content is 560 + 24 + 1000 = 1584 wide.
constexpr float LIST_WIDTH = 560;
constexpr float PAGE_WIDTH = 1000;
// Three recipes in a row take 3 * 168 = 504 of the list's 560, which leaves 56 for the gaps and
// the edges.
constexpr float RECIPE_SIZE = 168;
constexpr float PRODUCT_SIZE = 148;
// Serves as the hint's size and also as its smallest size, so a long hint is not shrunk below it.
constexpr float HINT_TYPE = 28;
/// The call to take a product hangs below the slot, clear of its frame, and may be a little wider.
constexpr float HINT_DROP = 26;
// Counts once for each side: the hint may be 148 + 2 * 24 = 196 wide.
constexpr float HINT_OVERHANG = 24;

// The ingredient template also serves the upgrade panel, whose price row needs such a pool in its
// window.
void AuthorPools(WorkbenchWindowInstaller& installer) {
    installer.craftItemTemplate = Template::Get(item_template::RECIPE);
    installer.recipeItemTemplate = Template::Get(item_template::INGREDIENT);
}

/// `isNamed` puts the word for a grade before the stars, where nothing beside them says what they count.
Widget Stars(bool isNamed = false) {
    return View<WorkbenchItemsDivider>([isNamed](WorkbenchItemsDivider& stars) {
        // The star container is left empty and the component gets the template to fill it with, so
        // the number of stars is not fixed here.
        stars.starTemplate = Template::Get(STAR_TEMPLATE);
        Widget row = Row({.gap = 8, .align = anchor::LEFT}, {});
        if (isNamed) {
            row.Add({Label("LEVEL", HEADING.Sized(28)).Named("Grade")});
        }
        return row.Add({
            Row({.gap = 0, .align = anchor::LEFT}, {}).Bind(stars.starContainer),
            Icon("ui_lock", 44).Named("Lock").Bind(stars.lockMark).Hidden(),
        });
    });
}

Widget NamedIcon(float size, Widgets caption = {}) {
    return View<BaseItem>([size, caption = std::move(caption)](BaseItem& item) {
        Widget row = Row({Icon().Size(size).Bind(item.image)}).Add(caption);
        // Without a caption there is no text to bind, so item.text is left alone. The storage page
        // uses both forms: its header has a caption and the icon beside the arrow has none.
        return caption.empty() ? row : row.Bind(item.text);
    });
}

// clang-format off
Widget CompletedSlot() {
    // The hint is added before the edit that finds it by name and stores it as text2, and that
    // order has to stay. It hangs below the tile, so the wells that hold this slot keep a deeper
    // padding at their foot.
    return View<WorkstationCraftedItemSlot>([](WorkstationCraftedItemSlot& slot) {
        // Each has a selection group to itself, so that a tap on it leaves the recipe selected.
        const Widget tile = TappableItemTile(PRODUCT_SIZE, "ui_slot_accepting").Named("Take").At({})
            .With<SelectableItemBeh>([](SelectableItemBeh& item) { item.itemTag = Assets::Make<Tag>(); })
            .Add({Readout("", LIGHT.Sized(HINT_TYPE)).Named("Hint").MaxWidth(PRODUCT_SIZE + 2 * HINT_OVERHANG)
                .Edit<Text>([](Text& hint) { hint.SetMinFontSize(HINT_TYPE); }).At({0, -HINT_DROP}, anchor::BOTTOM)})
            .Edit<BaseItem>([](BaseItem& item) { item.text2 = item.GetNode().Find("Hint")->GetComponent<Text>(); })
            .Bind(slot.baseItem).Bind(slot.selectableItem);
        // The empty frame is the parent and the tile its child, so the frame still marks the place
        // while the tile is hidden.
        return Art("ui_slot_empty").Size(PRODUCT_SIZE).Add({tile});
    }).Named("Completed");
}

Widget Titled(std::string key, Widget content) {
    // The title may be wider than the 148 of the slot under it, but the cap keeps a long
    // translation from pushing the neighbours away.
    return Column({.gap = 2}, {Label(std::move(key), HEADING.Sized(26)).MaxWidth(190), std::move(content)});
}

Widget QueueSlot(WorkbenchCraftProcessView& view) {
    // The tip belongs to the process view though it stands among the slot's parts, hence the
    // capture. It is by reference because Bind must reach the view's own field, so the view has to
    // be alive when this is built.
    return View<WorkstationCraftingPrecessesItemSlot>([&view](WorkstationCraftingPrecessesItemSlot& slot) {
        // The tile is built with the empty slot's face, and this sprite is the one for a slot with
        // work in it.
        slot.hasProcessesBgSprite = Sprite::Get("ui_slot");
        return Row({
            Titled("WORKBENCH_QUEUE", ItemTile(PRODUCT_SIZE, "ui_slot_empty").Bind(slot.baseItem)),
            Column({.gap = 12}, {
                Paragraph("WORKBENCH_TIP", NOTE.Colored(palette::INK), 300).Named("Tip").Bind(view.craftingTip),
                Bar(palette::SEA_SHALLOW, {300, 52}).Named("Timer")
                    .Bind(slot.timer).Bind(slot.progress).Bind(slot.timerText, "Value"),
                TextButton(Tone::Gold, {}).Named("Skip").Width(300)
                    .Bind(slot.speedUpButton).Bind(slot.speedUpText, "Label"),
            }).Width(300),
        });
    }).Named("Queue").Bind(view.queueSlot);
}

Widget ProductButtons(WorkbenchCraftProcessView& view) {
    return View<WorkstationUseInventoryButtonsView>([&view](WorkstationUseInventoryButtonsView& buttons) {
        // Reads the slot that is already bound to the process view, so the ready slot must be
        // built before these buttons. CraftProcess lists it ahead of them in its row for that.
        buttons.completedSlot = view.completedSlot.Get();
        // The minimum width is dropped to zero so that the 180 given next is not overruled by a
        // wider one.
        return Column({.gap = 4}, {
            TextButton(Tone::Positive, "INVENTORY_USE").Named("Use").MinWidth(0).Size(180, 96)
                .Bind(buttons.useButton),
            TextButton(Tone::Secondary, {}, "ui_bag").Named("Store").MinWidth(0).Size(180, 96)
                .Bind(buttons.inventoryButton),
        });
    }).Width(180).Bind(view.buttons);
}

Widget Order(WorkbenchCraftProcessView& view) {
    // The craft button's column and the grade notice are separate bound parts, both built visible,
    // so the view can offer one in place of the other. The minimum width of 400 is the button's
    // own and holds the column's width when the button is hidden.
    return Row({
        Captioned("CRAFT_INGREDIENTS", IngredientRow().Bind(view.ingredientsContainer)),
        Spacer(),
        Column({.gap = 6, .stretch = true}, {
            Row({.gap = 8}, {Icon("ui_clock", 40), Readout("", BODY.Sized(30)).Bind(view.productionTimeText)}),
            Column({.gap = 4}, {
                PrimaryButton("CRAFT", "ui_hammer").Named("Craft").Width(400).Bind(view.craftButton),
                // The room left for crafts, which the gauge alone does not say.
                Row({.gap = 10}, {
                    Label("WORKBENCH_ROOM", BODY.Sized(30).Colored(palette::INK)).Wide(),
                    Bar(palette::LEAF, {150, 24}).Bind(view.craftPointsGauge),
                }).Width(380),
            }).Bind(view.craftButtonRoot),
            Well({.padding = {20, 12}}, {
                Row({
                    Icon("ui_lock", 56),
                    Paragraph({}, BODY.Sized(30).Colored(WARNING_RED), 280).Bind(view.requiredLevelText),
                    Stars().Bind(view.requiredLevelStars),
                }),
            }).Named("GradeRequired").Height(132).Bind(view.requiredLevelNotice),
        }).MinWidth(400),
    });
}

Widget CraftProcess(WorkbenchCraftProcessView& view) {
    // The well's height leaves 252 - 8 - 40 = 204 inside its padding, and the two product buttons
    // need 96 + 4 + 96 = 196 of it. The 40 at the foot is the room for the hint under the ready
    // slot, so a change to the buttons or the hint has to be checked against this height.
    return Column({.gap = 12, .stretch = true}, {
        Order(view),
        Well({.padding = {20, 8, 20, 40}}, {
            Row({QueueSlot(view), Titled("WORKBENCH_READY", CompletedSlot().Bind(view.completedSlot)),
                 ProductButtons(view)}),
        }).Height(252),
    });
}

Widget StoragePages(WorkstationStorageView& view) {
    // The grid's component goes on the same node as this view and must exist before the slots are
    // built, because they are bound to its container. It has to stay a reference, as a copy would
    // not be the component on the node.
    auto& grid = view.GetNode().AddComponent<StorageView>();
    view.storageView = grid;
    view.playerInventorySprite = Sprite::Get("ui_bag");
    // This page has a completed slot of its own, bound to the storage view, apart from the one on
    // the crafting panel. Both have to be kept up to date by their own views.
    return Panel({.gap = 12, .padding = {18, 24}, .stretch = true}, {
        Row({
            RoundButton(Tone::Secondary, "ui_arrow_left").Named("Previous").Bind(view.leftButton),
            NamedIcon(80, {Readout("", HEADING)}).Wide().Bind(view.header),
            RoundButton(Tone::Secondary, "ui_arrow_right").Named("Next").Bind(view.rightButton),
        }),
        Column({.align = anchor::TOP}, {SlotGrid(9).Named("Slots").Bind(grid.container)}).Tall(),
        Well({.padding = {24, 16, 24, 44}}, {
            Row({.gap = 28}, {
                Paragraph("WORKBENCH_STORE_TIP", BODY.Sized(30), 380),
                CompletedSlot().Bind(view.completedSlot),
                FlowArrow(Way::Rightward),
                NamedIcon(112).Bind(view.currentStorageIcon),
            }),
        }),
    });
}

Widget RecipePage(WorkBenchView& view) {
    // The storage pages start hidden over the crafting panel, and each is bound separately so that
    // the view can swap them. In the panel the spacer takes the spare height, which keeps the
    // crafting parts at the foot however long the description is.
    return Stack({.stretch = true}, {
        Panel({.gap = 8, .padding = 28, .stretch = true}, {
            ItemDescription(3).Bind(view.description),
            Spacer(),
            LockedRecipePanel().Bind(view.lockedRecipeInfo),
            View<WorkbenchCraftProcessView>(CraftProcess).Bind(view.craftProcessView),
            RoundButton(Tone::Gold, "ui_shop").Named("Shop").Pin(anchor::TOP_RIGHT, {28, 52}).Bind(view.shopButton),
        }).Bind(view.workbenchContainer),
        View<WorkstationStorageView>(StoragePages).Named("StoragePages").Bind(view.storageView).Hidden(),
    });
}

Widget WorkbenchWindow(WinWorkbench& window) {
    // The list view is added by hand because its container is bound further down, inside the
    // scroll list, while the window itself needs the component in recipeList.
    auto& list = window.GetNode().AddComponent<CraftItemsView>();
    window.recipeList = list;
    window.groupTemplate = Template::Get(GROUP_TEMPLATE);
    window.dividerTemplate = Template::Get(DIVIDER_TEMPLATE);
    const Widget groups = Column({.gap = 8, .align = anchor::TOP_LEFT}, {}).Named("Groups").Bind(list.itemsContainer);
    // The frame gets no title key, since the window writes the station's name into the "Title"
    // part. The way back and the upgrade panel both start hidden, so the window opens on the
    // recipes, and turning the page means switching both. The upgrade panel has 1000 by 852 here,
    // well over the 520 by 700 it needs, so its grade icons are 280 instead of the default 176.
    return WithSlotPool(WindowFrame({}, {
        Row({.gap = 24, .stretch = true}, {
            Column({.gap = 12, .stretch = true}, {
                // The way back stands where the way in stood, so that the stars stay put as the page turns.
                Row({
                    UpgradeHeader().Wide().Bind(window.upgradeHeader),
                    UpgradeBack().Bind(window.closeUpgradeViewButton).Hidden(),
                }),
                ScrollList(PAGE_HEIGHT, groups).Tall(),
            }).Width(LIST_WIDTH),
            Stack({.stretch = true}, {
                View<WorkBenchView>(RecipePage).Bind(window.workbenchView),
                UpgradePanel(280).Bind(window.upgradeView).Hidden(),
            }).Width(PAGE_WIDTH),
        }).Height(PAGE_HEIGHT),
    })).Bind(window.nameText, "Title").With<WorkbenchWindowInstaller>(AuthorPools);
}
// clang-format on

} // namespace

void RegisterWorkbenchTemplates() {
    Template::Register(STAR_TEMPLATE, [](SceneNode& root) { Icon("ui_star", 52).BuildOn(root); });
    // Dividers stand alone in the list, so they carry the word for a grade. The stars in the grade
    // notice follow a sentence and leave it out.
    Template::Register(DIVIDER_TEMPLATE, [](SceneNode& root) { Stars(/*isNamed=*/true).BuildOn(root); });
    Template::Register(GROUP_TEMPLATE, [](SceneNode& root) {
        // The canvas group sits on the grid's root, so code can treat all recipes of one grade
        // together.
        Grid({.columns = 3, .size = Vec2(RECIPE_SIZE)}).With<CanvasGroup>().BuildOn(root);
    });
}

void AddWorkbenchWindow(const Gui& gui) {
    // The parent layer is dereferenced here, so gui.windows must be set before this is called.
    WindowView<WinWorkbench>(WindowType::Workbench, WorkbenchWindow).BuildUnder(*gui.windows);
}

} // namespace tide
