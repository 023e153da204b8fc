/*
 * Fills the container of a gameplay scene. SceneInstaller binds the camera, the interface, the
 * current location, the hero's parts and the first template pools; the raft and island installers
 * run it and then add their own. The raft adds building, loot, floating marks and pools for the
 * location's enemies, the island a DummyTutorManager. Many bindings share the type
 * TemplateSpawner::Factory, so their ids are what keeps them apart.
 */
#include "game/startup/SceneInstallers.h"

#include "engine/render/Camera.h"
#include "game/core/GameLog.h"
#include "game/core/InjectTag.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/picking/ObjectPicker.h"
#include "game/progression/tutorial/tutor/ITutorManager.h"
#include "game/raft/GameRaft.h"
#include "game/raft/building/ConstructionBuildPositionHelper.h"
#include "game/sea/loot/LocationLootSelector.h"
#include "game/startup/GuiInstallers.h"
#include "game/ui/GUIManager.h"
#include "game/ui/billboards/FloatingCraftProgressView.h"

namespace tide {

void SceneInstaller::Install(Container& container) {
    container.BindInstance(*gameplayCamera).WithId(InjectTag::Camera_Main);
    // The interface manager and the location are both optional here: one that is absent simply
    // stays unbound.
    if (GUIManager* manager = GUIManager::GetInstance()) {
        UISceneInstaller::BindInterface(container, *manager);
    }
    if (const GameProfile* profile = GameData::GetGameProgress(); profile && profile->GetCurrentLocation()) {
        container.BindInstance(*profile->GetCurrentLocation());
    }
    BindHero(container);
    container.Bind<TemplateSpawner::Factory>(PoolSettings{exclamationTemplate, 1})
        .WithId(InjectTag::ExclamationTemplate);
    container
        .Bind<TemplateSpawner::Factory>(
            PoolSettings{Template::Get("EnemyController"), 0, "SpawnedEnemy", dynamicFolder})
        .WithId(InjectTag::EnemyController);
}

void SceneInstaller::BindHero(Container& container) const {
    container.BindInstance(*Ref(GetComponentInChildren<CameraFollowBeh>(Search::IncludeInactive)));
    container.Bind<ObjectPicker>(Ref<Camera>(gameplayCamera));
    container.Bind<TemplateSpawner::Factory>(PoolSettings{heroTemplate, 1, "Player", dynamicFolder})
        .WithId(InjectTag::PlayerFactory);

    // HeroConfig has to be bound before this runs, as GeneralInstaller does when the data holds
    // one, because the camera's distance and smoothing are read from it now.
    const auto& hero = container.Resolve<const models::HeroConfig>();
    container
        .Bind<CameraFollow>(CameraFollow::Settings{hero.cameraDistance, hero.cameraSmooth},
                            Ref<Camera>(gameplayCamera))
        .NonLazy();
}

void RaftSceneInstaller::Install(Container& container) {
    // This must come first, because InstallSharks resolves the location that the base installer
    // binds.
    SceneInstaller::Install(container);
    container.Bind<ConstructionBuildPositionHelper>();
    container.Bind<LocationLootSelector>();
    InstallSharks(container);
    container
        .Bind<TemplateSpawner::Factory>(
            PoolSettings{.source = repairNotificatorTemplate, .folder = staticFolder})
        .WithId(InjectTag::RepairNotificator);

    const auto poolOf = [this](Ref<Template> source) {
        return PoolSettings{.source = source, .initialSize = 1, .folder = staticFolder};
    };
    // These three factories are different types, so unlike the spawners they need no id.
    container.Bind<FloatingConstructionUpgradeNotificator::Factory>(poolOf(upgradeMarkTemplate));
    container.Bind<FloatingCraftProgressItem::Factory>(poolOf(craftMarkTemplate));
    container.Bind<FloatingCraftProgressView::Factory>(poolOf(billboardTemplate));
}

void RaftSceneInstaller::InstallSharks(Container& container) const {
    for (const models::EnemyWithCondition* entry :
         container.Resolve<const models::LocationConfig>().enemies) {
        const models::EnemyConfig* enemy = entry->enemy.Get();
        // An enemy listed twice, say under two conditions, gets one pool: the second entry finds
        // the id already bound and is skipped. An entry without an enemy is skipped as well.
        if (!enemy || container.Has<TemplateSpawner::Factory>(enemy->bexelId)) {
            continue;
        }
        if (auto* controller = Assets::Find<Template>(enemy->controller)) {
            container.Bind<TemplateSpawner::Factory>(PoolSettings{controller, 0, "Shark", dynamicFolder})
                .WithId(enemy->bexelId);
        } else {
            // A missing controller costs only this enemy its pool, and the loop goes on with the
            // rest.
            GameLog::Error(this, "Controller wasn't found: " + enemy->controller);
        }
    }
}

void IslandSceneInstaller::Install(Container& container) {
    SceneInstaller::Install(container);
    // Bound under the same interface as GuiInstaller's TutorManager, so code that takes an
    // ITutorManager works here unchanged.
    container.Bind<DummyTutorManager>().As<ITutorManager>();
}

} // namespace tide
