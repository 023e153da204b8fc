/*
 * Turns construction messages into changes of the raft and the inventories, listening from
 * OnEnable to OnDisable. A build request has ConstructionHelper load a preview. Acceptance then
 * either moves a piece already on the raft or places the previewed one, paid for with resources if
 * a recipe is held and with one stored item otherwise. Stashing and discarding first set a dragged
 * piece down, then try to take it off the raft. Construct has to resolve the services before any
 * of this can run.
 */
#include "game/raft/building/ConstructionModeController.h"

#include "engine/base/RunLocal.h"
#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/GameLog.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/fx/MaterialComponents.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/building/ConstructionHelper.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/raft/rendering/ConstructionRendererHelper.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

namespace {

// Four rotation messages make a full turn: 4 * -90 = -360.
constexpr float ROTATION_STEP = -90; ///< Degrees.

RunLocal<Ref<ConstructionModeController>> instance;

/// Ends any drag first, so that the construction is removed from its own cells. Null for a preview.
ConstructionModeController::Construction SetDownOnRaft(const Ref<SceneNode>& node) {
    GameConstructionBeh* beh = GameConstructionBeh::Of(node.Get());
    if (!beh || beh->IsNewConstruction()) {
        return nullptr;
    }
    beh->ApplyValidPos();
    return beh->GetGameConstruction();
}

} // namespace

ConstructionModeController* ConstructionModeController::GetInstance() {
    return instance->Get();
}

bool ConstructionModeController::ConstructFromRecipe(const Construction& construction,
                                                     const models::RecipeModel& recipe) {
    // The checks come before the first change, and placing is the last step that can refuse.
    // Taking the resources any earlier would charge the player for a piece that the raft then
    // turns down.
    if (!_productionController->IsRecipeAvailable(&recipe)) {
        return Refuse("Recipe is not available");
    }
    if (!_productionController->IsResourcesEnough(&recipe)) {
        return Refuse("Not enough resources");
    }
    if (!_gameRaft->TryToPlaceConstruction(construction, false)) {
        return Refuse("Can't place construction here");
    }
    _productionController->TakeResourcesForConstructionCraft(&recipe);
    // This clears the helper's own pointers. The event below still gets a live construction
    // because the caller holds a shared_ptr of its own, as OnAccepted does with its local copy.
    ConstructionHelper::ApproveConstruction();
    GlobalEvents::Production().NewConstructionWasCreatedFromRecipe.Invoke(&recipe, construction);
    return true;
}

bool ConstructionModeController::ConstructFromInventory(const Construction& construction) {
    if (!_inventoryController->Contains(construction->GetModel())) {
        return Refuse("Construction wasn't found");
    }
    if (!_gameRaft->TryToPlaceConstruction(construction, false)) {
        return Refuse("Can't place construction here");
    }
    // One item is taken only once the raft has accepted the piece, so a refused place costs
    // nothing.
    _inventoryController->TakeItems(construction->GetModel(), 1);
    ConstructionHelper::ApproveConstruction();
    return true;
}

bool ConstructionModeController::CanRemoveConstruction(const GameConstruction& construction) const {
    return _gameRaft->CanRemoveConstruction(construction) && !construction.IsUnderTheHero();
}

bool ConstructionModeController::CanStashConstruction(const GameConstruction& construction) {
    // The stations are counted only if this piece is one itself. With two on the raft, either may
    // be stashed during a research; with one, the count equals 1 and a running research blocks it,
    // with the warning below.
    const bool isLastStation =
        ItemModelExtension::HasItemSpecialType(construction.GetModel(), ItemSpecialType::ResearchStation) &&
        _gameRaft->GetConstructionsCountBySpecialType(ItemSpecialType::ResearchStation) == 1;
    if (!isLastStation || !_researchFacade->IsAnyResearchInProgress()) {
        return true;
    }
    MessageHub::Publish<GameWarningMessage>(this,
                                            BackendLocalization::Get("RESEARCHING_INPROGRESS") + "\n" +
                                                BackendLocalization::Get("RESEARCHING_INPROGRESS_DESC"));
    return false;
}

InventoryError ConstructionModeController::PutConstructionToInventory(const Construction& construction) {
    if (!CanRemoveConstruction(*construction)) {
        return InventoryError::CustomError;
    }
    // Each step runs only if the one before gave None. The item enters the inventory before the
    // raft loses the piece, so when there is no room for it the piece stays where it stands and
    // the error goes back to the caller.
    InventoryError result = _productionController->CanPutIntoInventory(*construction);
    if (result == InventoryError::None) {
        int amount = 1;
        result = _inventoryController->PickUpItem(construction->GetModel(), amount);
    }
    if (result == InventoryError::None) {
        _gameRaft->RemoveConstruction(construction);
    }
    return result;
}

InventoryError ConstructionModeController::DiscardConstruction(const Construction& construction) {
    // If the first test fails, the raft is not asked to remove anything; either refusal comes back
    // as CustomError.
    const bool isRemoved =
        CanRemoveConstruction(*construction) && _gameRaft->RemoveConstruction(construction);
    return isRemoved ? InventoryError::None : InventoryError::CustomError;
}

void ConstructionModeController::CancelConstruct(GameConstructionBeh* beh) {
    // Null is allowed, and then only the preview is dropped. The position is restored first
    // because the component may sit on the preview node, which the cancel hands back to the pool.
    if (beh) {
        beh->ApplyValidPos();
    }
    ConstructionHelper::CancelConstruction();
}

void ConstructionModeController::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
    _inventoryController = container.Resolve<InventoryController>();
    _productionController = container.Resolve<ProductionController>();
    _renderHelper = container.Resolve<ConstructionRendererHelper>();
    _researchFacade = container.Resolve<ResearchFacade>();
    *instance = this;
}

void ConstructionModeController::OnStart() {
    // Scale and tile count use the same size, which keeps one tile to one unit of scale: a size of
    // 10 gives a scale of (10, 1, 10) and 10 by 10 tiles. Without such a child nothing is done.
    if (auto* grid = GetComponentInChildren<MaterialTiles>()) {
        const int size = ConstructionModelExtension::GetRaftMaxSize();
        grid->GetNode().SetLocalPosition({}).SetLocalScale(Vec3(size, 1, size));
        grid->SetTilesCount(size, size);
    }
}

void ConstructionModeController::OnEnable() {
    using Self = ConstructionModeController;
    // OnDisable ends these subscriptions through the stored tokens. The last one has a filter, so
    // a death message without diedJustNow leaves the preview alone.
    _tokens = {
        MessageHub::Subscribe<NewConstructionRequestedToBeBuilt>({this, &Self::OnBuildRequested}),
        MessageHub::Subscribe<ConstructionWasAccepted>({this, &Self::OnAccepted}),
        MessageHub::Subscribe<ConstructionWasCancelled>({this, &Self::OnCancelled}),
        MessageHub::Subscribe<ConstructionWasRotated>({this, &Self::OnRotated}),
        MessageHub::Subscribe<ConstructionWasStashed>({this, &Self::OnStashed}),
        MessageHub::Subscribe<ConstructionWasDiscarded>({this, &Self::OnDiscarded}),
        MessageHub::Subscribe<PlayerHadDied>(
            {this, &ConstructionHelper::CancelConstruction},
            [](const PlayerHadDied& death) { return death.content.diedJustNow; }),
    };
}

void ConstructionModeController::OnDisable() {
    MessageHub::Unsubscribe(_tokens);
    // Nobody is left to accept or cancel a preview, as when a shark ends the building.
    ConstructionHelper::CancelConstruction();
}

void ConstructionModeController::OnBuildRequested(const NewConstructionRequestedToBeBuilt& message) {
    // A null recipe means that the piece comes from the inventory. Payment is only checked here,
    // not taken, and is checked again on acceptance, since the stock may change while the preview
    // is up.
    const auto [model, recipe] = message.content;
    if (recipe && !_inventoryController->IsResourcesEnough(recipe->ingredients)) {
        ErrorsHandler::LogError(this, InventoryError::NotEnoughResources);
    } else if (!recipe && !_inventoryController->Contains(model)) {
        // The store's entry can be tapped again while the store is laid out anew after the last one was
        // placed.
        return;
    } else if (!ConstructionModelExtension::CheckForConstructionLimit(model, *_gameRaft)) {
        // Reached only when the limit check gives false; a true result ends the request without a
        // preview. The new piece starts at cell zero and replaces any earlier preview.
        ConstructionHelper::Instantiate(model, recipe, Vector2i::Zero(), *_renderHelper);
    }
}

bool ConstructionModeController::CanPlace(const NewConstructionRequestedToBeBuiltArgs& request) const {
    const auto [model, recipe] = request;
    const bool isPaid = recipe ? _inventoryController->IsResourcesEnough(recipe->ingredients)
                               : _inventoryController->Contains(model);
    // A negative limit means no limit. With a limit of 2, one such piece on the raft leaves room
    // for another, while two do not; a limit of 0 refuses even the first.
    const int limit = ConstructionModelExtension::GetLimit(model);
    return model && isPaid && (limit < 0 || _gameRaft->GetConstructionsCount(model) < limit);
}

void ConstructionModeController::OnAccepted(const ConstructionWasAccepted& message) {
    if (!message.content.target) {
        return;
    }
    GameConstructionBeh* beh = GameConstructionBeh::Of(message.content.target.Get());
    // A piece that already stands on the raft is moved and costs nothing. The position in the
    // message serves this case alone: a new piece is placed as the current construction itself
    // stands.
    if (beh && !beh->IsNewConstruction()) {
        beh->SetNewPosition(message.content.positionToConstruct);
    } else if (const Construction construction = ConstructionHelper::GetCurrentConstruction()) {
        // The recipe is read before either call, because approving the placement clears it in the
        // helper. Its absence selects payment from the inventory.
        const models::RecipeModel* recipe = ConstructionHelper::GetCurrentRecipeModel();
        recipe ? ConstructFromRecipe(construction, *recipe) : ConstructFromInventory(construction);
    }
}

void ConstructionModeController::OnCancelled(const ConstructionWasCancelled& message) {
    CancelConstruct(GameConstructionBeh::Of(message.content.Get()));
}

void ConstructionModeController::OnRotated(const ConstructionWasRotated& message) {
    // Previews and pieces on the raft are turned alike; a node without the component is ignored.
    if (GameConstructionBeh* beh = GameConstructionBeh::Of(message.content.Get())) {
        beh->RotateConstruction(ROTATION_STEP);
    }
}

void ConstructionModeController::OnStashed(const ConstructionWasStashed& message) {
    // Setting the piece down comes first and is not undone, so a stash refused because of a
    // running research still ends the drag, with the piece on its valid cells. A preview gives
    // null here and is left as it is.
    if (const Construction construction = SetDownOnRaft(message.content);
        construction && CanStashConstruction(*construction)) {
        ErrorsHandler::LogError(this, PutConstructionToInventory(construction));
    }
}

void ConstructionModeController::OnDiscarded(const ConstructionWasDiscarded& message) {
    // As with a stash, a preview is passed over, and a refused removal leaves the piece where it
    // was set down.
    if (const Construction construction = SetDownOnRaft(message.content)) {
        DiscardConstruction(construction);
    }
}

bool ConstructionModeController::Refuse(std::string_view reason) const {
    GameLog::Error(this, reason);
    return false;
}

} // namespace tide
