#pragma once

#include <functional>
#include <string>

namespace tide {

/// A text for the player, held as its key and translated on every read so that it follows the language.
class LocalizedText {
public:
    using LookUp = std::function<std::string(const std::string& key)>;

    LocalizedText() = default;
    explicit LocalizedText(std::string key) : _key(std::move(key)) {}

    [[nodiscard]] const std::string& GetKey() const { return _key; }
    [[nodiscard]] bool HasValue() const { return !_key.empty(); }
    /// The key itself until a look-up is installed.
    [[nodiscard]] std::string GetValue() const;

    /// Installs the translation of keys for the rest of the run.
    static void SetLookUp(LookUp lookUp);

private:
    std::string _key;
};

} // namespace tide
