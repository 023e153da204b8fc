/*
 * Breaks a rich text into lines, aligns them in a box and shrinks the text when it does not fit.
 * Arrange builds Paragraphs for one scale after another and places the first that fits, or the one
 * at the smallest scale. Lines are measured at full size in a box enlarged to match, and Place
 * multiplies the results by the scale at the end. Heights count upwards, so lines go down from the
 * top of the box.
 */
#include "engine/text/TextLayout.h"

#include "engine/assets/Sprite.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

// In font sizes.
constexpr float SPRITE_HEIGHT = 1.15f;
// How far a sprite reaches below the baseline: at size 100 it spans from -22 to 93.
constexpr float SPRITE_DROP = 0.22f;

/// A box that was sized by measuring must hold its text in spite of rounding.
constexpr float FIT_TOLERANCE = 0.05f;
/// Texts shrink in steps, so that they share few sizes of glyph.
constexpr float SHRINK_STEP = 0.05f;

// Covers the characters from `begin` up to but not including `end`.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0; ///< Without the spaces at its end.
    float fontSize = 0;
    bool cutsWord = false;
};

/// The lines of a text at its full size.
class Paragraphs {
public:
    Paragraphs(const RichText& text, const Font& font, const TextSetting& setting, float maxWidth)
        : _characters(text.characters), _font(font), _lineSpacing(setting.lineSpacing),
          _maxWidth(setting.wraps ? maxWidth + FIT_TOLERANCE : UNBOUNDED_WIDTH) {
        // Each line starts where the last one ended and takes at least one character, so the loop
        // ends. A line break at the very end of the text opens no further line.
        for (std::size_t next = 0; next < _characters.size(); next = _lines.back().end) {
            _lines.push_back(TakeLine(next));
        }
    }

    [[nodiscard]] Vec2 GetSize() const {
        Vec2 size;
        for (const Line& line : _lines) {
            size.x = std::max(size.x, line.width);
            // Spacing applies between lines, so the last one counts with its plain height: two
            // lines of 20 at a spacing of 1.5 make 50.
            size.y += GetHeight(line) * (&line == &_lines.back() ? 1 : _lineSpacing);
        }
        return size;
    }

    [[nodiscard]] bool Fit(Vec2 box) const {
        const Vec2 excess = GetSize() - box;
        return std::max(excess.x, excess.y) <= FIT_TOLERANCE && std::ranges::none_of(_lines, &Line::cutsWord);
    }

    [[nodiscard]] TextLayout Place(Vec2 box, TextAlign align, float scale) const {
        // Relies on the order of TextAlign, three to a row: Right is 5, which gives column 2 and
        // row 1.
        const int column = static_cast<int>(align) % 3;
        const int row = static_cast<int>(align) / 3;
        TextLayout layout{.size = GetSize() * scale, .scale = scale, .fits = Fit(box)};
        layout.characters.reserve(_characters.size());
        // The row moves the text down by none, half or all of the spare height: 40 in a box of 100
        // starts at 100, 70 or 40.
        float top = box.y - (box.y - GetSize().y) * static_cast<float>(row) / 2;
        for (const Line& line : _lines) {
            const float left = (box.x - line.width) * static_cast<float>(column) / 2;
            // The largest character of the line sets the baseline, and smaller ones share it.
            PlaceLine(line, {left, top - line.fontSize * _font.GetAscent()}, layout);
            top -= GetHeight(line) * _lineSpacing;
        }
        return layout;
    }

private:
    void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) const {
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const RichCharacter& character = _characters[index];
            const float advance = GetAdvance(character);
            // Spaces and line breaks are placed too, so the indexes match those of the rich text.
            layout.characters.push_back(
                {pen * layout.scale, advance * layout.scale, character.size * layout.scale});
            pen.x += advance;
        }
        ++layout.lineCount;
    }

    // Takes characters until one no longer fits, then falls back to the last allowed break. With a
    // width of 5 and characters 1 wide, "aaa bbb" overflows at the second "b" and returns "aaa "
    // with a width of 3.
    [[nodiscard]] Line TakeLine(std::size_t begin) const {
        Line line{.begin = begin, .end = begin};
        std::optional<Line> upToLastBreak;
        float pen = 0;
        while (line.end < _characters.size()) {
            const RichCharacter& character = _characters[line.end];
            pen += GetAdvance(character);
            const bool isBlank = character.code == U' ' || character.code == U'\n';
            // Blanks may hang over the edge, and the first visible character is accepted however
            // wide it is. Without that a narrow box would yield empty lines for ever.
            if (!isBlank && pen > _maxWidth && line.width > 0) {
                // The saved line was copied before this mark, so only a line without any earlier
                // break reports a cut word.
                line.cutsWord = true;
                return upToLastBreak.value_or(line);
            }
            Extend(line, character, isBlank ? line.width : pen);
            if (character.code == U'\n') {
                break;
            }
            // Spaces at the start of a line are no place to break, as the line would show nothing.
            if (line.width > 0 && AllowsBreakAfter(line.end - 1)) {
                upToLastBreak = line;
            }
        }
        return line;
    }

    /// A line break gives its size only to an empty line.
    static void Extend(Line& line, const RichCharacter& character, float width) {
        if (character.code != U'\n' || line.end == line.begin) {
            line.fontSize = std::max(line.fontSize, character.size);
        }
        line.width = width;
        ++line.end;
    }

    /// After a space, or a hyphen that is no minus sign.
    [[nodiscard]] bool AllowsBreakAfter(std::size_t index) const {
        const char32_t code = _characters[index].code;
        return code == U' ' || (code == U'-' && index > 0 && _characters[index - 1].code != U' ');
    }

    [[nodiscard]] float GetAdvance(const RichCharacter& character) const {
        if (character.sprite) {
            const Vec2 shape = character.sprite->GetSize();
            // The width follows from the fixed height and the sprite's proportions: at size 20 a
            // sprite of 64 by 32 is 23 high and 46 wide.
            return character.size * SPRITE_HEIGHT * shape.x / shape.y;
        }
        return character.code == U'\n' ? 0 : character.size * _font.GetAdvance(character.code);
    }

    [[nodiscard]] float GetHeight(const Line& line) const {
        return line.fontSize * (_font.GetAscent() + _font.GetDescent());
    }

    // Refers to the caller's text, which must outlive this object.
    const std::vector<RichCharacter>& _characters;
    const Font& _font;
    float _lineSpacing;
    float _maxWidth;
    std::vector<Line> _lines;
};

} // namespace

TextLayout TextLayout::Arrange(const RichText& text, const Font& font, const TextSetting& setting, Vec2 box) {
    // The lower bound keeps the division by the scale away from zero, and the upper one keeps
    // texts from growing.
    const float minScale = std::clamp(setting.minScale, SHRINK_STEP, 1.0f);
    for (float scale = 1;; scale = std::max(scale - SHRINK_STEP, minScale)) {
        // The box grows instead of the text shrinking: at a scale of 0.8 a width of 100 offers
        // room for 125.
        const Vec2 room = box / scale;
        const Paragraphs paragraphs(text, font, setting, room.x);
        // The scale lands exactly on the minimum, which ends the loop. The text is then placed
        // whether it fits or not, and `fits` tells which.
        if (scale <= minScale || paragraphs.Fit(room)) {
            return paragraphs.Place(room, setting.align, scale);
        }
    }
}

Vec2 TextLayout::Measure(const RichText& text, const Font& font, const TextSetting& setting, float maxWidth) {
    // Measures at full size, since the smallest scale in the setting plays no part here.
    return Paragraphs(text, font, setting, maxWidth).GetSize();
}

Rect GetCharacterBox(const PlacedCharacter& character, const Font& font) {
    // Reaches from the descent below the baseline to the ascent above it, whatever the shape of
    // the character.
    return Rect::FromCorners(character.pen - Vec2(0, character.size * font.GetDescent()),
                             character.pen + Vec2(character.advance, character.size * font.GetAscent()));
}

Rect GetInlineSpriteBox(const PlacedCharacter& character) {
    return {character.pen - Vec2(0, character.size * SPRITE_DROP),
            {character.advance, character.size * SPRITE_HEIGHT}};
}

} // namespace tide
