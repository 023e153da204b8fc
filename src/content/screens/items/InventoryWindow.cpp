/*
 * Lays out the inventory window and sets up the camera that photographs the hero for it. The
 * window has equipment and vital conditions on the left, the pockets and backpack in the middle
 * and the inspector for the touched item on the right. `PICTURE_SIZE` links the two halves: it
 * sizes the picture in the window and, scaled, the texture the camera renders into.
 */
#include "content/screens/Gui.h"
#include "content/screens/StatusConfigs.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/items/ItemWindows.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/hud/statuses/HeroStatsUpdater.h"
#include "game/ui/hud/statuses/IStatViewHandler.h"
#include "game/ui/hud/statuses/ItemConfig.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/windows/inventory/InventoryView.h"
#include "game/ui/windows/inventory/WinInventory.h"

namespace tide {

using namespace kit;

namespace {

constexpr Vec2 PICTURE_SIZE{330, 520};
constexpr float PICTURE_PIXELS_PER_UNIT = 1.5f;

/// The order of the hero's saved equipment slots.
enum EquipmentIndex { WEAPON, BAG, FIRST_POCKET, SECOND_POCKET, HEAD, CHEST, LEGS, BOOTS };

// clang-format off
Widget Equipment(WinInventory& window) {
    // The index becomes the slot's `slotIndex`, so the enum must keep its order, WEAPON = 0 to
    // BOOTS = 7, whatever order the columns show. The silhouette's name gets its prefix here:
    // "head" asks for "silhouette_head".
    const auto place = [](std::string name, EquipmentIndex index, std::string silhouette) {
        return EquipmentSlot(index, "silhouette_" + silhouette).Named(std::move(name));
    };
    const Flow column{.gap = 24};
    return Row({.gap = 12}, {
        Column(column, {
            place("Head", HEAD, "head"), place("Chest", CHEST, "chest"),
            place("Legs", LEGS, "legs"), place("Boots", BOOTS, "boots"),
        }),
        Art("hero_backdrop").Named("Figure").Size(PICTURE_SIZE.x, PICTURE_SIZE.y)
            .Add({Icon().Named("Picture").Fill().Bind(window.heroPicture)}),
        Column(column, {
            place("Weapon", WEAPON, "weapon"), place("Bag", BAG, "bag"),
            place("FirstPocket", FIRST_POCKET, "pocket"), place("SecondPocket", SECOND_POCKET, "pocket"),
        }),
    }).Named("Equipment");
}

/// The track and the number stay when the bar, at 0, hides.
Widget Condition(HeroStatType type, Color color) {
    const Vec2 size{470, 34};
    const Widget bar = View<ConditionView>([=](ConditionView& view) {
        view.statType = type;
        return Bar(color, size).Bind(view.progressImage).Touchable().Fill();
    });
    // The bar and the number are separate nodes with views of their own, so both need the type,
    // but `alwaysActive` is set for the number alone.
    const auto followStatus = [type](StatusView& view) {
        view.statType = type;
        view.alwaysActive = true;
    };
    const auto writeHere = [](StatusViewTextHandler& handler) { handler.text = handler.GetComponent<Text>(); };
    // Lies over the bar and lets touches through to it, since the bar is the touchable one.
    const Widget number = Readout({}, LIGHT.Sized(28)).Named("Number").Fill().Untouchable()
        .With<StatusViewTextHandler>(writeHere).With<StatusView>(followStatus);
    return Row({.gap = 12}, {
        Icon(GetStatusConfig(type).sprite->GetName(), 48),
        Art("ui_bar_track").Size(size.x, size.y).Add({bar, number}),
    });
}

// `StatLine` leaves `alwaysActive` alone, so it is set here to keep a total in its place even at
// 0.
Widget Total(HeroStatType type) {
    return StatLine(type, false).Touchable().Edit<StatusView>([](StatusView& view) { view.alwaysActive = true; });
}

Widget Conditions() {
    return Panel({.gap = 6, .padding = {20, 10}}, {
        Condition(HeroStatType::Health, palette::CORAL),
        Condition(HeroStatType::Water, palette::SEA_SHALLOW),
        Condition(HeroStatType::Food, palette::GOLD),
        Row({.gap = 64}, {
            Total(HeroStatType::Armor), Total(HeroStatType::ResistCold), Total(HeroStatType::ResistHot),
        }).Height(64),
    }).Named("Conditions").Tall().With<HeroStatsBeh>().With<HeroStatsUpdater>();
}

Widget InventoryWindow(WinInventory& window) {
    return WithSlotPool(WindowFrame({.title = "INVENTORY_TITLE"}, {
        View<InventoryView>([&window](InventoryView& view) {
            return Row({.gap = 28, .stretch = true}, {
                Column({.stretch = true}, {Equipment(window), Conditions()}),
                InventoryGrids(view),
                ItemInspector(),
            });
        }),
    }));
}
// clang-format on

} // namespace

void AddInventoryWindow(const Gui& gui) {
    WindowView<WinInventory>(WindowType::Inventory, InventoryWindow).BuildUnder(*gui.windows);
}

// Keeps the camera 1.7 above the soles wherever the figure's origin lies: with an origin 1 above
// them, the local height becomes 0.7.
Vec3 GetPortraitCameraPlace(float originOverSoles) {
    return Vec3{-1.5f, 1.7f, 5.2f} - Vec3(0, originOverSoles, 0);
}

SceneNode& AddPortraitCamera(SceneNode& figure) {
    SceneNode& node = figure.AddChild("PortraitCamera", GetPortraitCameraPlace(0));
    // Turned 16 degrees short of straight back, the view shifts 5.2 * tan 16 = 1.49 sideways by
    // the time it reaches the figure, which cancels the -1.5 and centres the hero. The node starts
    // inactive, so nothing is rendered until it is switched on.
    node.SetLocalEuler({8, 164, 0}).SetActive(false);
    auto& camera = node.AddComponent<Camera>();
    camera.fieldOfView = 25;
    camera.backdrop = Backdrop::Color;
    // Just these two layers are drawn, over a plain colour, so the scenery around the hero stays
    // out of the picture.
    camera.cullingMask = LayerMaskStruct::GetMask(LayerMaskStruct::Player) |
                         LayerMaskStruct::GetMask(LayerMaskStruct::Equipment);
    // 330 x 520 at 1.5 gives 495 x 780 pixels. Scaling both sides alike keeps the proportions, so
    // the hero is not stretched in the window.
    const Vec2 pixels = PICTURE_SIZE * PICTURE_PIXELS_PER_UNIT;
    camera.targetTexture =
        std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    return node;
}

} // namespace tide
