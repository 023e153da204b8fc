#pragma once

#include <string>

namespace tide {

/// A text for the player, held as its key and translated on every read so that it follows the language.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : _key(std::move(key)) {}

    [[nodiscard]] const std::string& GetKey() const { return _key; }
    [[nodiscard]] bool HasValue() const { return !_key.empty(); }
    /// The key itself until start-up has hooked up the translations.
    [[nodiscard]] std::string GetValue() const;

private:
    std::string _key;
};

} // namespace tide
