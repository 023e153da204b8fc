/*
 * Fills a dependency container with the long-lived objects of the game. With a loaded profile,
 * Install binds the raft and the parts of the profile, then the configuration, then two groups of
 * services, and at the end the inputs and a few components that it creates on child nodes. Profile
 * and configuration go first, so they are already bound when the services are registered.
 * `BindInstance` takes objects that exist beforehand, while `Bind` leaves the creation to the
 * container.
 */
#include "game/startup/GeneralInstaller.h"

#include "game/core/CurrentGameMode.h"
#include "game/core/InjectTag.h"
#include "game/core/pausing/Pauser.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/fx/outline/OutlineConfig.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/death/DeathController.h"
#include "game/player/input/TouchListener.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/statuses/StatusChanger.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/PlayerInfoController.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/progression/quests/ConditionsChecker.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/progression/speech/DialogPhrasesManager.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/ConsumeController.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/raft/production/ConstructionUpgradeHelper.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/raft/rendering/ConstructionRendererHelper.h"
#include "game/raft/special/RainCatcherManager.h"
#include "game/raft/special/SteamEngineHelper.h"
#include "game/sea/enemies/EnemyDeathWatcher.h"
#include "game/sea/loot/SceneName2LootConfigs.h"
#include "game/services/VersionChecker.h"
#include "game/services/mail/MailBoxController.h"
#include "game/services/offers/OffersController.h"
#include "game/ui/controls/LongTapHandler.h"
#include "game/ui/hud/statuses/ItemConfig.h"
#include "game/world/LocationsController.h"
#include "game/world/RestorableResourcesManager.h"
#include "game/world/day/DayManager.h"
#include "game/world/day/EnvironmentController.h"
#include "game/world/travel/IslandsController.h"
#include "game/world/travel/RandomIslandsManager.h"

namespace tide {

namespace {

/// A model that the data lacks stays unbound, and whoever needs it says so.
template <class Model> void BindModel(Container& container, const Model* model) {
    if (model) {
        container.BindInstance(*model);
    }
}

} // namespace

void GeneralInstaller::Install(Container& container) {
    GameProfile* profile = GameData::GetGameProgress();
    // Without a profile nothing at all is bound here. GuiInstaller and RaftSceneManager allow for
    // that by asking for GameProfile with TryResolve.
    if (!profile) {
        return;
    }
    BindProfile(container, *profile);
    BindConfiguration(container);
    BindWatchers(container);
    BindControllers(container);
    BindSharedObjects(container);
}

void GeneralInstaller::BindProfile(Container& container, GameProfile& profile) {
    // The raft is built here from its saved state, whereas the lines below bind the profile and
    // objects reached through it.
    container.BindShared(GameRaft::Instantiate(profile.GetRaft()));
    container.BindInstance(profile);
    container.BindInstance(profile.GetEnvironment());
    container.BindInstance(profile.GetVisitedIslands());
    container.BindInstance(profile.GetOffers());
}

void GeneralInstaller::BindConfiguration(Container& container) const {
    // A missing GameConfig leaves out all four models. If only one of the inner models is missing,
    // BindModel skips that one and the others are still bound.
    if (const models::GameConfig* config = DataEditor::GetGameConfig()) {
        BindModel(container, config);
        BindModel(container, config->heroStats.Get());
        BindModel(container, config->hero.Get());
        BindModel(container, config->death.Get());
    }
    // These four links are dereferenced directly, so each must be assigned on the installer before
    // Install runs.
    container.BindInstance(*sceneName2LootConfigs);
    container.BindInstance(*outlines);
    container.BindInstance(*heroStatType2ItemConfig);
    container.BindInstance(*validityHandler);
    container.BindInstance(DataEditor::GetResearchModels());
}

void GeneralInstaller::BindWatchers(Container& container) {
    container.Bind<VersionChecker>();
    container.Bind<DayManager>();
    container.Bind<StatusController>();
    // NonLazy is for a service that has to exist even if nothing ever resolves it.
    container.Bind<StatusChanger>().NonLazy();
    // Transient gives each requester a handler of its own instead of one shared object.
    container.Bind<LongTapHandler>().Transient();
    container.Bind<RainCatcherManager>();
    container.Bind<OffersController>();
    container.Bind<RandomIslandsManager>();
    container.Bind<EnemyDeathWatcher>();
    container.Bind<RestorableResourcesManager>();
    container.Bind<QuestsManager>();
    container.Bind<DialogPhrasesManager>();
    container.Bind<ResearchFacade>();
    container.Bind<PlayerRemote>();
    container.Bind<PlayerStatisticManager>().NonLazy();
    container.Bind<ConditionsChecker>().NonLazy();
}

void GeneralInstaller::BindControllers(Container& container) {
    // In this group only EnvironmentController and PlayerInfoController are marked NonLazy; the
    // others may wait for their first use.
    container.Bind<EnvironmentController>().NonLazy();
    container.Bind<InventoryController>();
    container.Bind<PlayerInfoController>().NonLazy();
    container.Bind<ConstructionUpgradeHelper>();
    container.Bind<IslandsController>();
    container.Bind<LocationsController>();
    container.Bind<MailBoxController>();
    container.Bind<DeathController>();
    container.Bind<ProductionController>();
    container.Bind<UseController>();
    container.Bind<SteamEngineHelper>();
    container.Bind<ConstructionRendererHelper>();
    container.Bind<ConsumeController>();
    container.Bind<TouchListener>();
    container.Bind<Pauser>();
}

void GeneralInstaller::BindSharedObjects(Container& container) const {
    // Both inputs have the type FloatVariable, so the ids are what tells a request for one from a
    // request for the other.
    container.BindInstance(*horizontalInput).WithId(InjectTag::HorizontalInput);
    container.BindInstance(*verticalInput).WithId(InjectTag::VerticalInput);
    // A new child node is made for the component, which ties its life to that of the installer's
    // node.
    container.BindInstance(GetNode().AddChild("CurrentGameMode").AddComponent<CurrentGameMode>());

    auto& monitor = GetNode().AddChild("PlayerInteractionMonitor").AddComponent<PlayerInteractionMonitor>();
    // The channel is set before the monitor is bound, so whoever resolves the monitor finds it
    // already connected.
    monitor.lootNearListener = lootNearChannel;
    container.BindInstance(monitor);
    // This component joins the node tree but is not bound, so it can't be resolved from the
    // container. TouchListener, bound in BindControllers, is a separate type.
    GetNode().AddChild("MouseFinger").AddComponent<TouchListenerBeh>();
}

} // namespace tide
