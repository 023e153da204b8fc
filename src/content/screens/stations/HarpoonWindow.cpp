/*
 * Lays out the harpoon's window, with its picture, description and figures on the left and its
 * upgrades on the right. Both halves bind to the same HarpoonView, which is in turn bound to the
 * window. Each name in UPGRADES yields a drawing laid over the picture and a button in the row,
 * and the two carry that name as their id, which is what pairs them.
 */
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/stations/StationWindows.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/core/scene/ObjectId.h"
#include "game/ui/windows/harpoon/HarpoonUpgradeButton.h"
#include "game/ui/windows/harpoon/HarpoonView.h"
#include "game/ui/windows/harpoon/WinHarpoon.h"

namespace tide {

using namespace kit;

namespace {

/// The upgrades' names, which are also the ends of their sprites' names.
constexpr std::array UPGRADES{"barbs", "spyglass", "winch", "spring"};
constexpr Vec2 PICTURE_SIZE{800, 480};
constexpr float BUTTON_SIZE = 136;
constexpr Color GAIN_GREEN = Color::Hex(0x2F8A2B);

/// A button and a drawing share each id, so neither is entered in the register of ids.
Widget Identified(Widget widget, const std::string& name) {
    // The name is copied into the function, so it doesn't depend on the loop variable of the
    // caller.
    return widget.Named(name).With<ObjectId>([name](ObjectId& id) {
        id.SetId(name);
        id.SetEnabled(false);
    });
}

Widget Picture(HarpoonView& view) {
    Widget picture = Art("harpoon_picture").Named("Picture").Size(PICTURE_SIZE.x, PICTURE_SIZE.y);
    // The names are turned into strings here, because a literal and a char pointer can't be joined
    // with +. "winch" gives the sprite "harpoon_picture_winch". Each drawing fills the whole
    // picture, so its sprite must be laid out on the same canvas as the base one.
    for (const std::string name : UPGRADES) {
        picture.Add({Identified(Art("harpoon_picture_" + name).Fill(), name)});
    }
    // Binds the picture itself as the parent, so the view reaches the drawings as its children.
    return picture.Bind(view.upgradesViewParent);
}

Widget UpgradeButton(const std::string& name) {
    const auto describe = [name](HarpoonUpgradeButton& button) {
        const Widget lock =
            Icon("ui_lock", 48).Named("Lock").Pin(anchor::BOTTOM_RIGHT, {6, 8}).Bind(button.lockNode);
        // The name stands in the middle of this sprite's name: "barbs" gives "harpoon_barbs_icon".
        // An upgrade therefore needs both this sprite and its drawing.
        return Pressable(Art("ui_slot").Add({Icon("harpoon_" + name + "_icon").Fill(16), lock}))
            .Size(BUTTON_SIZE);
    };
    return Identified(View<HarpoonUpgradeButton>(describe), name);
}

Widget UpgradeButtons(HarpoonView& view) {
    Widget row = Row({.gap = 24, .padding = 10}, {}).Named("Upgrades");
    // Goes in before the buttons so that it lies behind them, and is placed by At so that it takes
    // no place in the row. It is 156 wide against a button's 136, so 10 shows on each side, which
    // is just the row's padding.
    row.Add(
        {Art("ui_slot_selected").Named("Glow").Size(BUTTON_SIZE + 20).At({}).Bind(view.upgradeButtonGlow)});
    for (const char* name : UPGRADES) {
        // Every button is bound to the same field, in the order of UPGRADES.
        row.Add({UpgradeButton(name).Bind(view.upgradeButtons)});
    }
    return row;
}

Widget ShotCost(RecipeItemBeh& view) {
    // The two backgrounds for a cost that can or can't be met. The engine's part slots use the
    // same pair, so the colours mean the same in both windows.
    view.bgGreen = Sprite::Get("ui_slot_accepting");
    view.bgRed = Sprite::Get("ui_slot_lacking");
    return RequirementTile();
}

// clang-format off
Widget Figure(std::string icon, std::string key, Ref<Text>& value, Ref<Text>& gain) {
    // The label and both numbers have fixed widths, so the damage and range rows line up and don't
    // shift as the numbers change. With the icon and three gaps, a row is 64 + 170 + 70 + 100 + 42
    // = 446 wide.
    return Row({.gap = 14}, {
        Icon(std::move(icon), 64),
        Label(std::move(key), BODY.Left()).Width(170),
        Readout("", HEADING.Right()).Width(70).Bind(value),
        Readout("", HEADING.Colored(GAIN_GREEN).Left()).Width(100).Bind(gain),
    });
}

Widget Weapon(HarpoonView& view) {
    // The width is the picture's 800 plus the padding of 28 on both sides, which makes 856. Change
    // the padding and the 56 together.
    return Panel({.gap = 12, .padding = 28, .stretch = true}, {
        Picture(view),
        Paragraph({}, BODY.Sized(30)).Named("Description").Tall().Bind(view.harpoonDescription),
        Well({.padding = {28, 12}, .stretch = true}, {
            Row({
                Column({.gap = 12}, {
                    Figure("status_damage_icon", "HARPOON_DAMAGE", view.damageValue, view.damageAddValue),
                    Figure("harpoon_range_icon", "HARPOON_RANGE", view.radiusValue, view.radiusAddValue),
                }),
                Spacer(),
                Column({.gap = 0}, {
                    View<RecipeItemBeh>(ShotCost).Bind(view.requiredItem),
                    Readout("", HEADING.Sized(30)).Named("Status").Bind(view.statusText),
                }).Width(200),
            }),
        }),
    }).Width(PICTURE_SIZE.x + 56);
}

Widget Upgrades(HarpoonView& view) {
    // Nothing here chooses between the price with its button and the fitted mark. All three are
    // built and bound, and showing the right ones is left to the view.
    return Panel({.gap = 16, .padding = 28, .stretch = true}, {
        UpgradeButtons(view),
        Divider(),
        Readout("", HEADING.Sized(50)).Named("UpgradeName").Bind(view.upgradeName),
        Paragraph({}, BODY, 600).Bind(view.upgradeDescription),
        Column({.gap = 24}, {
            IngredientRow().Bind(view.priceContent),
            PrimaryButton("UPGRADE", "ui_hammer").Named("Buy").MinWidth(400).Bind(view.upgradeButton),
            Column({
                Art("ui_round_positive").Size(128).Add({Icon("ui_check", 72).At({0, 4})}),
                Label("HARPOON_FITTED", HEADING),
            }).Named("Fitted").Bind(view.fittedMark),
        }).Tall(),
    });
}

Widget HarpoonWindow(WinHarpoon& window) {
    return WindowFrame({.title = "HARPOON_TITLE"}, {
        View<HarpoonView>([](HarpoonView& view) {
            // Both panels get the same view, so picking an upgrade on the right can change the
            // figures on the left.
            return Row({.gap = 24, .stretch = true}, {Weapon(view), Upgrades(view)});
        }).Height(852).Bind(window.harpoonView),
    }).With<Context>().With<HarpoonWndInstaller>([](HarpoonWndInstaller& installer) {
        installer.recipeItemTemplate = Template::Get(item_template::INGREDIENT);
    });
}
// clang-format on

} // namespace

void AddHarpoonWindow(const Gui& gui) {
    WindowView<WinHarpoon>(WindowType::Harpoon, HarpoonWindow).BuildUnder(*gui.windows);
}

} // namespace tide
