#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

/// The words of a command, taken from left to right. One that is missing or malformed throws.
class Words {
public:
    explicit Words(std::string_view line);

    [[nodiscard]] bool IsEmpty() const { return _rest.empty(); }

    /// Spaces between double quotes do not end a word; the quotes stay in it.
    std::string_view Take(std::string_view what);
    /// All that is left, without its quotes.
    std::string_view TakeRest(std::string_view what);
    double TakeSeconds();
    double TakeSecondsOr(double fallback) { return IsEmpty() ? fallback : TakeSeconds(); }

    /// Throws if anything is left.
    void Finish() const;

    static std::string_view Unquote(std::string_view word);
    /// Nothing unless all of the text is a finite number.
    static std::optional<double> ToNumber(std::string_view text);

private:
    std::string_view _rest;
};

} // namespace tide
