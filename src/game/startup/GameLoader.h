#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"
#include "platform/backend/Backend.h"

#include <memory>
#include <vector>

namespace tide {

class GameProfile;
struct GameAssetsLoaded;

/// Starts the game in its fixed order: outside services, design data, the saved profile, the interface, and
/// last the scene that the hero is in. Each step hands over to the next when it completes.
class GameLoader final : public Component {
public:
    // Each step's share of the progress bar, in percent.
    static constexpr int LOAD_SERVICES = 10;
    static constexpr int LOAD_PRELOAD_ICONS = 30;
    static constexpr int LOAD_INIT_BEXELNET = 30;
    static constexpr int LOAD_PROFILE = 10;
    static constexpr int LOAD_PRELOAD_RAFT_ASSETS = 15;
    static constexpr int SCENE_INIT = 5;

    static constexpr BackendEnvironment GetEnvironment() { return BackendEnvironment::Production; }

    /// Routes the backend's look-ups and language changes to the localisation tables.
    static void InitLocalizations();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void LoadSplashScene();
    static void InitServices();
    void PreloadIcons(const Callback<>& next);
    void InitBexelNet(const Callback<>& next);
    void LoadPlayerInfo();
    void OnPlayerInfoLoaded(const std::shared_ptr<GameProfile>& profile);
    static void InstantiateGUI(const Callback<>& next);

    void SetLoadingProgress(int progress);
    void OnGameProfileLoaded();
    void OnGameAssetsLoaded(const GameAssetsLoaded& message);

    std::vector<MessageToken> _tokens;
};

} // namespace tide
