#pragma once

#include "content/screens/kit/Theme.h"
#include "content/screens/kit/Widget.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/ui/controls/MyButton.h"

/// The themed pieces that every screen is declared with:
///
///     View<SurvivedPopup>([](SurvivedPopup& popup) {
///         return PopupFrame({.title = "YOU_SURVIVED"}, {
///             Row({Readout("0", HEADING).Bind(popup.daysText), Label("DAYS")}),
///             PrimaryButton("CONTINUE").Bind(popup.continueButton),
///         });
///     }).BuildUnder(popups);
///
/// A `key` is a localisation key, and an empty one leaves the text to code. Sprites go by name. The names in
/// quotes below are parts, for `Bind`, `Edit` and `OnClick`.
namespace tide::kit {

// Roots

/// Covers the screen.
Widget ScreenCanvas(int order, Widgets children);
/// Stands in the scene, one metre for every `pixelsPerMetre`.
Widget WorldCanvas(float pixelsPerMetre, Widgets children);
/// Covers its parent and lays nothing out: for things that are pinned.
Widget Layer(std::string name, Widgets children = {});

// Arranging

struct Flow {
    float gap = GAP;
    Insets padding{};
    Vec2 align = anchor::CENTER;
    /// Makes every child as tall as the row, or as wide as the column.
    bool stretch = false;
};

struct Cells {
    int columns = 0; ///< 0 for as many as fit.
    Vec2 size{SLOT_SIZE};
    float gap = 12;
};

Widget Row(Widgets children);
Widget Row(const Flow& flow, Widgets children);
Widget Column(Widgets children);
Widget Column(const Flow& flow, Widgets children);
/// Children over one another.
Widget Stack(Widgets children);
Widget Stack(const Flow& flow, Widgets children);
Widget Grid(const Cells& cells, Widgets children = {});
/// Pushes its neighbours in a row or column apart.
Widget Spacer();
Widget Divider();

/// Scrolls a column or grid up and down, in a well as wide as the content. It grows to `maxHeight`; use
/// `Height` for a steady one.
Widget ScrollList(float maxHeight, Widget content);
/// Scrolls a row sideways.
Widget ScrollStrip(float maxWidth, Widget content);
/// Covers its parent and pans a content of fixed size both ways, as for a map.
Widget ScrollArea(Widget content);

// Surfaces

struct FrameOptions {
    std::string title{}; ///< A key.
    bool hasCloseButton = true;
    Callback<> onClose{};
};

/// Dims the screen and centres a driftwood frame on it, with the children in a column.
/// Parts: "Frame", "Title", "Close".
Widget WindowFrame(const FrameOptions& options, Widgets children);
/// The same for a short message; the popups share one `Scrim`, so it does not dim.
Widget PopupFrame(const FrameOptions& options, Widgets children);
/// Dims its parent and stops touches.
Widget Scrim();
/// A teal ribbon with a heading. Part: "Title".
Widget Ribbon(std::string key);

/// A light card with a column in it. Swap its sprite for "ui_panel_selected" to mark it.
Widget Panel(Widgets children);
Widget Panel(const Flow& flow, Widgets children);
/// A darker hollow with a column in it.
Widget Well(Widgets children);
Widget Well(const Flow& flow, Widgets children);
/// A dark, see-through row for the HUD; set its texts in `LIGHT`.
Widget Plate(Widgets children);
/// How far below a bubble's foot the tip of its tail hangs.
inline constexpr float BUBBLE_TAIL_REACH = 18;
/// A speech bubble or tooltip with a column in it. Part: "Tail", whose pivot is its tip.
Widget Bubble(Widgets children);
/// Puts a nine-slice sprite behind a row, column or stack.
Widget Backed(std::string sprite, Widget layout);

// Texts and pictures. None of them stops touches.

/// One line, which shrinks where room is short.
Widget Label(std::string key, const TextStyle& style = BODY);
/// One line that code writes, or that needs no translation.
Widget Readout(std::string text = {}, const TextStyle& style = BODY);
/// Wraps at `maxWidth`, or earlier where room is short.
Widget Paragraph(std::string key = {}, const TextStyle& style = BODY, float maxWidth = 760);
/// Keeps its proportions, and takes no room without a sprite; `Size` keeps the room.
Widget Icon(std::string sprite = {}, float size = 64);
/// Which way a `FlowArrow` points.
enum class Way { Rightward, Leftward };
/// An arrow that shows which way things go between two parts of a window: a thin printed arrow in the faded
/// ink of hints, unlike the edged glyph of a round button, so that it is read and not taken for one.
Widget FlowArrow(Way way, float size = 56);
/// A sprite stretched over the rectangle, or without one a plain colour.
Widget Art(std::string sprite = {}, Color color = Color::White());

/// A gauge; `Bind` finds the image whose fill amount shows the value. Parts: "Fill", "Value" (a text).
Widget Bar(Color color, Vec2 size = {280, 36}, float amount = 1);
/// A red count or mark on its parent's top right corner. Part: "Count".
Widget Badge(std::string text = "!");
/// An item's place. Parts: "Icon", "Count". Other sprites for it: "ui_slot_selected", "ui_slot_accepting",
/// "ui_slot_locked".
Widget Slot(std::string icon = {}, std::string count = {}, float size = SLOT_SIZE);

// Buttons, each a `MyButton`. Parts: "Face" (the image), "Icon", "Label".

/// The sprite of an oblong button's face.
std::string ButtonSprite(Tone tone);
/// The sprite of a round button's face, as a window's red close wears.
std::string RoundButtonSprite(Tone tone);
Widget TextButton(Tone tone, std::string key, std::string icon = {});
Widget PrimaryButton(std::string key, std::string icon = {});
Widget SecondaryButton(std::string key, std::string icon = {});
/// A text button whose label is followed by what pressing it takes or gives: an icon and a number. Parts:
/// "AmountIcon", "Amount".
Widget AmountButton(Tone tone, std::string leadingIcon, std::string key, std::string amountIcon = {});
/// Round and coloured, for "ui_plus", "ui_cross", "ui_arrow_left" and the like. It has no label. Round
/// buttons are never less than `LEAST_TOUCH_SIZE` across.
Widget RoundButton(Tone tone, std::string icon, float size = TOUCH_SIZE);
/// Round and wooden, with its label under it.
Widget HudButton(std::string icon, std::string key = {}, float size = 128);
/// Makes any widget a button that dips when pressed; the widget becomes the part "Face".
Widget Pressable(Widget face);
/// Makes the widget's own node a button, without the dip: for slots that are also dragged.
Widget Tappable(Widget widget);

// Other controls

/// A row of `Tab`s of which one is on.
Widget TabRow(Widgets tabs);
/// A `Toggle`, in a group with the others under the nearest `ToggleGroup`. Parts: "Icon", "Label",
/// "Selected".
Widget Tab(std::string key, std::string icon = {}, bool isOn = false);
/// A `Toggle` that is on or off by itself.
Widget Switch(bool isOn = false);
/// A `Slider`.
Widget SliderBar(float min, float max, float value);
/// A `Dropdown`; the options are shown as they stand.
Widget DropdownBox(std::vector<std::string> options = {});
/// A `Dropdown` whose options are named in the player's language, and named again whenever it changes.
Widget DropdownBox(std::vector<std::string> (*nameOptions)());
/// A `NumberField`.
Widget NumberBox(std::string text = {});
/// The looks of a `Joystick`, whose `background` it is. Part: "Handle".
Widget JoystickPad(float size = 400);

} // namespace tide::kit
