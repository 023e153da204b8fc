/*
 * Stands in for a remote service by checking local files and settings and answering through
 * callbacks. Init stores the configuration and registers a step of the Loading phase; that step
 * collects the errors, announces the models and then calls onReady. The error list stays available
 * afterwards, and BackendStorage consults it before it loads a save. Dictionaries are read from
 * disk at each request, and server time is the device's clock.
 */
#include "platform/backend/Backend.h"

#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tide {

namespace {

std::filesystem::path GetDictionariesFolder() {
    return Assets::GetFolder() / "dictionaries";
}

// The checks are independent, so one start can yield several errors. An empty list means success.
std::vector<BackendError> FindErrors(const BackendConfig& config) {
    std::vector<BackendError> errors;
    // The overload with an error code does not throw, so a folder that cannot be examined counts
    // as missing.
    if (std::error_code ignored; !std::filesystem::is_directory(GetDictionariesFolder(), ignored)) {
        errors.push_back({PreparationType::Storage, BackendErrorCode::NoDictionaries,
                          GetDictionariesFolder().string() + " is missing"});
    }
    if (config.gameId.empty() || config.publicKey.empty()) {
        errors.push_back({PreparationType::Auth, BackendErrorCode::BadConfiguration,
                          "settings.json lacks the game's id or its public key"});
    }
    const std::string minimumVersion = Settings::GetString("backend/minimumVersion");
    // Compares runs of digits as numbers, so 1.9 comes before 1.10, which a plain text comparison
    // would reverse.
    if (strverscmp(DeviceInfo::GetVersion().c_str(), minimumVersion.c_str()) < 0) {
        errors.push_back({PreparationType::Auth, BackendErrorCode::GameVersion,
                          "the game's data needs version " + minimumVersion + " or later"});
    }
    return errors;
}

class Client : public Object {
public:
    void Start(BackendConfig config) {
        _config = std::move(config);
        Engine::AddToPhase(FramePhase::Loading, {this, &Client::Answer});
    }

    Event<> onModelsReady;
    std::vector<BackendError> errors;
    bool isInitialized = false;

private:
    void Answer() {
        // Makes the step run once per Init. It is removed before the callbacks, so that an Init
        // called from one of them keeps its own registration.
        Engine::RemoveFromPhase(FramePhase::Loading, {this, &Client::Answer});
        errors = FindErrors(_config);
        // Set before the event, so listeners already see an initialized backend, even when there
        // are errors. A later Init finds it true and skips the event, but still renews the errors
        // and calls its onReady.
        if (!std::exchange(isInitialized, true)) {
            Guard([this] { onModelsReady.Invoke(); }, [] { return std::string("Reading the dictionaries"); });
        }
        // The callback is taken out before it runs, so if it calls Init again, the new
        // configuration's callback is not cleared.
        std::exchange(_config.onReady, nullptr)(errors.empty());
    }

    BackendConfig _config;
};

RunLocal<Client> client;

} // namespace

std::string NameOf(BackendErrorCode code) {
    switch (code) {
    case BackendErrorCode::None:
        return "None";
    case BackendErrorCode::BadConfiguration:
        return "BadConfiguration";
    case BackendErrorCode::NoDictionaries:
        return "NoDictionaries";
    case BackendErrorCode::GameVersion:
        return "GameVersion";
    case BackendErrorCode::UnreadableSave:
        return "UnreadableSave";
    }
    // Reached by numbers without an enumerator: 1003 gives "1003". With no default label,
    // compilers can warn when a new code lacks a case.
    return std::to_string(static_cast<int>(code));
}

void Backend::Init(BackendConfig config) {
    client->Start(std::move(config));
}

bool Backend::IsInitialized() {
    return client->isInitialized;
}

Event<>& Backend::OnModelsReady() {
    return client->onModelsReady;
}

std::optional<std::string> Backend::GetDictionary(std::string_view className) {
    try {
        return ReadFile(GetDictionariesFolder() / (std::string(className) + ".json"));
    } catch (const std::system_error& failure) {
        // A missing dictionary is an ordinary answer and stays silent; other system errors are
        // logged. Both give no text.
        if (failure.code() != std::errc::no_such_file_or_directory) {
            Log::Error("Cannot read the dictionary {}", failure.what());
        }
        return std::nullopt;
    }
}

const std::vector<BackendError>& Backend::GetActiveErrors() {
    return client->errors;
}

void Backend::PrintAllErrors() {
    for (const BackendError& error : client->errors) {
        Log::Error("[Backend] {} error {}: {}", EnumName(error.type), NameOf(error.code), error.message);
    }
}

std::uint64_t Backend::GetServerTime() {
    // Clamped first, since converting a negative double to an unsigned type is undefined.
    return static_cast<std::uint64_t>(std::max(Time::GetDeviceTime(), 0.0));
}

int Backend::GetTimeLeft(std::uint64_t serverTime) {
    // Subtracting at most serverTime keeps the unsigned result from wrapping: for a target of 100,
    // the time 70 leaves 30, and the time 130 leaves 100 - 100 = 0.
    const std::uint64_t left = serverTime - std::min(serverTime, GetServerTime());
    // A longer wait is capped at the largest int, as a plain cast could turn it negative.
    return static_cast<int>(std::min<std::uint64_t>(left, std::numeric_limits<int>::max()));
}

} // namespace tide
