#pragma once

#include <string>
#include <string_view>

namespace tide {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Removes the first character from a text that is not empty. A byte that starts no valid sequence is taken
/// alone, as the replacement character.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

} // namespace tide
