/*
 * Turns a value of any supported kind into text, and keeps named values in a vector searched from
 * the front, which preserves their order.
 */
#include "platform/analytics/AnalyticsValues.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

std::string ToText(const AnalyticsValue& value, std::string_view separator) {
    const auto spell = [separator]<class T>(const T& content) -> std::string {
        // Tested first because fmt would spell a boolean in lower case.
        if constexpr (std::is_same_v<T, bool>) {
            return content ? "True" : "False";
        } else if constexpr (std::is_same_v<T, TextList>) {
            return fmt::to_string(fmt::join(content, separator));
        } else {
            return fmt::to_string(content);
        }
    };
    return std::visit(spell, value);
}

void AnalyticsValues::Set(std::string name, AnalyticsValue value) {
    // Setting "a", "b" and then "a" again changes the first entry in place and leaves the order a,
    // b.
    if (const auto entry = std::ranges::find(_entries, name, &Entry::name); entry != _entries.end()) {
        entry->value = std::move(value);
    } else {
        _entries.push_back({std::move(name), std::move(value)});
    }
}

const AnalyticsValue* AnalyticsValues::Find(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    // Points into the vector, so a later Set that adds an entry may invalidate it.
    return entry == _entries.end() ? nullptr : &entry->value;
}

} // namespace tide
