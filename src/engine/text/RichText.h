#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Color.h"

#include <optional>

namespace tide {

class Sprite;

/// The sprites that `<sprite=0>`, `<sprite=1>`, ... stand for. The game authors one under `NAME`.
class InlineSprites final : public Asset {
public:
    static constexpr std::string_view NAME = "InlineSprites";

    std::vector<std::string> names;
};

/// One character, or one inline sprite, with what the tags around it say.
struct RichCharacter {
    static constexpr char32_t SPRITE = 0xFFFC;

    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    const Sprite* sprite = nullptr;
    std::optional<std::size_t> link; ///< An index into `RichText::links`.
    bool isUnderlined = false;
};

/// A text with its tags resolved.
///
///     <size=40> <size=80%> <color=#RRGGBB> <color=#RRGGBBAA> <link="id"> <u>    each closed by </name>
///     <sprite=0> <sprite="Name"> <br>
///
/// A tag that is never closed lasts to the end, and a closing tag with nothing to close is dropped. Whatever
/// else stands in angle brackets is shown as it is written.
struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<std::string> links;

    /// `size` is the font size outside any size tag.
    static RichText Parse(std::string_view source, float size);
};

} // namespace tide
