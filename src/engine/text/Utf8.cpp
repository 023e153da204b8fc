/*
 * Converts between UTF-8 bytes and code points, one character at a time. `TakeCharacter` reads a
 * sequence's length from its first byte, has `Decode` check the rest, and shortens the caller's
 * view by what it used. A bad sequence costs one byte, so a loop over broken text still ends.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace tide {

namespace {

constexpr std::size_t LONGEST_SEQUENCE = 4;
/// By the length of the sequence; anything lower has a shorter spelling.
constexpr std::array<char32_t, LONGEST_SEQUENCE + 1> LOWEST_CHARACTER{0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> Decode(std::string_view sequence) {
    // The shift strips the length bits: 0x1F is left for two bytes, 0x0F for three, 0x07 for four.
    char32_t character = static_cast<unsigned char>(sequence.front()) & (0x7Fu >> sequence.size());
    for (const unsigned char byte : sequence.substr(1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < LOWEST_CHARACTER[sequence.size()] || character > 0x10FFFF || isSurrogate) {
        return std::nullopt;
    }
    return character;
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    // 0 is ASCII, 1 a stray follower byte, 2 to 4 the start of a sequence.
    const auto length = static_cast<std::size_t>(std::countl_one(first));
    if (length >= 2 && length <= LONGEST_SEQUENCE && length <= text.size()) {
        if (const auto character = Decode(text.substr(0, length))) {
            text.remove_prefix(length);
            return *character;
        }
    }
    text.remove_prefix(1);
    return length == 0 ? first : REPLACEMENT_CHARACTER;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int followers = (character >= LOWEST_CHARACTER[2]) + (character >= LOWEST_CHARACTER[3]) +
                          (character >= LOWEST_CHARACTER[4]);
    // U+20AC has two followers, so the low byte is 0xE0 and the output E2 82 AC.
    const unsigned lengthBits = followers == 0 ? 0 : 0xFF80u >> followers;
    text += static_cast<char>(lengthBits | character >> 6 * followers);
    for (int left = followers - 1; left >= 0; --left) {
        text += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
    }
}

} // namespace tide
