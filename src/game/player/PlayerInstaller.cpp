/*
 * Fills the container for the hero: design speeds go into the shared variables, then the linked
 * scene parts are bound as ready instances, then the services as types with their settings. The
 * line of sight validator is not bound but is handed the hero's transform directly. The links are
 * followed without a check, so those used here must be set.
 */
#include "game/player/PlayerInstaller.h"

#include "engine/physics/CharacterController.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/data/GameProfile.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/interaction/InteractionManager.h"
#include "game/player/movement/MovementInput.h"
#include "game/player/picking/PlayerLineOfSightValidator.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/fishing/Fishing.h"
#include "game/sea/hook/HookManager.h"

namespace tide {

void PlayerInstaller::Install(Container& container) {
    ApplySpeeds(container);
    BindParts(container);
    BindServices(container);
    playerLineOfSightValidator->Construct(*playerTransform);
}

void PlayerInstaller::ApplySpeeds(Container& container) const {
    // The hero's config must be resolvable from the container before this installer runs.
    const auto& config = container.Resolve<const models::HeroConfig>();
    rotationSpeed->SetValue(config.rotateSpeed);
    playerSpeed->SetValue(config.runSpeed);
    playerSwimSpeed->SetValue(config.swimSpeed);
}

void PlayerInstaller::BindParts(Container& container) const {
    container.BindInstance(*playerTransform).WithId(InjectTag::PlayerTransform);
    container.BindInstance(*movementBehaviour);
    container.BindInstance(*characterController);
    container.BindInstance(*hookBeh);
    container.BindInstance(*hookManager);
    // Three variables of the same type are bound, so each needs an id to be told from the others.
    container.BindInstance(*rotationSpeed).WithId(InjectTag::RotationSpeed);
    container.BindInstance(*delayBeforeThrow).WithId(InjectTag::DelayBeforeTrowHook);
    container.BindInstance(*delayBeforeShootBobber).WithId(InjectTag::DelayBeforeShootBobber);
}

void PlayerInstaller::BindServices(Container& container) const {
    container.Bind<MovementInput>();
    container.Bind<Movement>();
    container.Bind<Outfit>(outfitSettings);
    container.Bind<InteractionManager>();
    // The hook is given the hero's node along with its settings.
    container.Bind<Hook>(hookSettings, Ref<SceneNode>(playerTransform));
    container.Bind<Fishing>();
}

} // namespace tide
