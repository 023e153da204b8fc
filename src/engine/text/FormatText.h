#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace tide {

namespace detail {
std::string FormatText(std::string_view pattern, fmt::format_args arguments);
}

/// Fills the places "{0}", "{1}", ... of a pattern that comes from data, such as a translated text.
///
/// A place may shape its number: "{0:00}" and "{0:D2}" pad with zeros, "{0:0.0}" and "{0:F1}" fix the
/// decimals, "{0:0.##}" gives at most two. "{{" and "}}" are braces. A place that is malformed or has no
/// argument stays as it is written.
template <class... Args> std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return detail::FormatText(pattern, fmt::make_format_args(arguments...));
}

} // namespace tide
