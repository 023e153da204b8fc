/*
 * Routes the use of an item stack to whatever handles its kind: construction mode, research, the
 * map, equipment or, as the last resort, consumption. The same class serves the craft button,
 * which either opens construction mode or crafts by hand. The handlers report by return value
 * whether they took the stack, and the first to accept it ends the search. Research and map items
 * lose one unit from the stack when used, while building leaves the stack as it is.
 */
#include "game/raft/inventory/UseController.h"

#include "game/core/CurrentGameMode.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/ConsumeController.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/world/LocationsController.h"

namespace tide {

using records::ItemInSlot;

namespace {

// Null covers two cases: the stack has no research action, or the action refers to no research.
// CanResearch and TryToResearch both rely on this, so they agree on what counts.
const models::ResearchModel* GetResearch(const ItemInSlot& stack) {
    const auto* action = ItemInSlotExtension::GetActionOfType<models::ItemActionResearch>(stack);
    return action ? action->research.Get() : nullptr;
}

const models::LocationConfig* GetLocation(const ItemInSlot& stack) {
    const auto* action = ItemInSlotExtension::GetActionOfType<models::ItemActionMap>(stack);
    return action ? action->location.Get() : nullptr;
}

} // namespace

UseController::UseController(ConsumeController& consumeController, ProductionController& productionController,
                             LocationsController& locationsController,
                             InventoryController& inventoryController, CurrentGameMode& currentGameMode)
    : _consumeController(consumeController), _productionController(productionController),
      _locationsController(locationsController), _inventoryController(inventoryController),
      _currentGameMode(currentGameMode) {}

void UseController::UseItem(ItemInSlot& stack) {
    if (!ItemInSlotExtension::AnyItem(stack)) {
        return;
    }
    const auto kept = stack.Share(); // A listener may take its slot away.
    // Constructions are tested first and nothing is deducted for them here.
    if (ShouldBuild(stack.GetItem())) {
        // Evaluation stops at the first handler that returns true. A wearable that could not be
        // put on returns false as well, so it goes on to ConsumeItem.
        Build(this, stack.GetItem());
    } else if (!TryToResearch(stack) && !TryToLearnMap(stack) && !TryToEquip(stack)) {
        _consumeController.ConsumeItem(stack);
    }
}

// Repeats the tests that UseItem dispatches on without calling it, so a new kind of use has to be
// added in both places.
bool UseController::CanUseItem(const ItemInSlot& stack) {
    return stack.GetCount() > 0 &&
           (ShouldBuild(stack.GetItem()) || ConsumeController::CanConsumeItem(stack) || CanResearch(stack) ||
            IsMap(stack));
}

bool UseController::CanResearch(const ItemInSlot& stack) {
    return GetResearch(stack) != nullptr;
}

bool UseController::IsMap(const ItemInSlot& stack) {
    return GetLocation(stack) != nullptr;
}

// A null item gives false, since dynamic_cast of a null pointer yields null.
bool UseController::ShouldBuild(const models::ItemModel* item) {
    return dynamic_cast<const models::ConstructionModel*>(item) != nullptr;
}

// A null recipe, or one with no item, falls through to Craft, where the production controller
// answers RecipeIsNotAvailable and the player is told.
void UseController::CraftItem(const Value& sender, const models::RecipeModel* recipe) {
    if (recipe && ShouldBuild(recipe->item)) {
        Build(sender, recipe);
    } else {
        Craft(recipe);
    }
}

void UseController::Craft(const models::RecipeModel* recipe) {
    const ProductionStatus status = _productionController.CraftRecipe(recipe);
    ErrorsHandler::LogError(this, status);
    // No workstation is passed above, so success is reported as Completed: the product has already
    // been handed over when this event goes out.
    if (status == ProductionStatus::Completed) {
        GlobalEvents::Production().ItemCraftStarted.Invoke(recipe);
    }
}

void UseController::Build(const Value& sender, const Value& data) {
    // The choice is published before the mode changes and the window closes, so it is already
    // announced when either of them takes effect.
    MessageHub::Publish<WndSetUp>(sender, {.tabType = TabType::None, .setup = data});
    _currentGameMode.SetGameMode(GameMode::ConstructionsStore);
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
}

bool UseController::IsResourcesEnough(const models::RecipeModel* recipe) const {
    return _productionController.IsResourcesEnough(recipe);
}

bool UseController::IsRecipeAvailable(const models::RecipeModel* recipe) const {
    return _productionController.IsRecipeAvailable(recipe);
}

bool UseController::TryToResearch(ItemInSlot& stack) {
    const models::ResearchModel* research = GetResearch(stack);
    if (!research) {
        return false;
    }
    // Must come before the decrease, because it reads the item from a stack that may be about to
    // run out.
    CheckForExternalItemUsage(stack);
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot(stack, 1);
    const bool isNew = _productionController.AddNewResearch(research);
    // A blueprint learned on the spot is not announced as acquired. Otherwise the event carries
    // isNew, which tells a first copy from a repeated one.
    if (!_productionController.TryToAutoLearnResearch(research)) {
        GlobalEvents::Inventory().BlueprintAcquired.Invoke(research, isNew);
    }
    return true;
}

bool UseController::TryToLearnMap(ItemInSlot& stack) {
    const models::LocationConfig* location = GetLocation(stack);
    if (!location) {
        return false;
    }
    // The location pointer was read from the stack beforehand, so the unit can be spent last.
    _locationsController.OpenNewLocation(location);
    CheckForExternalItemUsage(stack);
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot(stack, 1);
    return true;
}

bool UseController::TryToEquip(ItemInSlot& stack) {
    if (!ItemModelExtension::HasWearableAction(stack.GetItem())) {
        return false;
    }
    // The inventory controller equips from a slot, while only a stack is at hand here, so a
    // temporary slot of no type carries it.
    const auto wrapper = ItemSlotExtension::Create(SlotType::None);
    wrapper->SetItemInSlot(stack.Share());
    return _inventoryController.TryToEquip(*wrapper);
}

// Reports a single unit whatever the size of the stack, since one use spends one.
void UseController::CheckForExternalItemUsage(const ItemInSlot& stack) {
    if (!_inventoryController.IsMyItemSlot(stack)) {
        GlobalEvents::Inventory().ItemPickedUp.Invoke(stack.GetItem(), 1);
    }
}

} // namespace tide
