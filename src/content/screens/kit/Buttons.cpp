/*
 * Builds the kit's buttons in layers. `Tappable` makes a widget touchable and gives it a
 * `MyButton`; `Pressable` wraps a face in such a touch area; the text, amount, round and HUD
 * buttons add their sprites, sizes and contents on top. The nodes carry names such as "Face" and
 * "Amount", by which later edits and bindings find them, so renaming one breaks its users.
 */
#include "content/screens/kit/Kit.h"

#include "game/ui/controls/DragEvents2ScrollProxy.h"

#include <algorithm>
#include <array>

namespace tide::kit {

namespace {

std::string NameOfTone(Tone tone) {
    // The order has to match the values of `Tone`, which serve as indices; `at` throws for a value
    // past the end. The names also end the sprite names, as in "ui_button_gold".
    constexpr std::array NAMES{"primary", "secondary", "positive", "gold", "wood"};
    return NAMES.at(static_cast<std::size_t>(tone));
}

/// For faces whose texts and images are all white, as unlocking leaves them.
void GreyOutWhenLocked(MyButton& button) {
    button.applyColorToInnerText = true;
    button.applyColorToInnerImage = true;
}

Widget RoundFace(std::string sprite, std::string icon, float size, float iconShare) {
    // Raises the icon by 4% of the size, to centre it on the face above its lower lip: a button of
    // 100 lifts its icon by 4.
    const float lipHeight = size * 0.04f;
    return Art(std::move(sprite))
        .Size(size)
        .Add({Icon(std::move(icon), size * iconShare).At({0, lipHeight})});
}

// A button smaller than `TOUCH_SIZE` gets half the difference as a margin on each side, so 20 too
// little gives 10. The clamp to zero keeps a larger button from losing touch area.
Widget RoundPressable(Widget face, float size) {
    return Pressable(std::move(face))
        .Size(size)
        .Edit<MyButton>(GreyOutWhenLocked)
        .Edit<Graphic>([size](Graphic& area) { area.touchMargin = std::max(0.f, (TOUCH_SIZE - size) / 2); });
}

} // namespace

std::string ButtonSprite(Tone tone) {
    return "ui_button_" + NameOfTone(tone);
}

std::string RoundButtonSprite(Tone tone) {
    return "ui_round_" + NameOfTone(tone);
}

Widget TextButton(Tone tone, std::string key, std::string icon) {
    // The bottom padding of 16 with none on top moves the middle of the content area up by 8,
    // clear of the face's lip.
    const Widget row = Row({.gap = 10, .padding = {36, 0, 36, 16}},
                           {Icon(std::move(icon), 56), Label(std::move(key), LIGHT.Sized(38))});
    return Pressable(Backed(ButtonSprite(tone), row))
        .Height(104)
        .MinWidth(260)
        .Edit<MyButton>(GreyOutWhenLocked);
}

Widget PrimaryButton(std::string key, std::string icon) {
    return TextButton(Tone::Primary, std::move(key), std::move(icon));
}

Widget SecondaryButton(std::string key, std::string icon) {
    return TextButton(Tone::Secondary, std::move(key), std::move(icon));
}

Widget AmountButton(Tone tone, std::string leadingIcon, std::string key, std::string amountIcon) {
    // Adds to the finished face, so the second icon and the amount come after the label. The
    // amount starts empty.
    return TextButton(tone, std::move(key), std::move(leadingIcon))
        .Edit<SceneNode>(
            [amountIcon = std::move(amountIcon)](SceneNode& face) {
                Icon(amountIcon, 52).Named("AmountIcon").BuildUnder(face);
                Readout({}, LIGHT.Sized(38)).Named("Amount").BuildUnder(face);
            },
            "Face");
}

Widget RoundButton(Tone tone, std::string icon, float size) {
    // Raised before the face is made, so that the art and icon grow together with the touch area.
    size = std::max(size, LEAST_TOUCH_SIZE);
    return RoundPressable(RoundFace(RoundButtonSprite(tone), std::move(icon), size, 0.56f), size);
}

Widget HudButton(std::string icon, std::string key, float size) {
    // Every HUD caption is set alike, large enough to read on the smallest screen, and keeps within the
    // button's sides, clear of its rim.
    constexpr float CAPTION_SIZE = 23;
    size = std::max(size, LEAST_TOUCH_SIZE);
    const Widget label =
        Label(std::move(key), LIGHT.Sized(CAPTION_SIZE)).MaxWidth(size * 0.86f).At({0, 4}, anchor::BOTTOM);
    return RoundPressable(RoundFace("ui_round_hud", std::move(icon), size, 0.64f).Add({label}), size);
}

Widget Pressable(Widget face) {
    // The touch area is a node of its own, so that it holds still while the face dips.
    return Tappable(Stack({.stretch = true}, {face.Named("Face")}))
        .Named("Button")
        .Edit<MyButton>([](MyButton& button) {
            // Child 0 is the face. This runs after `Tappable` has chosen the touch area's graphic
            // and replaces it, so that tints show on the visible face.
            SceneNode& body = button.GetNode().GetChild(0);
            button.pressedBody = body;
            button.targetGraphic = body.GetComponent<Graphic>();
        });
}

Widget Tappable(Widget widget) {
    return widget.Touchable()
        .With<MyButton>([](MyButton& button) {
            button.targetGraphic = button.GetComponent<Graphic>();
            button.lockedTint = LOCKED_TINT;
            button.greysWhenLocked = true;
        })
        .With<DragEvents2ScrollProxy>();
}

} // namespace tide::kit
