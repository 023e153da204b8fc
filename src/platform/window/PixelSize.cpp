/*
 * Turns a size such as "1280x720" into numbers and refuses what is malformed or out of range.
 */
#include "platform/window/PixelSize.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace tide {

namespace {

bool ReadLength(std::string_view text, int least, int most, int& length) {
    // The whole text must be used up, so "720p" fails, as do an empty text and a number too large
    // for int.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), length);
    return error == std::errc{} && end == text.end() && length >= least && length <= most;
}

} // namespace

PixelSize PixelSize::Parse(std::string_view text) {
    // Split at the first cross: "1280x720x2" leaves "720x2" as the height, which is refused.
    const std::size_t cross = text.find('x');
    PixelSize size;
    if (cross != std::string_view::npos &&
        ReadLength(text.substr(0, cross), SMALLEST_SCREEN.width, LARGEST_SCREEN.width, size.width) &&
        ReadLength(text.substr(cross + 1), SMALLEST_SCREEN.height, LARGEST_SCREEN.height, size.height)) {
        return size;
    }
    throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT from {}x{} to {}x{}, not \"{}\"",
                                            SMALLEST_SCREEN.width, SMALLEST_SCREEN.height,
                                            LARGEST_SCREEN.width, LARGEST_SCREEN.height, text));
}

} // namespace tide
