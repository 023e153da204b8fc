/*
 * Brings a key's name into the spelling of the enumerators and lets `ParseEnum` look it up:
 * "key:w" becomes "W", "7" becomes "Digit7" and "upArrow" becomes "UpArrow".
 */
#include "engine/input/Key.h"

#include "engine/base/EnumNames.h"

#include <cctype>
#include <string>

namespace tide {

std::optional<Key> ParseKey(std::string_view name) {
    constexpr std::string_view PATH_PREFIX = "key:";
    if (name.starts_with(PATH_PREFIX)) {
        name.remove_prefix(PATH_PREFIX.size());
    }
    if (name.empty()) {
        return std::nullopt;
    }
    // The character functions are undefined for negative values, which a plain `char` can have.
    const auto first = static_cast<unsigned char>(name.front());
    if (std::isdigit(first)) {
        return ParseEnum<Key>("Digit" + std::string(name));
    }
    return ParseEnum<Key>(static_cast<char>(std::toupper(first)) + std::string(name.substr(1)));
}

} // namespace tide
