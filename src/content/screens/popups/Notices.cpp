/*
 * Builds two notice popups from shared pieces and hangs them in the GUI's popup layer. Both send
 * an item's picture, name and description through `Showcase`, varying the backdrop, and bind the
 * widgets to fields that the popup's own code fills. The blueprint binds its texts on the popup
 * itself, while the research goes through a nested description view that also carries an amount
 * and the hero's stats.
 */
#include "content/screens/popups/Notices.h"

#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/popups/NoticePopups.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"

namespace tide {

using namespace kit;

namespace {

/// An item's picture on `backdrop`, over its name and a few words.
Widget Showcase(BaseItem& item, Widget backdrop) {
    // clang-format off
    return Column({.gap = 10}, {
        backdrop.Add({Icon({}, 170).At({}).Bind(item.image)}),
        Readout({}, HEADING.Sized(50)).Named("Name").Bind(item.text),
        Paragraph({}, BODY.Sized(34), 700).Named("Description").Bind(item.text2),
    });
    // clang-format on
}

// The title, type line and button label start empty and are bound to the popup, whereas
// `ResearchComplete` fixes its title and button by key.
Widget NewBlueprint(NewBlueprintPopup& popup) {
    const auto onSheet = [](BaseItem& item) { return Showcase(item, Art("popup_blueprint").Size(360, 260)); };
    // clang-format off
    return PopupFrame({}, {
        Readout({}, NOTE.Sized(32)).Named("Type").Bind(popup.typeText),
        View<BaseItem>(onSheet).Bind(popup.baseItem),
        Closing(PrimaryButton("")).Bind(popup.buttonText),
    }).Bind(popup.headerText, "Title");
    // clang-format on
}

Widget Discovery(ItemDescriptionViewBase& view) {
    // Captures the outer `view` because the amount, though it sits inside the item's backdrop,
    // belongs to the description view and not to the `BaseItem`.
    const auto inSunburst = [&view](BaseItem& item) {
        Widget amount = Readout({}, LIGHT.Sized(44)).Named("Amount").At({96, -84}).Bind(view.amountText);
        return Showcase(item, Art("popup_sunburst").Size(300).Add({amount}));
    };
    return Column({.gap = 0},
                  {View<BaseItem>(inSunburst).Bind(view.baseItem), StatLines().Bind(view.heroStats)});
}

Widget ResearchComplete(ResearchCompletePopup& popup) {
    // clang-format off
    return PopupFrame({.title = "POPUP_RESEARCH_DONE"}, {
        View<ItemDescriptionViewBase>(Discovery).Bind(popup.descriptionView),
        Closing(PrimaryButton("POPUP_GREAT")),
    });
    // clang-format on
}

} // namespace

void AddNoticePopups(const Gui& gui) {
    WindowView<NewBlueprintPopup>(WindowType::NewBlueprintPopup, NewBlueprint).BuildUnder(*gui.popups);
    WindowView<ResearchCompletePopup>(WindowType::ResearchCompletePopup, ResearchComplete)
        .BuildUnder(*gui.popups);
}

} // namespace tide
