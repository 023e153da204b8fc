/*
 * Builds four windows in which the hero takes, stores, hands over or buys items, and hangs them
 * under the GUI's window root. A describing function receives the window's component and returns a
 * tree of widgets; `Bind` ties those widgets to the component's fields on the way. The chest,
 * storage and collector go through `BesideBelongings`, which adds the inventory and its slot pool,
 * while the vending machine has a frame of its own. Grids and rows of items start empty, and the
 * installers carry the templates for their cells.
 */
#include "content/screens/items/ContainerWindows.h"

#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/stations/UpgradeWidgets.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/containers/StorageView.h"
#include "game/ui/windows/containers/WinChest.h"
#include "game/ui/windows/containers/WinCollector.h"
#include "game/ui/windows/containers/WinStorage.h"
#include "game/ui/windows/containers/WinVendingMachine.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeHeader.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeView.h"

namespace tide {

using namespace kit;

namespace {

// Shared by the pages beside the belongings and the vending machine's wares, so these columns are
// equally wide.
constexpr float PAGE_WIDTH = 620;
constexpr float PORTRAIT_SIZE = 300;

// clang-format off
/// How items pass between the hero's belongings and the page beside them.
enum class Exchange { Dragged, Handed };

/// A window with the hero's belongings on the left and `page` on the right.
Widget BesideBelongings(Widget page, Exchange exchange = Exchange::Dragged) {
    // They only show that things are dragged either way; where a button hands them over, nothing is.
    const Widget arrows = exchange == Exchange::Dragged
        ? Column({.gap = 4}, {FlowArrow(Way::Rightward, 52), FlowArrow(Way::Leftward, 52)}).Named("Arrows")
        : Spacer();
    // The pool goes around the whole frame, so its context stands above both the inventory grids
    // and the page. The page gets its width here, and callers need not set one.
    return WithSlotPool(WindowFrame({}, {
        Row({.gap = 20, .stretch = true}, {
            View<InventoryView>(InventoryGrids),
            arrows,
            page.Width(PAGE_WIDTH),
        }),
    }));
}

// The grid is bound as the view's container and has no slots yet. `StorageWindow` also binds the
// returned view to its window; the chest uses it as it is.
Widget Contents() {
    return View<StorageView>([](StorageView& view) {
        return Well({.align = anchor::TOP}, {
            SlotGrid().Named("Contents").Bind(view.container),
            Spacer(),
            Paragraph("CONTAINER_HINT", NOTE),
        }).Tall();
    });
}

/// A `BaseItem` whose picture stands before a sunburst.
Widget Portrait(BaseItem& item) {
    // The inset is fixed at 300 / 8 = 37.5 on each side, which leaves a picture 225 across. It
    // does not follow a later resize: `Demands` sets the size to 260, and the picture becomes 185.
    return Art("popup_sunburst").Size(PORTRAIT_SIZE).Add({Icon().Fill(PORTRAIT_SIZE / 8).Bind(item.image)});
}

// The frame gets no title key, so the title's text has to come through `headerText`, which is
// bound to the frame's "Title" by name.
Widget ChestWindow(WinChest& window) {
    return BesideBelongings(Column({.stretch = true}, {
        Contents(),
        TextButton(Tone::Positive, "CHEST_DOUBLE", "ui_video").Named("Double").Bind(window.doubleForAdButton),
        PrimaryButton("UI/TAKE_ALL").Named("TakeAll").Bind(window.takeAllButton),
    })).Bind(window.headerText, "Title");
}

// The contents and the upgrade panel are both built into one column, under the same header row.
// Nothing here chooses which of them shows; the window has both bound, along with the button that
// leads back.
Widget StorageWindow(WinStorage& window) {
    return BesideBelongings(Column({.gap = 12, .stretch = true}, {
        // The way back stands where the way in stood, so that the stars stay put as the page turns.
        Row({
            UpgradeHeader().Wide().Bind(window.constructionUpgradeHeader),
            UpgradeBack().Bind(window.closeUpgradeViewButton),
        }),
        Contents().Bind(window.storageView),
        UpgradePanel().Tall().Bind(window.constructionUpgradeView),
    })).Bind(window.headerText, "Title").Bind(window.inventoryView)
        .With<StorageWndInstaller>([](StorageWndInstaller& installer) {
            // The collector and the craft window use this ingredient cell too, so a change to the
            // template shows in all three.
            installer.recipeItemTemplate = Template::Get(item_template::INGREDIENT);
        });
}

// The row of demanded items starts empty and is bound as `slotsContainer`; its cell template is
// set by the installer in `CollectorWindow`.
Widget Demands(CollectorView& view) {
    const auto portrait = [](BaseItem& item) {
        return Column({.gap = 4}, {Portrait(item).Size(260), Paragraph({}, BODY.Sized(32)).Bind(item.text)});
    };
    return Panel({.gap = 12, .stretch = true}, {
        View<BaseItem>(portrait).Bind(view.baseItem),
        Spacer(),
        IngredientRow().Bind(view.slotsContainer),
        PrimaryButton("COLLECTOR_GIVE").Named("Give").Bind(view.openButton),
        TextButton(Tone::Positive, "COLLECTOR_FOR_VIDEO", "ui_video").Named("Watch")
            .Bind(view.openForAdButton),
    });
}

// Items leave by the "Give" button here, hence `Handed`: a spacer takes the place of the arrows
// for dragging.
Widget CollectorWindow(WinCollector& window) {
    return BesideBelongings(View<CollectorView>(Demands).Bind(window.collectorView), Exchange::Handed)
        .Bind(window.headerText, "Title").Bind(window.inventoryView)
        .With<CollectorWndInstaller>([](CollectorWndInstaller& installer) {
            installer.recipeItemTemplate = Template::Get(item_template::INGREDIENT);
        });
}

// With no inventory on show there is no `WithSlotPool`, so this window must add the `Context` that
// the other three get from it. The price is a `RequirementDisplay`, not a `RequirementTile`,
// because it is not meant to be pressed.
Widget VendingWindow(WinVendingMachine& window) {
    window.defaultBg = Sprite::Get("ui_slot_selected");
    return WindowFrame({}, {
        Row({.gap = 24, .stretch = true}, {
            Panel({.gap = 6}, {
                View<BaseItem>(Portrait).Bind(window.machineImage),
                Paragraph("VENDING_RESTOCK", NOTE),
                Row({.gap = 10}, {Icon("ui_clock", 48), Readout("", HEADING).Bind(window.resetTimer)}),
            }).Width(400),
            Column({.stretch = true}, {
                ScrollList(340, Grid({.columns = 4}).Named("Wares").Bind(window.slotsContainer)).Height(340),
                Paragraph("VENDING_HINT", NOTE),
                Row({.gap = 28}, {
                    Captioned("VENDING_PRICE", RequirementDisplay().Bind(window.price)),
                    Spacer(),
                    PrimaryButton("VENDING_BUY").Named("Buy").MinWidth(340).Bind(window.buyButton),
                }),
            }).Width(PAGE_WIDTH),
        }),
    }).Bind(window.headerText, "Title").With<Context>()
        .With<VendingMachineWndInstaller>([](VendingMachineWndInstaller& installer) {
            installer.itemTemplate = Template::Get(item_template::VENDING_ITEM);
        });
}
// clang-format on

} // namespace

// `gui.windows` is dereferenced for each window, so the window root must exist before this runs.
void AddContainerWindows(const Gui& gui) {
    WindowView<WinChest>(WindowType::Chest, ChestWindow).BuildUnder(*gui.windows);
    WindowView<WinStorage>(WindowType::Storage, StorageWindow).BuildUnder(*gui.windows);
    WindowView<WinCollector>(WindowType::Collector, CollectorWindow).BuildUnder(*gui.windows);
    WindowView<WinVendingMachine>(WindowType::VendingMachine, VendingWindow).BuildUnder(*gui.windows);
}

} // namespace tide
