/*
 * Shows rich text in a rectangle, doing the costly work only when it is asked for. `Parse` turns
 * the string into characters, `Arrange` places them for the current box, and both keep their
 * results in one `Typeset` that measuring, hit tests and painting share. Changing the text or a
 * layout setting drops it all and marks the layout dirty. Placed and parsed characters are matched
 * by index throughout.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/drawing/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <optional>

namespace tide {

namespace {

// In font sizes.
constexpr float UNDERLINE_DROP = 0.16f;
constexpr float UNDERLINE_THICKNESS = 0.07f;

bool HasGlyph(const RichCharacter& character) {
    return !character.sprite && character.code != U' ' && character.code != U'\n';
}

// The rectangle grows up from its low corner: at size 50 the line runs from 8 to 4.5 below the
// pen.
Rect GetUnderline(const PlacedCharacter& character) {
    return {character.pen - Vec2(0, character.size * UNDERLINE_DROP),
            {character.advance, character.size * UNDERLINE_THICKNESS}};
}

} // namespace

/// All that is worked out from the text and its settings.
struct Text::Typeset {
    RichText rich;
    TextLayout layout;
    // The box that `layout` was made for; unset until the first arrangement.
    std::optional<Vec2> arrangedBox;
    std::optional<Vec2> unwrappedSize;
};

Text::Text() {
    raycastTarget = false;
}

// Defined here because deleting a `Typeset` needs the complete type.
Text::~Text() = default;

template <class T> void Text::Change(T& setting, T value) {
    // The exchange stores the new value and yields the old one, so setting the same value again
    // costs no new layout.
    if (std::exchange(setting, value) != value) {
        Invalidate();
    }
}

void Text::Invalidate() {
    _typeset.reset();
    MarkLayoutDirty();
}

void Text::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        // The colours go by character index, which means nothing in another text.
        _characterColors.clear();
        Invalidate();
    }
}

Font* Text::GetFont() const {
    return _font ? _font : Font::GetDefault();
}

void Text::SetFont(Font* font) {
    Change(_font, font);
}

void Text::SetFontSize(float size) {
    Change(_fontSize, size);
}

void Text::SetMinFontSize(float size) {
    Change(_minFontSize, size);
}

void Text::SetAlign(TextAlign align) {
    Change(_align, align);
}

void Text::SetWrapping(bool wraps) {
    Change(_wraps, wraps);
}

void Text::SetLineSpacing(float spacing) {
    Change(_lineSpacing, spacing);
}

float Text::GetPreferredWidth() const {
    return Measure(UNBOUNDED_WIDTH).x;
}

float Text::GetPreferredHeight() const {
    // Depends on the width the rectangle has now, so the width must be settled first.
    return Measure(GetRectTransform().GetSize().x).y;
}

Vec2 Text::Measure(float maxWidth) const {
    if (!GetFont()) {
        return {};
    }
    Typeset& typeset = Parse();
    const auto measure = [&](float width) {
        return TextLayout::Measure(typeset.rich, *GetFont(), GetSetting(), width);
    };
    if (!typeset.unwrappedSize) {
        typeset.unwrappedSize = measure(UNBOUNDED_WIDTH);
    }
    // Text that fits unwrapped needs no second measuring: 180 wide, it gives the stored size for a
    // limit of 200, but is measured anew for 120.
    return maxWidth >= typeset.unwrappedSize->x ? *typeset.unwrappedSize : measure(maxWidth);
}

bool Text::IsOverflowing() const {
    return !Arrange().layout.fits;
}

Rect Text::GetInkRect() const {
    // Shares of a character's font size above and below its baseline.
    constexpr float ASCENT = 0.75f;
    // Estimated from the font size, not from glyph outlines: size 40 reaches 30 above the baseline
    // and 10 below. Spaces count too.
    constexpr float DESCENT = 0.25f;
    const Typeset& typeset = Arrange();
    const Vec2 origin = GetRectTransform().GetRect().position;
    std::optional<Rect> ink;
    for (const PlacedCharacter& placed : typeset.layout.characters) {
        const Vec2 low = origin + placed.pen - Vec2(0, DESCENT * placed.size);
        const Vec2 high = origin + placed.pen + Vec2(placed.advance, ASCENT * placed.size);
        ink = ink ? Rect::FromCorners(glm::min(ink->GetMin(), low), glm::max(ink->GetMax(), high))
                  : Rect::FromCorners(low, high);
    }
    return ink.value_or(Rect{});
}

std::string Text::GetPlainText() const {
    std::string plain;
    for (const RichCharacter& character : Parse().rich.characters) {
        // Sprites are left out here but counted by `GetCharacterCount`, so positions in this
        // string are not character indices.
        if (!character.sprite) {
            AppendCharacter(plain, character.code);
        }
    }
    return plain;
}

int Text::GetCharacterCount() const {
    return static_cast<int>(Parse().rich.characters.size());
}

void Text::SetCharacterColor(int index, Color color) {
    // Characters without a colour of their own get an empty entry, which falls back to the text's
    // colour.
    _characterColors.resize(GetCharacterCount());
    _characterColors.at(index) = color;
}

Color Text::GetCharacterColor(int index) const {
    const Color base =
        _characterColors.empty() ? GetColor() : _characterColors.at(index).value_or(GetColor());
    const std::optional<Color>& tagged = Parse().rich.characters.at(index).color;
    // A tag's colour wins, but still fades with the text: a tag's alpha of 0.8 over a base of 0.5
    // gives 0.4.
    return tagged ? tagged->WithAlpha(tagged->a * base.a) : base;
}

std::string Text::FindLinkAt(Vec2 screenPoint) const {
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocal(screenPoint);
    const Typeset& typeset = Arrange();
    for (std::size_t index = 0; point && index < typeset.layout.characters.size(); ++index) {
        const auto& link = typeset.rich.characters[index].link;
        const Rect box = GetCharacterBox(typeset.layout.characters[index], *GetFont());
        // Character boxes are measured from the rectangle's low corner, while the point is
        // measured from the pivot.
        if (link && box.Contains(*point - GetRectTransform().GetRect().position)) {
            return typeset.rich.links[*link];
        }
    }
    return {};
}

Text::Typeset& Text::Parse() const {
    if (!_typeset) {
        // Only the rich text is filled in, so this works without a font; the layout stays empty
        // until `Arrange`.
        _typeset = std::make_unique<Typeset>(Typeset{RichText::Parse(_text, _fontSize)});
    }
    return *_typeset;
}

const Text::Typeset& Text::Arrange() const {
    Typeset& typeset = Parse();
    const Vec2 box = GetRectTransform().GetSize();
    // A resize is noticed here by comparing boxes, with no need to parse again. Without a font the
    // box is not recorded, so a later call tries again.
    if (typeset.arrangedBox != box && GetFont()) {
        typeset.layout = TextLayout::Arrange(typeset.rich, *GetFont(), GetSetting(), box);
        typeset.arrangedBox = box;
    }
    return typeset;
}

float Text::GetShownFontSize() const {
    return _fontSize * Arrange().layout.scale;
}

TextSetting Text::GetSetting() const {
    // The minimum is passed on as a share of the font size: 12 for a size of 24 gives 0.5, and no
    // minimum gives 1.
    return {_align, _wraps, _minFontSize > 0 ? _minFontSize / _fontSize : 1, _lineSpacing};
}

void Text::Paint(Painter& painter) const {
    // Shadow, outline and faces are each painted for the whole text in turn, so no character's
    // backing covers its neighbour's face.
    if (effects.shadowOffset != Vec2()) {
        PaintBacking(painter, effects.shadowOffset, effects.shadowColor);
    }
    if (effects.outlineWidth > 0) {
        PaintBacking(painter, {}, effects.outlineColor);
    }
    PaintFaces(painter);
}

void Text::PaintBacking(Painter& painter, Vec2 offset, Color color) const {
    const Typeset& typeset = Arrange();
    const Vec2 origin = GetRectTransform().GetRect().position;
    for (int index = 0; index < std::ssize(typeset.layout.characters); ++index) {
        const PlacedCharacter& placed = typeset.layout.characters[index];
        const RichCharacter& character = typeset.rich.characters[index];
        // The backing fades with its character: 0.5 for the effect, 0.8 for the character and 0.5
        // for the tint give 0.2.
        const float alpha = color.a * GetCharacterColor(index).a * GetStateTint().a;
        if (HasGlyph(character)) {
            // Offset and outline width are shares of the font size, so an offset of 0.05 at size
            // 40 is 2 units. The shadow is widened by the outline as well.
            painter.DrawGlyph(*GetFont(), character.code, origin + placed.pen + offset * placed.size,
                              placed.size, effects.outlineWidth * placed.size, color.WithAlpha(alpha));
        }
    }
}

void Text::PaintFaces(Painter& painter) const {
    const Typeset& typeset = Arrange();
    const Vec2 origin = GetRectTransform().GetRect().position;
    for (int index = 0; index < std::ssize(typeset.layout.characters); ++index) {
        const PlacedCharacter& placed = typeset.layout.characters[index];
        const RichCharacter& character = typeset.rich.characters[index];
        const Color color = GetCharacterColor(index) * GetStateTint();
        // A sprite keeps its own colours: it takes the state's tint, and from the character's
        // colour only the alpha.
        if (character.sprite) {
            painter.DrawSprite(*character.sprite, GetInlineSpriteBox(placed).Moved(origin),
                               GetStateTint().WithAlpha(color.a));
        } else if (HasGlyph(character)) {
            painter.DrawGlyph(*GetFont(), character.code, origin + placed.pen, placed.size, 0, color);
        }
        // Tested apart from the glyph, so the line runs on under spaces and sprites.
        if (character.isUnderlined) {
            painter.FillRect(GetUnderline(placed).Moved(origin), color);
        }
    }
}

} // namespace tide
