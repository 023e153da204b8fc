#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

enum class BackendEnvironment { Development, Stage, Production };

enum class BackendErrorCode {
    None = 0,
    BadConfiguration = 1001,
    NoDictionaries = 1002,
    GameVersion = 1004, ///< This build is older than the game's data allows.
    UnreadableSave = 1005,
};

/// The code's name, or its number when it has none. (`EnumName` does not reach values as large as these.)
std::string NameOf(BackendErrorCode code);

/// The step of the client's start that met an error.
enum class PreparationType { Storage, Auth };

struct BackendError {
    PreparationType type = PreparationType::Storage;
    BackendErrorCode code = BackendErrorCode::None;
    std::string message;
};

struct BackendConfig {
    std::string gameId;
    std::string publicKey;
    BackendEnvironment environment = BackendEnvironment::Production;
    Callback<bool> onReady; ///< Told whether the start succeeded.
};

/// The client of the service that supplies the game's design data and its clock. The service is local: it
/// reads the assets folder and never the network. See also `BackendStorage` and `BackendLocalization`.
class Backend {
public:
    /// Answers early in the next frame: `OnModelsReady` (once a run, failure or not), then `config.onReady`.
    static void Init(BackendConfig config);
    [[nodiscard]] static bool IsInitialized();
    static Event<>& OnModelsReady();

    /// The text of assets/dictionaries/<className>.json, if there is one.
    [[nodiscard]] static std::optional<std::string> GetDictionary(std::string_view className);

    /// What went wrong during the start.
    [[nodiscard]] static const std::vector<BackendError>& GetActiveErrors();
    static void PrintAllErrors();

    /// Unix seconds.
    [[nodiscard]] static std::uint64_t GetServerTime();
    /// Seconds until `serverTime`; 0 once it has come.
    [[nodiscard]] static int GetTimeLeft(std::uint64_t serverTime);
};

} // namespace tide
