/*
 * Builds the panels that tell about one item: its picture, name, description and stats, the
 * buttons to use or discard it, and the notices on why a recipe is locked. `ItemDescription` is
 * the core, joining a summary to the stat lines; `ItemInspector` wraps it with a hint and the
 * buttons, and the craft window uses it directly. Texts and pictures are left empty and bound to
 * the views' fields. Parts that depend on the item, such as captions and stat lines, start hidden.
 */
#include "content/screens/StatusConfigs.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/popups/PopupConfigs.h"
#include "engine/assets/Sprite.h"
#include "engine/base/EnumNames.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Template.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/hud/statuses/IStatViewHandler.h"
#include "game/ui/hud/statuses/ItemConfig.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/craft/LockedRecipePanels.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/items/description/ItemViewTapInfoManager.h"
#include "game/ui/windows/items/description/UseInfoDiscardButtonsView.h"

namespace tide::kit {

namespace {

constexpr float PORTRAIT_SIZE = 148;
constexpr Vec2 STAT_CELL{320, 48};
/// Small enough that the longest line, "-100" and a status's longest name, fits a cell whole, so that no
/// line of a grid shrinks on its own and all of them keep one size.
constexpr StatLook CELL_LOOK{.icon = 40, .value = 28, .name = 26};

// clang-format off
/// The item's picture, with its count or its limit on the floor beneath it, off the picture.
Widget Portrait(ItemDescriptionView& view, BaseItem& item) {
    constexpr float FRAME = 16;
    constexpr float COUNT_FLOOR = 44;
    // The slot is 148 x 192. Insets of 16, and 16 + 44 = 60 at the foot, leave the icon 116 x 116,
    // so the picture stays square and the count has the floor to itself.
    return Art("ui_slot").Size(PORTRAIT_SIZE, PORTRAIT_SIZE + COUNT_FLOOR).Add({
        Icon().Fill({FRAME, FRAME, FRAME, FRAME + COUNT_FLOOR}).Bind(item.image),
        Readout("", LIGHT.Sized(34)).Named("Amount").Pin(anchor::BOTTOM, {0, FRAME - 4}).Bind(view.amountText),
    });
}

// One `BaseItem` serves the whole summary: `image` is the picture, `text` the name and `text2` the
// description. It is also handed to the view, which reaches the item's widgets through it. The
// name may grow no higher than the portrait's width, 148, which keeps it within the row.
Widget Summary(ItemDescriptionView& view, BaseItem& item) {
    view.baseItem = item;
    return Column({.gap = 14, .align = anchor::TOP, .stretch = true}, {
        Row({.gap = 20}, {
            Portrait(view, item),
            Column({.gap = 6, .align = anchor::LEFT, .stretch = true}, {
                Paragraph({}, HEADING.Left()).Named("Name").Wide().MaxHeight(PORTRAIT_SIZE).Bind(item.text),
                // What the count under a construction's picture counts.
                Label("BUILD_LIMIT_CAPTION", BODY.Sized(26).Left()).Named("LimitCaption").Hidden()
                    .Bind(view.limitCaption),
                // What the number under the picture of a tool or garment is.
                Label("DURABILITY_CAPTION", BODY.Sized(26).Left()).Named("WearCaption").Hidden()
                    .Bind(view.wearCaption),
            }).Wide(),
        }),
        Divider(),
        Paragraph({}, BODY.Sized(32).Left()).Named("Description").Bind(item.text2),
    });
}

// The discard popup's config is set on the view here, beside the button it belongs to.
Widget ItemButtons(UseInfoDiscardButtonsView& view) {
    view.warningPopupConfig = Assets::Get<PopupConfig>(popup_config::DISCARD);
    return Row({.gap = 12}, {
        PrimaryButton("INVENTORY_USE").Named("Use").MinWidth(200).Wide().Bind(view.useButton),
        RoundButton(Tone::Secondary, "ui_info", 100).Named("Info").Bind(view.infoButton),
        RoundButton(Tone::Wood, "ui_bin", 100).Named("Discard").Bind(view.discardButton),
    });
}

/// The hint, or the description in its place.
Widget TouchedItem(ItemViewTapInfoManager& manager) {
    manager.itemTemplate = Template::Get(item_template::RECYCLE_OUTPUT);
    // Starts empty; `itemTemplate` above is the cell for it. It is bound to the manager here and
    // then added inside the description, so that the two show and hide together.
    const Widget outputs = Column({.gap = 4, .align = anchor::LEFT}, {}).Named("Outputs").Bind(manager.itemsParent);
    // The description comes later in the stack and has a panel of its own behind it, so it covers
    // the hint. Its padding is set by editing the layout, as `ItemDescription` takes no such
    // parameter.
    return Backed("ui_panel", Stack({.padding = 40}, {
        Column({
            Icon("silhouette_pocket", 150),
            Paragraph("INVENTORY_HINT", NOTE.Sized(32)),
        }).Named("Hint").Bind(manager.hint),
        Backed("ui_panel", ItemDescription()).Add({outputs}).Fill()
            .Edit<LinearLayout>([](LinearLayout& column) { column.padding = 28; }),
    })).Tall();
}

Widget Notice(Widgets children) {
    return Well({.gap = 20, .padding = {24, 14}}, {Row({.gap = 20}, std::move(children))});
}
// clang-format on

} // namespace

Widget StatLine(HeroStatType type, bool isNamed, const StatLook& look) {
    // `look` is captured by value: the parameter is a reference, perhaps to a temporary, and must
    // not be needed after the call.
    const auto describe = [type, isNamed, look](StatusView& view) {
        view.statType = type;
        const ItemConfig& config = GetStatusConfig(type);
        auto& handler = view.GetNode().AddComponent<StatusViewTextHandler>();
        Widget line = Row({.gap = 10, .align = anchor::LEFT},
                          {Icon(config.sprite->GetName(), look.icon),
                           Readout("", BODY.Sized(look.value).Left()).Bind(handler.text)});
        // The name goes in last, so it stands to the right of the number, as in "-100" and then
        // the status's name.
        return isNamed ? line.Add({Label(config.name, BODY.Sized(look.name).Left())}) : line;
    };
    return View<StatusView>(describe).Named(EnumName(type));
}

Widget StatLines(int columns) {
    // Several columns need cells of one size, so they use the grid and the smaller `CELL_LOOK`; a
    // single column lets lines take their own size and the default look.
    Widget lines = columns > 1 ? Grid({.columns = columns, .size = STAT_CELL, .gap = 4})
                               : Column({.gap = 4, .align = anchor::TOP_LEFT}, {});
    lines.Named("Stats").With<HeroStatsBeh>();
    // Counts on the stats running from 0 without gaps and on `ResistHot` being the last: a stat
    // added after it would get no line. Each one also needs a config with a sprite, because
    // `StatLine` reads the sprite's name.
    for (int index = 0; index <= static_cast<int>(HeroStatType::ResistHot); ++index) {
        lines.Add({StatLine(static_cast<HeroStatType>(index), true, columns > 1 ? CELL_LOOK : StatLook{})
                       .Hidden()});
    }
    return lines;
}

Widget ItemDescription(int statColumns) {
    return View<ItemDescriptionView>([statColumns](ItemDescriptionView& view) {
        // The summary fills fields of both components, so the inner description borrows the outer
        // view by reference.
        const Widget summary = View<BaseItem>([&view](BaseItem& item) { return Summary(view, item); });
        return Column({.gap = 14, .align = anchor::TOP, .stretch = true},
                      {summary, StatLines(statColumns).Bind(view.heroStats)});
    });
}

// The description and the buttons are separate views side by side in the column, neither holding
// the other.
Widget ItemInspector() {
    return Column({.gap = 14, .stretch = true},
                  {View<ItemViewTapInfoManager>(TouchedItem), View<UseInfoDiscardButtonsView>(ItemButtons)})
        .Named("Inspector")
        .Width(DETAILS_WIDTH);
}

// clang-format off
Widget LockedRecipePanel() {
    // Hidden at two levels: the panel as a whole, and the research button within it, so showing
    // the panel does not by itself offer the button.
    return View<LockedRecipeInfo>([](LockedRecipeInfo& info) {
        info.locationFontSize = 36;
        return Notice({
            Icon("ui_lock", 64),
            Paragraph({}, BODY.Sized(30).Left()).Wide().Bind(info.infoText),
            SecondaryButton("CRAFT_TO_RESEARCH").Named("Research").Bind(info.researchButton).Hidden(),
        });
    }).Hidden();
}

// Starts hidden like the panel above, since both share a place with the craft button.
Widget LockedByLevelPanel() {
    return View<LockedByLevelInfo>([](LockedByLevelInfo& info) {
        return Notice({
            Icon("ui_star", 64),
            Column({.gap = 0, .align = anchor::LEFT}, {
                Readout("", BODY.Colored(WARNING_RED)).Bind(info.levelText),
                Readout("", NOTE).Bind(info.currentLevelText),
            }),
        });
    }).Hidden();
}
// clang-format on

} // namespace tide::kit
