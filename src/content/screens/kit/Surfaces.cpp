#include "content/screens/kit/Kit.h"

#include "engine/canvas/Layout.h"
#include "game/ui/controls/DimGivesWayToSpotlight.h"

namespace tide::kit {

namespace {

constexpr Color SCRIM_COLOR = Color::Hex(0x06222B, 0.6f);
constexpr float CARD_PADDING = 24;
constexpr float RIBBON_OVERHANG = 36;
constexpr float RIBBON_HEIGHT = 108;
/// From the top of the screen to a window's frame, over which its ribbon hangs.
constexpr float WINDOW_TOP = RIBBON_OVERHANG + 8;
/// A popup's frame keeps so far down that its ribbon hangs below the ribbon of a window behind it.
constexpr float POPUP_TOP = WINDOW_TOP - RIBBON_OVERHANG + RIBBON_HEIGHT + 8 + RIBBON_OVERHANG;
constexpr float POPUP_MIN_WIDTH = 780;

Flow Padded(Flow flow) {
    if (flow.padding.GetTotal() == Vec2()) {
        flow.padding = CARD_PADDING;
    }
    return flow;
}

Widget CloseButton(const FrameOptions& options) {
    Widget button =
        RoundButton(Tone::Primary, "ui_cross", 104).Named("Close").Pin(anchor::TOP_RIGHT, {-18, -24});
    if (options.onClose) {
        button.OnClick(options.onClose);
    }
    return options.hasCloseButton ? button : button.Hidden();
}

Widget Frame(const FrameOptions& options, Widgets children) {
    // The ribbon hangs over the frame's top edge, and keeps clear of the close button.
    const Widget heading = Row({.padding = {40, 0}}, {Ribbon(options.title)}).Named("Heading");
    const Widget column = Column({.gap = 20, .padding = {60, -RIBBON_OVERHANG, 60, 64}, .align = anchor::TOP},
                                 {heading, CloseButton(options)});
    return Backed("ui_frame", column).Named("Frame").Add(std::move(children));
}

/// The frame keeps its own size between the ribbon's room at the top and the warning's at the foot, made
/// smaller as a whole where the screen is too short for it.
Widget Centred(Widget frame, float top) {
    const Insets room{SCREEN_MARGIN, top, SCREEN_MARGIN, WARNING_ROOM};
    frame.Do([room](SceneNode& node) {
        node.GetOrAddComponent<ContentSizeFitter>();
        node.GetOrAddComponent<ShrinkToFit>().margin = room;
    });
    return Widget("Room").Fill().Add({std::move(frame)});
}

} // namespace

Widget WindowFrame(const FrameOptions& options, Widgets children) {
    return Backed("", Centred(Frame(options, std::move(children)), WINDOW_TOP))
        .Tint(SCRIM_COLOR)
        .Backdrop()
        .With<DimGivesWayToSpotlight>()
        .Named("Window");
}

Widget PopupFrame(const FrameOptions& options, Widgets children) {
    return Centred(Frame(options, std::move(children)).MinWidth(POPUP_MIN_WIDTH), POPUP_TOP).Named("Popup");
}

Widget Scrim() {
    return Art("", SCRIM_COLOR).Named("Scrim").Backdrop().Fill();
}

Widget Ribbon(std::string key) {
    const Widget row = Row({.padding = {88, 0, 88, 16}}, {Label(std::move(key), TITLE).Named("Title")});
    return Backed("ui_header", row).Named("Ribbon").Height(RIBBON_HEIGHT).MinWidth(460);
}

Widget Panel(Widgets children) {
    return Panel({}, std::move(children));
}

Widget Panel(const Flow& flow, Widgets children) {
    return Backed("ui_panel", Column(Padded(flow), std::move(children))).Named("Panel");
}

Widget Well(Widgets children) {
    return Well({}, std::move(children));
}

Widget Well(const Flow& flow, Widgets children) {
    return Backed("ui_well", Column(Padded(flow), std::move(children))).Named("Well");
}

Widget Plate(Widgets children) {
    return Backed("ui_plate", Row({.gap = 12, .padding = {20, 8}}, std::move(children)))
        .Named("Plate")
        .MinHeight(72);
}

Widget Bubble(Widgets children) {
    return Backed("ui_bubble", Column({.gap = 8, .padding = {30, 20, 30, 28}}, std::move(children)))
        .Named("Bubble")
        .Add({Art("ui_bubble_tail").Named("Tail").Size(48, 32).Pin(anchor::BOTTOM, {0, -BUBBLE_TAIL_REACH})});
}

Widget Backed(std::string sprite, Widget layout) {
    return layout.With<Image>([sprite = std::move(sprite)](Image& image) { image.SetSprite(sprite); });
}

} // namespace tide::kit
