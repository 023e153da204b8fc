/*
 * Registers the project-wide context: one root node that holds the context and three installers,
 * the general one filled with shared assets. Input variables and status configs are authored here,
 * while the other assets are fetched by names that other headers define.
 */
#include "content/templates/ProjectContext.h"

#include "content/screens/StatusConfigs.h"
#include "content/templates/hero/Hero.h"
#include "content/templates/raft/Construction.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/core/toolkit/events/ListenerAsset.h"
#include "game/fx/outline/OutlineConfig.h"
#include "game/player/picking/PlaceConstructViewValidityHandler.h"
#include "game/sea/loot/SceneName2LootConfigs.h"
#include "game/startup/GeneralInstaller.h"
#include "game/startup/GlobalInstaller.h"
#include "game/startup/ProcessManagerInstaller.h"
#include "game/ui/hud/statuses/ItemConfig.h"

namespace tide {

namespace {

void BuildProjectContext(SceneNode& root) {
    root.AddComponent<Context>(ContextScope::Project);

    auto& general = root.AddComponent<GeneralInstaller>();
    // The two input names are written out again where the variables are authored below. Change
    // both places together, or this looks up an asset under a name that nothing here has authored.
    general.horizontalInput = Assets::Get<FloatVariable>("HorizontalInput");
    general.verticalInput = Assets::Get<FloatVariable>("VerticalInput");
    general.lootNearChannel = Assets::Get<ListenerAsset>(hero_asset::LOOT_NEAR_CHANNEL);
    general.validityHandler = Assets::Get<PlaceConstructViewValidityHandler>(fitting::VALIDITY_HANDLER);
    general.outlines = Assets::Get<Mat2OutlinedConfigDict>(fitting::OUTLINES);
    general.sceneName2LootConfigs = Assets::Get<SceneName2LootConfigs>(SceneName2LootConfigs::NAME);
    general.heroStatType2ItemConfig = GetStatusConfigs();

    root.AddComponent<GlobalInstaller>();
    root.AddComponent<ProcessManagerInstaller>();
}

} // namespace

// The variables and status configs come before the template, so that they exist whenever its
// builder runs and fetches them.
void RegisterProjectContext() {
    Assets::Author<FloatVariable>("HorizontalInput");
    Assets::Author<FloatVariable>("VerticalInput");
    RegisterStatusConfigs();
    Template::Register(Context::PROJECT_TEMPLATE, BuildProjectContext);
}

} // namespace tide
