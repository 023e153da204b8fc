#pragma once

namespace tide {

/// Set to true for an enumeration whose values are bits.
template <class Enum> inline constexpr bool IS_FLAG_SET = false;

template <class Enum>
concept FlagSet = IS_FLAG_SET<Enum>;

template <FlagSet Enum> constexpr Enum operator|(Enum a, Enum b) {
    return static_cast<Enum>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the two share a bit.
template <FlagSet Enum> constexpr bool HasAnyFlag(Enum value, Enum flags) {
    return (static_cast<int>(value) & static_cast<int>(flags)) != 0;
}

} // namespace tide
