/*
 * Turns a tagged text into a flat list of characters that each carry their size, colour, link and
 * underline. The parser goes through the source once: TakeTag consumes a tag it knows and changes
 * the current style, and whatever it refuses is appended as ordinary characters. Sizes, colours
 * and links are stacks, so closing a tag brings back the value around it.
 */
#include "engine/text/RichText.h"

#include "engine/assets/Sprite.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace tide {

namespace {

constexpr float LARGEST_SIZE = 1000;

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    // The number must take up the whole text, so "12px" gives nothing instead of 12.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isPercentage = text.ends_with('%');
    // A text that is no number counts as 0, which the range check below turns down. A percentage
    // refers to the base size and not to an enclosing tag: 80% of 50 is 40, even inside a larger
    // size.
    const float number = ParseNumber<float>(text.substr(0, text.size() - isPercentage)).value_or(0);
    const float size = isPercentage ? baseSize * number / 100 : number;
    return size > 0 && size <= LARGEST_SIZE ? std::optional(size) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    const auto digits = text.starts_with('#') ? ParseNumber<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    // The length is checked as well as the digits, since "#FFF" parses as a number but has neither
    // valid length.
    if (digits && text.size() == std::string_view("#RRGGBB").size()) {
        return Color::Hex(*digits);
    }
    if (digits && text.size() == std::string_view("#RRGGBBAA").size()) {
        // The lowest byte is the opacity: "#FF000080" splits into FF0000 and 128 / 255, about
        // half.
        return Color::Hex(*digits >> 8, static_cast<float>(*digits & 0xFF) / 255);
    }
    return std::nullopt;
}

const Sprite* FindInlineSprite(std::string_view nameOrIndex) {
    const auto index = ParseNumber<std::size_t>(nameOrIndex);
    const auto* set = Assets::Find<InlineSprites>(InlineSprites::NAME);
    // A number that is no index into the set, or that comes without a set, is looked up as a
    // sprite name.
    return Sprite::Get(index && set && *index < set->names.size() ? set->names[*index] : nameOrIndex);
}

// False for a missing value makes the parser show the tag as text, so a bad size or colour remains
// visible.
template <class T> bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) {
        stack.push_back(*value);
    }
    return value.has_value();
}

// True even when nothing was open, so that a stray closing tag is consumed and not shown.
template <class T> bool Close(std::vector<T>& stack) {
    if (!stack.empty()) {
        stack.pop_back();
    }
    return true;
}

template <class T> std::optional<T> Innermost(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    // The result is moved out, so a parser serves for one text only.
    RichText Parse(std::string_view source) && {
        _text.characters.reserve(source.size());
        while (!source.empty()) {
            if (!TakeTag(source)) {
                Append(TakeCharacter(source));
            }
        }
        return std::move(_text);
    }

private:
    bool TakeTag(std::string_view& source) {
        // Stops at either bracket. In "<3 <u>" the second "<" comes before any ">", so the first
        // is plain text and the underline still works.
        const std::size_t end = source.starts_with('<') ? source.find_first_of("<>", 1) : source.npos;
        if (end == source.npos || source[end] != '>') {
            return false;
        }
        const std::string_view tag = source.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        const bool isKnown = equals == tag.npos
                                 ? ApplyBareTag(tag)
                                 : ApplyTag(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        // The source advances only past a known tag. Otherwise the caller takes the "<" as a
        // character and goes on behind it.
        if (isKnown) {
            source.remove_prefix(end + 1);
        }
        return isKnown;
    }

    bool ApplyTag(std::string_view name, std::string_view value) {
        if (name == "size") {
            return Open(_sizes, ParseSize(value, _baseSize));
        }
        if (name == "color") {
            return Open(_colors, ParseColor(value));
        }
        if (name == "link") {
            // Each opening tag gets its own entry, so two links with the same id can still be told
            // apart by index.
            _text.links.emplace_back(value);
            return Open(_links, std::optional(_text.links.size() - 1));
        }
        if (name == "sprite") {
            // A sprite that is not found adds no character, but its tag is consumed all the same.
            AppendSprite(FindInlineSprite(value));
            return true;
        }
        return false;
    }

    bool ApplyBareTag(std::string_view tag) {
        if (tag == "br") {
            Append(U'\n');
            return true;
        }
        if (tag == "u" || tag == "/u") {
            // A flag and not a stack: the first "</u>" ends the underline, however often it was
            // opened.
            _isUnderlined = tag == "u";
            return true;
        }
        // Each kind closes its own stack, so tags of different kinds may overlap without being
        // nested.
        return (tag == "/size" && Close(_sizes)) || (tag == "/color" && Close(_colors)) ||
               (tag == "/link" && Close(_links));
    }

    void AppendSprite(const Sprite* sprite) {
        if (sprite) {
            Append(RichCharacter::SPRITE, sprite);
        }
    }

    void Append(char32_t code, const Sprite* sprite = nullptr) {
        // Other control characters are dropped, so "\r\n" becomes a single line break. A tab
        // becomes one space.
        if (code < U' ' && code != U'\n' && code != U'\t') {
            return;
        }
        _text.characters.push_back({.code = code == U'\t' ? U' ' : code,
                                    .size = Innermost(_sizes).value_or(_baseSize),
                                    .color = Innermost(_colors),
                                    .sprite = sprite,
                                    .link = Innermost(_links),
                                    .isUnderlined = _isUnderlined});
    }

    float _baseSize;
    RichText _text;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    std::vector<std::size_t> _links;
    bool _isUnderlined = false;
};

} // namespace

RichText RichText::Parse(std::string_view source, float size) {
    return Parser(size).Parse(source);
}

} // namespace tide
