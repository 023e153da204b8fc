#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tide {

using TextList = std::vector<std::string>;
using AnalyticsValue = std::variant<std::string, int, std::int64_t, double, bool, TextList>;

/// Booleans read "True" and "False"; the texts of a list are joined by `separator`.
std::string ToText(const AnalyticsValue& value, std::string_view separator = ",");

/// Named values, in the order in which they were first set.
class AnalyticsValues {
public:
    struct Entry {
        std::string name;
        AnalyticsValue value;
    };

    AnalyticsValues() = default;
    AnalyticsValues(std::initializer_list<Entry> entries) : _entries(entries) {}

    void Set(std::string name, AnalyticsValue value);
    [[nodiscard]] const AnalyticsValue* Find(std::string_view name) const;

    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }
    [[nodiscard]] bool IsEmpty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

} // namespace tide
