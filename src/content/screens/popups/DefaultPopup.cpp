/*
 * Declares the popup that is filled in from a config, and hands the configs to the managers that
 * use them. The layout holds an icon, an item tile, a text, stat lines and three buttons at once,
 * each bound to a link of `PopupWnd`. `AddDefaultPopup` builds it under the popups' node and then
 * adds the `PopupsManager`.
 */
#include "content/screens/popups/DefaultPopup.h"

#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/popups/PopupConfigs.h"
#include "engine/canvas/Layout.h"
#include "game/ui/GUIManager.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/popups/PopupWnd.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

Widget ConfiguredButton(PopupWnd& popup) {
    const auto looks = [](ButtonView& view) {
        return PrimaryButton("").Bind(view.buttonImage, "Face").Bind(view.icon, "Icon").Bind(view.text);
    };
    // The vector form of `Bind` appends, so the three calls in `DefaultPopup` add their buttons in
    // the order of the row, from left to right.
    return View<ButtonView>(looks).Bind(popup.buttons);
}

// `Size` comes before the icon's binds because it adds the layout element that one of them looks
// for. The frame's empty title leaves the header to code.
Widget DefaultPopup(PopupWnd& popup) {
    // clang-format off
    return PopupFrame({}, {
        Icon().Size(PopupConfig::DefaultIconWidth).Bind(popup.iconView).Bind(popup.iconLayoutElement),
        ItemTile(PopupConfig::DefaultIconWidth).Bind(popup.itemView),
        Paragraph().Bind(popup.descriptionText),
        StatLines().Bind(popup.heroStats),
        Row({.gap = 24, .padding = {0, 12, 0, 0}}, {
            ConfiguredButton(popup), ConfiguredButton(popup), ConfiguredButton(popup),
        }),
    }).Bind(popup.headerText, "Title").Bind(popup.crossButtonNode, "Close");
    // clang-format on
}

} // namespace

// Both `gui.popups` and `gui.manager` have to be set before this is called.
void AddDefaultPopup(const Gui& gui) {
    WindowView<PopupWnd>(WindowType::DefaultPopup, DefaultPopup).BuildUnder(*gui.popups);

    gui.manager->adsNotAvailableMessage = Assets::Get<PopupConfig>(popup_config::ADS_UNAVAILABLE);
    gui.manager->oldVersionWarningPopupConfig = Assets::Get<PopupConfig>(popup_config::OLD_VERSION);

    auto& popups = gui.manager->GetNode().AddComponent<PopupsManager>();
    popups.recycleWarning = Assets::Get<PopupConfig>(popup_config::RECYCLE);
    popups.simpleItemConfig = Assets::Get<PopupConfig>(popup_config::SIMPLE_ITEM);
    popups.craftItemConfig = Assets::Get<PopupConfig>(popup_config::CRAFT_ITEM);
    // Unlike the three configs above, this one is loaded as an `AlreadyLocalizedPopupConfig`.
    popups.defaultPopupConfig = Assets::Get<AlreadyLocalizedPopupConfig>(popup_config::DEFAULT);
}

} // namespace tide
