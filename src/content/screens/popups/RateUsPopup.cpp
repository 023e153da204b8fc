#include "content/screens/popups/RateUsPopup.h"

#include "content/screens/Gui.h"
#include "game/services/rating/RateUsWnd.h"

namespace tide {

using namespace kit;

namespace {

constexpr float STAR_SIZE = 136;
constexpr Vec2 FINGERTIP{0.41f, 0.94f};

Widget Star(int id) {
    const Widget star = Art("rating_star_unlit").Size(STAR_SIZE).Add({Art("ui_star").Named("Lit").Fill()});
    return Tappable(star).Named("Star" + std::to_string(id)).With<RateUsStar>([id](RateUsStar& it) {
        it.id = id;
    });
}

Widget Stars(RateUsWnd& popup) {
    Widgets stars;
    for (int id = 1; id <= RateUsWnd::STAR_COUNT; ++id) {
        stars.push_back(Star(id));
    }
    Widget hand = Art("rating_hand").Named("Hand").Size(130).At({}).Bind(popup.hand);
    hand.Edit<RectTransform>([](RectTransform& rect) { rect.SetPivot(FINGERTIP); });
    return Row({.padding = {0, 4, 0, 44}}, stars).Named("Stars").Add({hand});
}

Widget RateUs(RateUsWnd& popup) {
    auto& animation = Assets::Make<RateUsWndHandAnimationConfig>();
    animation.pressStarScale = -0.25f;
    animation.pressStarDuration = 0.5f;
    animation.moveAwayDistance = 90;
    animation.moveFromDistance = 40;
    popup.handAnimationConfig = animation;

    // clang-format off
    return PopupFrame({.title = "RATE_US"}, {
        // Low enough to stand clear of the buttons along the foot of the screen on the widest one.
        Art("rating_day").Size(560, 196).Add({Art("rating_sunset").Fill().Bind(popup.bg)}),
        Paragraph("RATE_US_QUESTION"),
        Stars(popup),
    }).Bind(popup.closeButton, "Close");
    // clang-format on
}

} // namespace

void AddRateUsPopup(const Gui& gui) {
    // The popup closes itself, so as to report how it was closed.
    View<RateUsWnd>(RateUs)
        .Edit<RateUsWnd>([](RateUsWnd& popup) { popup.windowType = WindowType::RateUs; })
        .BuildUnder(*gui.popups);
}

} // namespace tide
