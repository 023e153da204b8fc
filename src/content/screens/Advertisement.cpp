/*
 * Lays out the advertisement's card: the View passes an AdCard to Card, which binds the tap area,
 * the countdown and the cross to its fields.
 */
#include "content/screens/Advertisement.h"

#include "content/screens/Gui.h"
#include "game/services/ads/AdCard.h"

namespace tide {

using namespace kit;

namespace {

Widget Countdown(AdCard& card) {
    // Only the middle disc fills radially. The teal disc over it is inset by 30 against 8, so the
    // progress shows as a ring 22 wide.
    const auto radial = [](Image& image) { image.fill = ImageFill::CounterClockwise; };
    // clang-format off
    return Art("ui_disc", palette::INK).Named("Countdown").Size(200).Add({
        Art("ui_disc", palette::SEA_SHALLOW).Fill(8).Edit<Image>(radial).Bind(card.progressImage),
        Art("ui_disc", palette::TEAL).Fill(30),
        Readout("", LIGHT.Sized(88)).Fill().Bind(card.countdownText),
    });
    // clang-format on
}

// The tap area holds just the picture, title and slogan; the countdown and the cross lie outside
// it.
Widget Card(AdCard& card) {
    // clang-format off
    return Backed("", Column({.gap = 36}, {
        Tappable(Column({.gap = 20}, {
            Icon("ad_parrot", 300),
            Label("AD_TITLE", LIGHT.Sized(72)),
            Paragraph("AD_SLOGAN", BODY.Sized(42).Colored(palette::SAND), 1200),
        })).Bind(card.adButton),
        Countdown(card),
        Label("AD_KEEP_WATCHING", NOTE.Sized(32).Colored(palette::FOAM)),
        Plate({Label("AD_LABEL", LIGHT_SMALL)}).Pin(anchor::TOP_LEFT, {40, 40}),
        RoundButton(Tone::Primary, "ui_cross")
            .Named("Close").Pin(anchor::TOP_RIGHT, {40, 32}).Bind(card.closeButton),
    })).Tint(palette::TEAL).Fill();
    // clang-format on
}

} // namespace

void AddAdCard(const Gui& gui) {
    // Hangs under the banners, yet is raised to 900: over tutorial and tips, under diagnostics and
    // splash.
    View<AdCard>(Card).Raised(draw_order::ADVERTISEMENT).BuildUnder(*gui.banners);
}

} // namespace tide
