/*
 * Runs start-up as a chain of callbacks and publishes its progress through MessageHub. OnStart
 * initialises the services, then the icon listing, the backend and the player data follow, each
 * started by the completion of the one before. When the profile arrives, the interface scene is
 * loaded, and its initialisation starts FirstScene, which loads the current island or the raft and
 * then raises AppStarted. Two subscriptions made in OnCreate turn profile and asset messages into
 * progress as well.
 */
#include "game/startup/GameLoader.h"

#include "engine/assets/Assets.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/GameLog.h"
#include "game/core/SceneNames.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/fx/EffectsManager.h"
#include "game/fx/audio/SoundsManager.h"
#include "game/services/CrashReporterInitializer.h"
#include "game/services/Notifications.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/GUIManager.h"
#include "platform/Localization.h"
#include "platform/Settings.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/backend/BackendStorage.h"

namespace tide {

namespace {

constexpr const char* SENDER = "GameLoader";
constexpr int FRAMES_PER_SECOND = 60;

// Running totals of the shares, the progress reached when each step ends: 10, 40, 70, 80 and 95.
// The assertion stops a changed share from compiling unless the sum is still 100.
constexpr int SERVICES_DONE = GameLoader::LOAD_SERVICES;
constexpr int ICONS_DONE = SERVICES_DONE + GameLoader::LOAD_PRELOAD_ICONS;
constexpr int BACKEND_DONE = ICONS_DONE + GameLoader::LOAD_INIT_BEXELNET;
constexpr int PROFILE_DONE = BACKEND_DONE + GameLoader::LOAD_PROFILE;
constexpr int ASSETS_DONE = PROFILE_DONE + GameLoader::LOAD_PRELOAD_RAFT_ASSETS;
static_assert(ASSETS_DONE + GameLoader::SCENE_INIT == 100);

std::string Translate(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    // A key with a slash is taken as a full term, and another is looked up under `Assets/`, so
    // `Wood` becomes `Assets/Wood`. A key without a translation comes back unchanged, which leaves
    // the caller something to show.
    const bool isTerm = key.find('/') != std::string_view::npos;
    std::string text = Localization::GetTranslation(isTerm ? std::string(key) : "Assets/" + std::string(key));
    return text.empty() ? std::string(key) : text;
}

/// The first dictionary that lacks a model which no scene can do without; empty when all are there.
std::string FindMissingEssential() {
    // The config is tested first because the hero and the hero's stats are reached through it.
    const models::GameConfig* config = DataEditor::GetGameConfig();
    if (!config) {
        return "GameConfig";
    }
    if (!config->hero) {
        return "HeroConfig";
    }
    if (!config->heroStats) {
        return "HeroStatsConfig";
    }
    return DataEditor::GetStartLocation() ? "" : "LocationConfig";
}

/// Tells the player when the game cannot be played, before the save is touched.
bool CheckEssentialData() {
    const std::string missing = FindMissingEssential();
    if (!missing.empty()) {
        const std::string message = missing + ".json is missing or damaged. The save is unharmed.";
        GameLog::Error(SENDER, message);
        BackendStorage::OnLoadFailed().Invoke(message);
    }
    return missing.empty();
}

/// The last two steps. They belong to the run, because loading the interface destroys the loader.
class FirstScene : public Object {
public:
    void Load(const GameProfile& profile) {
        const models::IslandModel* island = profile.GetVisitedIslands().GetCurrentIsland();
        const std::string name = island ? island->sceneName : scene_name::RAFT;
        GameLog::Info(SENDER, "==> Start From Scene " + name);
        Scenes::Load(name);
        Scenes::OnLoaded().Add({this, &FirstScene::OnSceneLoaded});
    }

private:
    void OnSceneLoaded() {
        // The handler takes itself off, so that AppStarted is raised for this first scene and not
        // again at later scene loads.
        Scenes::OnLoaded().Remove({this, &FirstScene::OnSceneLoaded});
        GlobalEvents::General().AppStarted.Invoke();
    }
};

RunLocal<FirstScene> firstScene;

} // namespace

void GameLoader::OnCreate() {
    CrashReporterInitializer::InitCrashReporter();
    _tokens.push_back(MessageHub::Subscribe<GameProfileLoaded>({this, &GameLoader::OnGameProfileLoaded}));
    _tokens.push_back(MessageHub::Subscribe<GameAssetsLoaded>({this, &GameLoader::OnGameAssetsLoaded}));
    InitLocalizations();
    LoadSplashScene();
}

void GameLoader::OnStart() {
    Screen::SetTargetFrameRate(FRAMES_PER_SECOND);
    Screen::SetSleepAllowed(false);
    GameLog::Info(SENDER, "Start -> PreloadIcons");
    InitServices();
    PreloadIcons({this, [this] { InitBexelNet({this, &GameLoader::LoadPlayerInfo}); }});
}

void GameLoader::OnDestroy() {
    MessageHub::Unsubscribe(_tokens);
}

void GameLoader::InitLocalizations() {
    BackendLocalization::SetLookUpHook(&Translate);
    BackendLocalization::SetLanguageHook(&Localization::SetCurrentLanguage);
}

void GameLoader::LoadSplashScene() {
    Scenes::Load(scene_name::SPLASH, LoadMode::Additive);
}

void GameLoader::InitServices() {
    AnalyticsManager::GetInstance().Init();
    RewardedAdsManager::Init();
    EffectsManager::Init();
    SoundsManager::Init();
}

void GameLoader::PreloadIcons(const Callback<>& next) {
    SetLoadingProgress(SERVICES_DONE);
    // `next` is captured by copy: OnStart passes a temporary, which would be gone if the listing
    // completed after this call had returned.
    const auto onListed = [this, next] {
        SetLoadingProgress(ICONS_DONE);
        next();
    };
    Assets::ListLabel("Icon", {this, onListed});
}

void GameLoader::InitBexelNet(const Callback<>& next) {
    GameLog::Info(SENDER, "InitBexelNet");
    const auto onReady = [this, next](bool succeeded) {
        SetLoadingProgress(BACKEND_DONE);
        GameLog::Info(SENDER, succeeded ? "InitBexelNet-Complete True" : "InitBexelNet-Complete False");
        // A failed initialisation is logged and start-up still goes on. A successful one has its
        // data checked, and if an essential model is missing, `next` is not called and the chain
        // ends here.
        if (!succeeded) {
            GameLog::Info(SENDER, "Couldn't initialize BexelNet");
            Backend::PrintAllErrors();
        } else if (!CheckEssentialData()) {
            return;
        }
        next();
    };
    Main::Init({.gameId = Settings::GetString("backend/gameId"),
                .publicKey = Settings::GetString("backend/publicKey"),
                .environment = GetEnvironment(),
                .onReady = {this, onReady}});
}

void GameLoader::LoadPlayerInfo() {
    GameData::LoadAll({this, &GameLoader::OnPlayerInfoLoaded});
}

void GameLoader::OnPlayerInfoLoaded(const std::shared_ptr<GameProfile>& profile) {
    Notifications::Init();
    SetLoadingProgress(ASSETS_DONE);
    // The callback belongs to the run and not to this loader, and its copy of the shared pointer
    // keeps the profile alive until the interface is ready.
    InstantiateGUI(Callback<>::ForRun([profile] { firstScene->Load(*profile); }));
}

void GameLoader::InstantiateGUI(const Callback<>& next) {
    // Registered before the load is requested, so that the initialisation can't be missed.
    GUIManager::OnGUIInitialized().Add(next);
    Scenes::Load(scene_name::GUI);
}

void GameLoader::SetLoadingProgress(int progress) {
    MessageHub::Publish<GameLoadingProgress>(this, progress);
}

void GameLoader::OnGameProfileLoaded() {
    SetLoadingProgress(PROFILE_DONE);
}

void GameLoader::OnGameAssetsLoaded(const GameAssetsLoaded& message) {
    // Maps the assets' own 0 to 100 onto the stretch from 80 to 95. Multiplying before dividing
    // matters in integers: 50 gives 80 + 750 / 100 = 87, whereas 50 / 100 on its own would be 0.
    SetLoadingProgress(PROFILE_DONE + message.content * LOAD_PRELOAD_RAFT_ASSETS / 100);
}

} // namespace tide
