/*
 * Declares the kit's texts and pictures as recipes: texts grow out of `Lettering`, pictures out of
 * `Art`, and the gauge, badge and slot are put together from both. The lambdas do not run here but
 * when the widget is built, in the order written. A step that edits a component therefore has to
 * follow the one that adds it.
 */
#include "content/screens/kit/Kit.h"

#include "game/ui/localization/FontsHolder.h"
#include "game/ui/localization/LocalizationUI.h"

namespace tide::kit {

namespace {

/// Of its size, how far a text may shrink.
constexpr float SMALLEST_TEXT = 0.6f;
constexpr TextEffects OUTLINE{.outlineWidth = 0.1f,
                              .outlineColor = palette::INK,
                              .shadowOffset = {0, -0.05f},
                              .shadowColor = palette::INK};

Widget Lettering(const TextStyle& style, bool wraps) {
    // Runs only when the node is built, so it holds copies of the style and the flag.
    const auto author = [=](Text& text) {
        text.SetFontSize(style.size);
        text.SetMinFontSize(style.size * SMALLEST_TEXT);
        text.SetColor(style.color);
        text.SetAlign(style.align);
        text.SetWrapping(wraps);
        text.effects = style.isOutlined ? OUTLINE : TextEffects{};
    };
    return Widget("Label").With<Text>(author).With<TextFontChanger>();
}

Widget Translated(Widget lettering, std::string key) {
    // Without a key no `LocalizationText` is added, so nothing here competes with the text that
    // code writes.
    if (key.empty()) {
        return lettering;
    }
    return lettering.With<LocalizationText>(
        [key = std::move(key)](LocalizationText& text) { text.localizationKey = key; });
}

} // namespace

Widget Label(std::string key, const TextStyle& style) {
    return Translated(Lettering(style, false), std::move(key));
}

Widget Readout(std::string text, const TextStyle& style) {
    return Lettering(style, false).Edit<Text>([text = std::move(text)](Text& label) { label.SetText(text); });
}

Widget Paragraph(std::string key, const TextStyle& style, float maxWidth) {
    return Translated(Lettering(style, true), std::move(key)).Named("Paragraph").MaxWidth(maxWidth);
}

Widget Icon(std::string sprite, float size) {
    return Art(std::move(sprite)).Named("Icon").Edit<Image>([size](Image& image) {
        image.preserveAspect = true;
        image.GetRectTransform().SetSize(Vec2(size));
    });
}

Widget FlowArrow(Way way, float size) {
    return Icon(way == Way::Rightward ? "ui_flow_right" : "ui_flow_left", size).Tint(FADED_INK);
}

Widget Art(std::string sprite, Color color) {
    return Widget("Art").With<Image>([sprite = std::move(sprite), color](Image& image) {
        image.SetSprite(sprite);
        image.SetColor(color);
        image.raycastTarget = false;
    });
}

Widget Bar(Color color, Vec2 size, float amount) {
    // At a height of 36 the fill is inset by 4.5 and the value is set at 25.92.
    const Widget fill =
        Art("ui_bar_fill", color).Named("Fill").Fill(size.y / 8).Edit<Image>([amount](Image& image) {
            image.fill = ImageFill::Rightward;
            image.SetFillAmount(amount);
        });
    const Widget value = Readout("", LIGHT.Sized(size.y * 0.72f)).Named("Value").Fill({8, -8});
    // With "Fill" as the main part, a later `Tint` or unnamed `Edit<Image>` changes the fill and
    // not the track. The text has to be asked for as "Value".
    return Art("ui_bar_track").Named("Bar").Size(size.x, size.y).Add({fill, value}).MainPart("Fill");
}

// The least width equals the height, so a short count sits in a square and a longer one widens it.
// The negative margin hangs it 8 over the corner.
Widget Badge(std::string text) {
    const Widget count = Readout(std::move(text), BODY.Sized(28).Colored(Color::White())).Named("Count");
    return Backed("ui_badge", Row({.padding = {13, 0, 13, 2}}, {count}))
        .Named("Badge")
        .Edit<Image>([](Image& image) { image.raycastTarget = false; })
        .Height(46)
        .MinWidth(46)
        .Pin(anchor::TOP_RIGHT, {-8, -8});
}

Widget Slot(std::string icon, std::string count, float size) {
    // `Touchable` has to follow `Art`, which switches touches off. A slot of 128 insets its icon
    // by 16, which leaves 96, and sets its count at 32.
    return Art("ui_slot").Named("Slot").Touchable().Size(size).Add({
        Icon(std::move(icon)).Fill(size / 8),
        Readout(std::move(count), LIGHT.Sized(size / 4)).Named("Count").Pin(anchor::BOTTOM_RIGHT, {12, 4}),
    });
}

} // namespace tide::kit
