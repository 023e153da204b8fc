/*
 * Builds the steam engine's window as two faces in one layer: one gathers parts to assemble the
 * engine, the other loads it with fuel. Each face is a full window frame bound to its own view,
 * and nothing here picks which of them shows. The gathering face is set inside an InventoryView,
 * so the player's items, the part slots and the inspector stand side by side. A single slot pool
 * wraps both faces.
 */
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/stations/StationWindows.h"
#include "engine/assets/Sprite.h"
#include "game/ui/GUIManager.h"
#include "game/ui/windows/engine/SteamEngineActiveView.h"
#include "game/ui/windows/engine/SteamEngineCollectorSlot.h"
#include "game/ui/windows/engine/SteamEngineCollectorView.h"
#include "game/ui/windows/engine/WinSteamEngine.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"

namespace tide {

using namespace kit;

namespace {

// The grid has half as many columns, so six parts make two rows of three. The division drops the
// remainder: five would give two columns and three rows.
constexpr int MAX_PARTS = 6;
constexpr float PAGE_HEIGHT = 852;

/// Each face has a frame of its own, whose cross closes the engine's window whatever lies over it.
FrameOptions Frame(Component& face, std::string title) {
    // The window is looked up when the cross is pressed, not when the frame is described, so the
    // face needn't be in its window by then. With no window above the face, the press does
    // nothing.
    const auto close = [&face] {
        if (WinBase* window = face.GetComponentInParent<WinBase>()) {
            GUIManager::Close(*window);
        }
    };
    return {.title = std::move(title), .onClose = {&face, close}};
}

Widget PartSlot(SteamEngineCollectorSlot& slot) {
    // A slot has a third background besides the usual two, canReceveItemBg, which uses the sprite
    // of a selected slot.
    slot.bgGreen = Sprite::Get("ui_slot_accepting");
    slot.bgRed = Sprite::Get("ui_slot_lacking");
    slot.canReceveItemBg = Sprite::Get("ui_slot_selected");
    // The drop handler goes on the tile itself, so the whole slot is the target for an item
    // dragged from the grids beside it.
    return RequirementTile().With<DropHandlerBeh>();
}

Widget PartSlots(SteamEngineCollectorView& view) {
    Widget grid = Grid({.columns = MAX_PARTS / 2, .size = {INGREDIENT_SIZE + 24, INGREDIENT_HEIGHT}});
    // Slots are bound in the order of their names, Part0 to Part5, so a slot's place in view.slots
    // matches the number in its name.
    for (int part = 0; part < MAX_PARTS; ++part) {
        grid.Add(
            {View<SteamEngineCollectorSlot>(PartSlot).Named("Part" + std::to_string(part)).Bind(view.slots)});
    }
    return grid;
}

// clang-format off
Widget Goal(BaseItem& item) {
    return Row({.gap = 20}, {
        Art("ui_slot").Size(160).Add({Icon().Fill(14).Bind(item.image)}),
        Paragraph({}, BODY.Sized(28).Left()).Wide().MaxHeight(210).Bind(item.text),
    });
}

Widget Assembly(SteamEngineCollectorView& view) {
    // The goal is Tall and takes the height left over, which keeps the slots, the bar and the two
    // buttons together at the bottom.
    return Panel({.gap = 10, .padding = 28, .stretch = true}, {
        View<BaseItem>(Goal).Tall().Bind(view.header),
        Divider(),
        Column({.gap = 12}, {
            Label("ENGINE_PARTS", HEADING.Sized(30)),
            PartSlots(view),
            Bar(palette::LEAF, {480, 52}).Bind(view.progressBar).Bind(view.progressText, "Value"),
            PrimaryButton("ENGINE_ASSEMBLE", "ui_hammer").Named("Assemble").MinWidth(400).Bind(view.finishButton),
            TextButton(Tone::Gold, "ENGINE_BUY", "ui_shop").Named("Buy").MinWidth(400).Bind(view.buyButton),
        }),
    }).Width(620);
}

Widget CollectorFace(SteamEngineCollectorView& view) {
    // The title is left empty because SteamEngineWindow binds this frame's "Title" to the window's
    // headerText.
    return WindowFrame(Frame(view, {}), {
        View<InventoryView>([&view](InventoryView& inventory) {
            // The parts panel stands inside the inventory view but binds to the collector view,
            // which is why the function captures it.
            return Row({.gap = 20, .stretch = true}, {InventoryGrids(inventory), Assembly(view), ItemInspector()});
        }).Height(PAGE_HEIGHT).Bind(view.inventoryView),
    });
}

Widget ActiveFace(SteamEngineActiveView& view) {
    // This face has a fixed title. The bar and the load button are each bound in pieces: the
    // widget itself, then its inner parts by name, such as "Value" for the text on the bar.
    return WindowFrame(Frame(view, "ENGINE_FUEL"), {
        Panel({.gap = 24, .padding = 36, .stretch = true}, {
            Row({.gap = 32}, {
                Art("ui_slot").Size(260).Add({Icon("engine_2_icon").Fill(22)}),
                Paragraph({}, BODY.Sized(34).Left(), 600).Width(600).Bind(view.headerText),
            }),
            Well({.padding = 24}, {
                Row({.gap = 20}, {
                    Icon("fuel_icon", 104),
                    Bar(palette::FLAME, {700, 72}).Bind(view.progressBar).Bind(view.progressText, "Value"),
                }),
            }),
            Row({.gap = 40}, {
                RequirementDisplay().Bind(view.supply),
                AmountButton(Tone::Primary, {}, "ENGINE_LOAD").Named("Load").MinWidth(360).Bind(view.loadButton)
                    .Bind(view.loadAmountIcon, "AmountIcon").Bind(view.loadAmountText, "Amount"),
            }),
        }),
    });
}

Widget SteamEngineWindow(WinSteamEngine& window) {
    // Only the collector's title is bound to headerText, so setting that text leaves the fuel
    // face's title as it is.
    return WithSlotPool(Layer("Faces", {
        View<SteamEngineCollectorView>(CollectorFace).Bind(window.collectorView).Bind(window.headerText, "Title"),
        View<SteamEngineActiveView>(ActiveFace).Bind(window.activeView),
    }));
}
// clang-format on

} // namespace

void AddSteamEngineWindow(const Gui& gui) {
    WindowView<WinSteamEngine>(WindowType::SteamEngine, SteamEngineWindow).BuildUnder(*gui.windows);
}

} // namespace tide
