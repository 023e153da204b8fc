#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextAlign.h"

#include <memory>
#include <string>
#include <vector>

namespace tide {

class Font;
struct TextSetting;

/// An edge and a shadow that keep a text readable over the world. Lengths are fractions of the font size.
struct TextEffects {
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset; ///< Zero for no shadow.
    Color shadowColor = Color::Black().WithAlpha(0.4f);
};

/// Shows a UTF-8 text with the tags that `RichText` describes. It is laid out again only after a change.
class Text : public Graphic {
public:
    TextEffects effects;

    /// A text lets pointers through unless `raycastTarget` is set.
    Text();
    ~Text() override;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// The default font unless set.
    [[nodiscard]] Font* GetFont() const;
    void SetFont(Font* font);
    [[nodiscard]] float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// What its characters are drawn at: the font size, or less where the text shrinks to fit its box.
    [[nodiscard]] float GetShownFontSize() const;
    /// Lets a text that does not fit its rectangle shrink down to this font size; 0 keeps it from shrinking.
    void SetMinFontSize(float size);
    /// Centred unless set.
    void SetAlign(TextAlign align);
    /// On unless set.
    void SetWrapping(bool wraps);
    /// A factor on the font's line height.
    void SetLineSpacing(float spacing);

    /// Of the longest line, when nothing is wrapped.
    [[nodiscard]] float GetPreferredWidth() const override;
    [[nodiscard]] float GetPreferredHeight() const override;
    /// The room that the text takes at its full size when it may be `maxWidth` wide.
    [[nodiscard]] Vec2 Measure(float maxWidth) const;
    /// True when, even shrunk, the text leaves its rectangle or has a word cut in two.
    [[nodiscard]] bool IsOverflowing() const;
    /// The box round its characters as they are drawn, in its node's space; empty without any.
    [[nodiscard]] Rect GetInkRect() const;

    /// The text without its tags.
    [[nodiscard]] std::string GetPlainText() const;
    /// Spaces, line breaks and inline sprites count; tags do not.
    [[nodiscard]] int GetCharacterCount() const;
    /// Takes the place of the text's own colour for one character, until the text is changed. A colour tag
    /// around the character still gives the hue.
    void SetCharacterColor(int index, Color color);
    void ClearCharacterColors() { _characterColors.clear(); }
    [[nodiscard]] Color GetCharacterColor(int index) const;

    /// The id of the link under a point of the screen; empty when there is none.
    [[nodiscard]] std::string FindLinkAt(Vec2 screenPoint) const;

    void Paint(Painter& painter) const override;

private:
    struct Typeset;

    template <class T> void Change(T& setting, T value);
    void Invalidate();
    /// The parsed text; `Arrange` also brings its layout up to date.
    Typeset& Parse() const;
    const Typeset& Arrange() const;
    [[nodiscard]] TextSetting GetSetting() const;

    /// The characters once more behind themselves, in one colour: an outline or a shadow.
    void PaintBacking(Painter& painter, Vec2 offset, Color color) const;
    void PaintFaces(Painter& painter) const;

    std::string _text;
    Font* _font = nullptr;
    float _fontSize = 36;
    float _minFontSize = 0;
    float _lineSpacing = 1;
    TextAlign _align = TextAlign::Center;
    bool _wraps = true;
    std::vector<std::optional<Color>> _characterColors;
    mutable std::unique_ptr<Typeset> _typeset;
};

} // namespace tide
