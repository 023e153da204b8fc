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
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameRaft.h"
#include "game/ui/controls/LongTapHandler.h"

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
    container.BindShared(GameRaft::Instantiate(profile.GetRaft()));
    container.BindInstance(profile);
    container.BindInstance(profile.GetEnvironment());
    container.BindInstance(profile.GetVisitedIslands());
    container.BindInstance(profile.GetOffers());
}

void GeneralInstaller::BindConfiguration(Container& container) const {
    if (const models::GameConfig* config = DataEditor::GetGameConfig()) {
        BindModel(container, config);
        BindModel(container, config->heroStats.Get());
        BindModel(container, config->hero.Get());
        BindModel(container, config->death.Get());
    }
    container.BindInstance(DataEditor::GetResearchModels());
}

void GeneralInstaller::BindWatchers(Container& container) {
    container.Bind<StatusController>();
    container.Bind<LongTapHandler>().Transient();
}

void GeneralInstaller::BindControllers(Container& container) {
    container.Bind<Pauser>();
}

void GeneralInstaller::BindSharedObjects(Container& container) const {
    container.BindInstance(*horizontalInput).WithId(InjectTag::HorizontalInput);
    container.BindInstance(*verticalInput).WithId(InjectTag::VerticalInput);
    container.BindInstance(GetNode().AddChild("CurrentGameMode").AddComponent<CurrentGameMode>());
}

} // namespace tide
