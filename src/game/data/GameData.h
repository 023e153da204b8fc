#pragma once

#include "engine/base/Callback.h"

#include <memory>

namespace tide {

class GameProfile;

/// Loads the saved game at start-up, and keeps it for the run.
class GameData {
public:
    using Loaded = Callback<std::shared_ptr<GameProfile>>;

    /// Loads the profile, makes it playable and preloads what stands on the raft; then calls `onLoaded`.
    /// When the save cannot be read, logs why and never calls it.
    static void LoadAll(const Loaded& onLoaded);

    /// Null until a load has succeeded. A later load replaces it, but earlier ones live to the end of the
    /// run.
    [[nodiscard]] static GameProfile* GetGameProgress();
};

} // namespace tide
