/*
 * Keeps the preferences as one JSON object in memory and mirrors it to a file in the data folder.
 * `Store` reads the file when it is made, the getters then work from memory, and a setter that
 * changes something rewrites the whole file. Without a data folder, the values live in memory
 * only.
 */
#include "platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace tide {

namespace {

using Json = nlohmann::json;

class Store {
public:
    Store() {
        if (!Platform::GetDataFolder().empty()) {
            _file = Platform::GetDataFolder() / "preferences.json";
            Read();
        }
    }

    /// Null when there is none.
    [[nodiscard]] Json Get(std::string_view key) const {
        // The result is a copy. A null in the file looks the same as a missing key, so `HasKey`
        // denies both.
        const auto found = _values.find(key);
        return found == _values.end() ? Json() : found->second;
    }

    void Set(std::string_view key, Json value) {
        // Setting the same value again does not touch the file.
        if (Get(key) != value) {
            _values[std::string(key)] = std::move(value);
            Write();
        }
    }

private:
    void Read() {
        try {
            // A missing file is normal on a first run and gives no warning.
            if (std::filesystem::exists(_file)) {
                Json::parse(ReadFile(_file)).get_to(_values);
            }
        } catch (const std::exception& failure) {
            Log::Warning("{} cannot be read ({}); the default settings apply", _file.string(),
                         failure.what());
        }
    }

    void Write() const {
        try {
            if (!_file.empty()) {
                ReplaceFile(_file, Json(_values).dump(2) + '\n');
            }
        } catch (const std::exception& failure) {
            // The new value still applies in memory.
            Log::Error("The settings could not be saved ({})", failure.what());
        }
    }

    std::filesystem::path _file;
    Json::object_t _values;
};

RunLocal<Store> store;

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return !store->Get(key).is_null();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json value = store->Get(key);
    // A value of another type, such as 2.5 or "2", gives the fallback instead of an exception.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json value = store->Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Set(key, value);
}

} // namespace tide
