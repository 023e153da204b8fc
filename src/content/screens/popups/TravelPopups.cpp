/*
 * Builds the popups around setting out on a trip: two offers, for an island and for new waters,
 * and two that explain an obstacle. The offers share the frame in `Trip` and the priced button in
 * `SailButton`, both written against the base `GoToPopup`, and differ in picture, text and
 * buttons. Values that change from trip to trip are bound to popup fields, while fixed wording is
 * given by key.
 */
#include "content/screens/popups/TravelPopups.h"

#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ui/popups/travel/GoToPopups.h"
#include "game/ui/popups/travel/NoEnergyPopup.h"
#include "game/ui/popups/travel/RandomIslandNoRequiredItemPopup.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

// Shared by the descriptions and the strip of finds, so that they keep the same width.
constexpr float TEXT_WIDTH = 720;
constexpr TextStyle DESCRIPTION = BODY.Sized(34);

// `picture` and `description` come in unbound and are bound here, so a caller need only choose
// what they show at first. The size set here overrides the picture's own.
Widget Trip(GoToPopup& popup, Widget picture, Widget description, Widgets buttons) {
    const auto install = [](GoToLocationPopupInstaller& installer) {
        installer.resourceItemTemplate = Template::Get(item_template::ICON);
    };
    // The row starts empty: it is the container for the possible finds, whose icons come from the
    // template given to the installer. The strip scrolls when they outgrow its width.
    const Widget finds =
        ScrollStrip(TEXT_WIDTH, Row({.gap = 8}, {}).Bind(popup.possibleResourcesItemContainer));
    // clang-format off
    return PopupFrame({}, {
        picture.Size(480, 240).Bind(popup.image),
        description.Bind(popup.descriptionText),
        Captioned("TRAVEL_FINDS", finds).Bind(popup.possibleResources),
        Row(std::move(buttons)),
    }).Bind(popup.headerText, "Title").With<Context>().With<GoToLocationPopupInstaller>(install);
    // clang-format on
}

// An empty `priceIcon` leaves the price without a picture. The price is bound through the child
// named "Amount", so that name must match the one inside `AmountButton`.
Widget SailButton(GoToPopup& popup, std::string priceIcon) {
    return AmountButton(Tone::Primary, {}, "TRAVEL_SET_SAIL", std::move(priceIcon))
        .Bind(popup.button)
        .Bind(popup.travelPrice, "Amount");
}

// The picture and text start blank because one popup serves several situations: its code picks
// among the sprites stored here.
Widget IslandTrip(GoToIslandPopup& popup) {
    popup.toIslandSprite = Sprite::Get("travel_island");
    popup.toRaftSprite = Sprite::Get("travel_raft");
    popup.outsideLeaveAreaSprite = Sprite::Get("travel_shore");
    popup.announceIslandSprite = Sprite::Get("travel_horizon");
    popup.mapSprite = Sprite::Get("travel_chart");
    return Trip(popup, Art(), Paragraph({}, DESCRIPTION, TEXT_WIDTH),
                {SailButton(popup, "energy_icon"), PrimaryButton("TRAVEL_TO_RAFT").Bind(popup.okButton)});
}

// Needs no set of sprites, as the chart and the wording are the same for any new waters.
Widget SeaTrip(GoToLocationPopup& popup) {
    return Trip(popup, Art("travel_chart"), Paragraph("TRAVEL_NEW_WATERS", DESCRIPTION, TEXT_WIDTH),
                {SailButton(popup, {})});
}

// Offers two ways to get energy, for gold or for watching an ad. The amounts are bound, so neither
// figure is fixed here.
Widget NoEnergy(NoEnergyPopup& popup) {
    // clang-format off
    return PopupFrame({.title = "ITEM_ENERGY"}, {
        Art("popup_sunburst").Size(260).Add({Icon("energy_icon", 170).At({})}),
        Paragraph("ENERGY_OFFER", DESCRIPTION, TEXT_WIDTH),
        Row({
            AmountButton(Tone::Gold, {}, "ENERGY_REFILL", "gold_icon")
                .Named("Buy").Bind(popup.buttonBuy).Bind(popup.buttonBuyText, "Amount"),
            AmountButton(Tone::Positive, "ui_video", "TRAVEL_WATCH", "energy_icon")
                .Named("WatchAd").Bind(popup.buttonWatchAd).Bind(popup.buttonWatchAdText, "Amount"),
        }),
    });
    // clang-format on
}

Widget MissingItem(BaseItem& item) {
    return Column({.gap = 8}, {Art("ui_slot_lacking").Size(190).Add({Icon().Fill(24).Bind(item.image)}),
                               Readout({}, HEADING).Named("Name").Bind(item.text)});
}

// The first button leads to making the item; the other offers the voyage for an ad, with its
// energy amount bound beside it.
Widget NoRequiredItem(RandomIslandNoRequiredItemPopup& popup) {
    // clang-format off
    return PopupFrame({.title = "TRAVEL_NOT_READY"}, {
        View<BaseItem>(MissingItem),
        Paragraph({}, DESCRIPTION, TEXT_WIDTH).Bind(popup.textDescription),
        Row({
            PrimaryButton("TRAVEL_GO_MAKE").Bind(popup.craftButton),
            AmountButton(Tone::Positive, "ui_video", "TRAVEL_SET_SAIL", "energy_icon")
                .Bind(popup.adButton).Bind(popup.energyCostButtonText, "Amount"),
        }),
    });
    // clang-format on
}

} // namespace

void AddTravelPopups(const Gui& gui) {
    SceneNode& popups = *gui.popups;
    WindowView<GoToIslandPopup>(WindowType::GoToIslandPopup, IslandTrip).BuildUnder(popups);
    WindowView<GoToLocationPopup>(WindowType::GoToLocationPopup, SeaTrip).BuildUnder(popups);
    // The window type and the component are named differently here, so search for both when
    // changing this popup.
    WindowView<RandomIslandNoRequiredItemPopup>(WindowType::NoRequiredItemsPopup, NoRequiredItem)
        .BuildUnder(popups);
    WindowView<NoEnergyPopup>(WindowType::NoEnergy, NoEnergy).BuildUnder(popups);
}

} // namespace tide
