#pragma once

#include "engine/base/Geometry.h"
#include "engine/text/RichText.h"
#include "engine/text/TextAlign.h"

#include <limits>

namespace tide {

class Font;

inline constexpr float UNBOUNDED_WIDTH = std::numeric_limits<float>::infinity();

/// How a text is set in its box.
struct TextSetting {
    TextAlign align = TextAlign::TopLeft;
    bool wraps = true;
    float minScale = 1; ///< Below 1, a text that does not fit shrinks by up to this factor.
    float lineSpacing = 1;
};

/// Where one character stands, from the bottom left corner of the box.
struct PlacedCharacter {
    Vec2 pen; ///< On the baseline.
    float advance = 0;
    float size = 0; ///< The font size after shrinking.
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    std::vector<PlacedCharacter> characters; ///< One for each of the rich text's.
    Vec2 size;
    float scale = 1;
    int lineCount = 0;
    bool fits = true; ///< False when the text leaves its box, or a word had to be cut in two.

    static TextLayout Arrange(const RichText& text, const Font& font, const TextSetting& setting, Vec2 box);
    /// The room that the text takes at its full size when it may be `maxWidth` wide.
    static Vec2 Measure(const RichText& text, const Font& font, const TextSetting& setting, float maxWidth);
};

/// The space from the lowest to the highest point that a character of the font may reach.
Rect GetCharacterBox(const PlacedCharacter& character, const Font& font);
/// Where an inline sprite is drawn.
Rect GetInlineSpriteBox(const PlacedCharacter& character);

} // namespace tide
