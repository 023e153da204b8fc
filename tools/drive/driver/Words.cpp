/*
 * Cuts a command line into words from the left. `_rest` is a trimmed view of what is still to
 * come, so being empty means that no word is left. Nothing is copied: the words point into the
 * caller's line, which must outlive them.
 */
#include "drive/driver/Words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tide {

namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trim(std::string_view text) {
    // In a text of blanks alone nothing is found: `min` removes all of it, and below, `npos + 1`
    // wraps to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

} // namespace

Words::Words(std::string_view line) : _rest(Trim(line)) {}

std::string_view Words::Take(std::string_view what) {
    if (IsEmpty()) {
        throw std::runtime_error(fmt::format("{} is missing", what));
    }
    std::size_t end = 0;
    for (bool isQuoted = false; end < _rest.size() && (isQuoted || BLANKS.find(_rest[end]) == BLANKS.npos);
         ++end) {
        // Each quote switches the state, so `"Hud/My Bag"` is one word, and a quote never closed
        // runs to the end of the line.
        isQuoted ^= _rest[end] == '"';
    }
    // `exchange` moves on to the next word and gives back the old rest, which is then cut to the
    // word just passed.
    return std::exchange(_rest, Trim(_rest.substr(end))).substr(0, end);
}

std::string_view Words::TakeRest(std::string_view what) {
    const std::string_view rest = _rest;
    // Called only to throw when nothing is left; the word itself is dropped.
    Take(what);
    _rest = {};
    return Unquote(rest);
}

double Words::TakeSeconds() {
    const std::string_view word = Take("SECONDS");
    const std::optional<double> seconds = ToNumber(word);
    if (!seconds || *seconds < 0) {
        throw std::runtime_error(fmt::format("{} is not a number of seconds", word));
    }
    return *seconds;
}

void Words::Finish() const {
    if (!IsEmpty()) {
        throw std::runtime_error(fmt::format("{} is one word too many", _rest));
    }
}

std::string_view Words::Unquote(std::string_view word) {
    const bool isQuoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
    return isQuoted ? word.substr(1, word.size() - 2) : word;
}

std::optional<double> Words::ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Stopping short of the end refuses "5s". `from_chars` also reads "inf" and "nan", which the
    // last test turns away.
    return error == std::errc{} && end == text.end() && std::isfinite(number) ? std::optional(number)
                                                                              : std::nullopt;
}

} // namespace tide
