/*
 * Reads the settings file into one flat map from path to value, from which the typed getters
 * answer after checking the value's kind; a file that cannot be read or parsed logs an error and
 * leaves the map empty, so the getters return their fallbacks.
 */
#include "platform/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace tide {

namespace {

using Json = nlohmann::json;

class SettingsFile {
public:
    SettingsFile() {
        const std::filesystem::path file = Assets::GetFolder() / "settings.json";
        try {
            _values = Json::parse(ReadFile(file)).flatten();
        } catch (const std::exception& failure) {
            Log::Error("{} cannot be read ({})", file.string(), failure.what());
        }
    }

    /// Null when there is none.
    [[nodiscard]] Json Get(std::string_view path) const {
        // Flattening turns {"backend": {"gameId": "x"}} into the key "/backend/gameId", hence the
        // added slash. The path of a whole group finds null.
        return _values.value("/" + std::string(path), Json());
    }

private:
    Json _values = Json::object();
};

RunLocal<SettingsFile> settings;

} // namespace

std::string Settings::GetString(std::string_view path, std::string_view fallback) {
    const Json value = settings->Get(path);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view path, int fallback) {
    const Json value = settings->Get(path);
    // A 3.0 in the file is a float to the parser, so it gives the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

bool Settings::GetBool(std::string_view path, bool fallback) {
    const Json value = settings->Get(path);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

} // namespace tide
