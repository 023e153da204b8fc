#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of an `enum class` come from its declaration, so they are listed once. Enumerators are found if
// their values lie in -1..63 or are powers of two up to 65536.

namespace tide {

namespace detail {

struct Enumerator {
    int value;
    std::string_view name;
};

inline constexpr int ENUM_CANDIDATES = 76;

constexpr int CandidateValue(int index) {
    return index <= 64 ? index - 1 : 1 << (index - 59);
}

/// The compiler spells the template argument in the signature: "... = Colour::Red]", or "... = (Colour)7]".
template <auto VALUE> const char* SignatureNaming() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ReadEnumerators(std::initializer_list<const char*> signatures);

template <class Enum> const std::vector<Enumerator>& EnumeratorsOf() {
    static const auto enumerators = []<int... INDEX>(std::integer_sequence<int, INDEX...>) {
        return ReadEnumerators({SignatureNaming<static_cast<Enum>(CandidateValue(INDEX))>()...});
    }
    (std::make_integer_sequence<int, ENUM_CANDIDATES>{});
    return enumerators;
}

} // namespace detail

/// The enumerator's name, or the number when it has none.
template <class Enum> std::string EnumName(Enum value) {
    for (const auto& enumerator : detail::EnumeratorsOf<Enum>()) {
        if (enumerator.value == static_cast<int>(value)) {
            return std::string(enumerator.name);
        }
    }
    return std::to_string(static_cast<int>(value));
}

template <class Enum> std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& enumerator : detail::EnumeratorsOf<Enum>()) {
        if (enumerator.name == name) {
            return static_cast<Enum>(enumerator.value);
        }
    }
    return std::nullopt;
}

/// Every enumerator, by rising value.
template <class Enum> std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& enumerator : detail::EnumeratorsOf<Enum>()) {
        values.push_back(static_cast<Enum>(enumerator.value));
    }
    return values;
}

} // namespace tide
