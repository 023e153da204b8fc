#pragma once

#include "content/models/Palette.h"
#include "engine/text/TextAlign.h"

namespace tide::kit {

// Lengths are reference pixels.
inline constexpr float TOUCH_SIZE = 96;
/// The least that a control is across, so that a finger finds it: 48 pixels on a screen 720 high.
inline constexpr float LEAST_TOUCH_SIZE = 72;
inline constexpr float MENU_BUTTON_SIZE = 112;
inline constexpr float SLOT_SIZE = 128;
inline constexpr float GAP = 16;
inline constexpr float SCREEN_MARGIN = 24;
/// While a window or popup is open, the warning line stands so high over the foot of the screen, in the room
/// that every window and popup leaves there: the line is a little under 80 high, and a gap keeps it off the
/// frame.
inline constexpr float WARNING_LIFT = 16;
inline constexpr float WARNING_ROOM = WARNING_LIFT + 80 + 16;

inline constexpr Color FADED_INK = Color::Hex(0x7A5C3E);
inline constexpr Color WARNING_RED = Color::Hex(0xC93A26);
/// Multiplied into the face of a control that cannot be used now, so that it looks it. It stays opaque: a
/// control seen through reads as a ghost over the world.
inline constexpr Color LOCKED_TINT{0.8f, 0.86f, 0.9f, 1};

/// The colour of a button: coral for the one main action, teal for the rest, green for rewards, gold for
/// prices.
enum class Tone { Primary, Secondary, Positive, Gold, Wood };

/// How a text is set.
struct TextStyle {
    float size = 36;
    Color color = palette::INK;
    bool isOutlined = false;
    TextAlign align = TextAlign::Center;

    [[nodiscard]] constexpr TextStyle Sized(float newSize) const {
        return {newSize, color, isOutlined, align};
    }
    [[nodiscard]] constexpr TextStyle Colored(Color newColor) const {
        return {size, newColor, isOutlined, align};
    }
    [[nodiscard]] constexpr TextStyle Left() const { return {size, color, isOutlined, TextAlign::Left}; }
    [[nodiscard]] constexpr TextStyle Right() const { return {size, color, isOutlined, TextAlign::Right}; }
};

// On sand.
inline constexpr TextStyle BODY{};
inline constexpr TextStyle HEADING{.size = 44, .color = palette::TEAL};
inline constexpr TextStyle NOTE{.size = 28, .color = FADED_INK};
// On anything else: the world, a button, an icon.
inline constexpr TextStyle LIGHT{.color = Color::White(), .isOutlined = true};
inline constexpr TextStyle LIGHT_SMALL = LIGHT.Sized(28);
inline constexpr TextStyle TITLE = LIGHT.Sized(50);

} // namespace tide::kit
