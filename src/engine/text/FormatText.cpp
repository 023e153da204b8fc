/*
 * Fills numbered places in a pattern that is known only at run time. FormatText scans the pattern
 * from the left and hands what stands between braces to FillPlace, which finds the argument and,
 * for a number with a shape, goes through ParseShape and ShapeNumber. An empty result anywhere on
 * that path means that the place cannot be filled, and its opening brace is then copied as plain
 * text.
 */
#include "engine/text/FormatText.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace tide {

namespace {

struct NumberShape {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// The whole text must be digits, and the narrow type limits the value to 255. An empty text, a
// sign or "256" gives nothing.
std::optional<int> ParseSmallNumber(std::string_view text) {
    unsigned char number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional<int>(number)
                                                                    : std::nullopt;
}

int CountZeros(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '0'));
}

std::optional<NumberShape> ParseShape(std::string_view text) {
    if (text.starts_with('D') || text.starts_with('F')) {
        const auto digits = ParseSmallNumber(text.substr(1));
        if (!digits) {
            return std::nullopt;
        }
        // "D2" asks for two whole digits and no decimals, "F1" for one whole digit and exactly one
        // decimal.
        return text.front() == 'D' ? NumberShape{*digits, 0, 0} : NumberShape{1, *digits, *digits};
    }
    if (text.empty() || text.find_first_not_of("0#.") != text.npos) {
        return std::nullopt;
    }
    const std::size_t point = text.find('.');
    const std::string_view decimals = point == text.npos ? "" : text.substr(point + 1);
    // Each zero is a digit that must appear and "#" one that may: "00.0#" gives two whole digits
    // and one to two decimals.
    return NumberShape{CountZeros(text.substr(0, point)), CountZeros(decimals),
                       static_cast<int>(decimals.size())};
}

std::string ShapeNumber(double number, const NumberShape& shape) {
    // The width covers the sign, the point and the decimals as well, so -5 shaped by "00" has a
    // width of 3 and becomes "-05".
    const int width = (number < 0) + shape.wholeDigits + (shape.maxDecimals > 0) + shape.maxDecimals;
    std::string text = fmt::format("{:0{}.{}f}", number, std::max(width, 1), shape.maxDecimals);
    // Optional zeros are cut from the end, then a bare point: with "0.##", 2.5 goes from "2.50" to
    // "2.5", and 3 from "3.00" to "3".
    for (int decimals = shape.maxDecimals; decimals > shape.minDecimals && text.ends_with('0'); --decimals) {
        text.pop_back();
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::optional<double> AsNumber(const fmt::format_args::format_arg& argument) {
    const auto convert = []<class T>(T value) -> std::optional<double> {
        // Booleans and characters are arithmetic too, so a shape turns them into numbers.
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(value);
        }
        return std::nullopt;
    };
    return fmt::visit_format_arg(convert, argument);
}

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, fmt::format_args arguments) {
    const std::size_t colon = place.find(':');
    const auto index = ParseSmallNumber(place.substr(0, colon));
    if (!index || !arguments.get(*index)) {
        return std::nullopt;
    }
    const auto number = AsNumber(arguments.get(*index));
    // A shape is ignored when the argument is no number: "{0:00}" filled with "abc" gives "abc".
    if (colon == place.npos || !number) {
        return fmt::vformat(fmt::format("{{{}}}", *index), arguments);
    }
    const auto shape = ParseShape(place.substr(colon + 1));
    return shape ? std::optional(ShapeNumber(*number, *shape)) : std::nullopt;
}

} // namespace

std::string detail::FormatText(std::string_view pattern, fmt::format_args arguments) {
    std::string text;
    while (!pattern.empty()) {
        const bool isEscaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const std::size_t end = !isEscaped && pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
        const auto filling =
            end != pattern.npos ? FillPlace(pattern.substr(1, end - 1), arguments) : std::nullopt;
        // Without a filling only one character is copied, and an escaped pair is skipped as two.
        // Filled text is not scanned again, so braces inside an argument are harmless to the scan.
        text += filling ? std::string_view(*filling) : pattern.substr(0, 1);
        pattern.remove_prefix(filling ? end + 1 : 1 + isEscaped);
    }
    return text;
}

} // namespace tide
