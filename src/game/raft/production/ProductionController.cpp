/*
 * Runs everything on the raft that takes time or ingredients: crafts by hand and on workstations,
 * repairs, upgrade skips and research. It works on the saved production records, finds those of a
 * construction by its id, and leaves payments and refunds to the inventory controller. A craft is
 * first checked without changing anything, and the status of that check selects the route.
 * Research has one current entry, which must be claimed before another can start. When a
 * construction goes, its contents are taken out before its records are deleted.
 */
#include "game/raft/production/ProductionController.h"

#include "engine/base/Random.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/data/GameProfile.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/data/rules/production/FeatureExtensions.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "game/data/rules/production/ProductionExtension.h"
#include "game/data/rules/production/ResearchesExtension.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "platform/backend/Backend.h"

namespace tide {

using models::Ingredient;
using models::RecipeModel;
using records::WorkstationSlot;

namespace {

constexpr int PERCENT = 100;

// Recipes are compared by address, and the slot must still hold something: a slot that names the
// recipe but is empty does not count.
bool HoldsProductsOf(const records::Workstation& workstation, const RecipeModel* recipe) {
    return workstation.GetSlots().Any([recipe](const WorkstationSlot& slot) {
        return slot.GetRecipe() == recipe && ItemSlotExtension::AnyItem(slot.GetItemSlot());
    });
}

template <class Feature>
std::shared_ptr<Feature> FindRecordOf(const records::RecordList<Feature>& features,
                                      const GameConstruction& construction) {
    return features.Find([&](const Feature& it) { return it.GetConstructionId() == construction.GetId(); });
}

std::vector<Ingredient> TakeAllFrom(records::Inventory& inventory) {
    std::vector<Ingredient> taken;
    for (const auto& slot : inventory.GetItemSlots()) {
        if (ItemSlotExtension::AnyItem(*slot)) {
            records::ItemInSlot& stack = slot->GetItemInSlot();
            // Item and count are noted before the slot is cleared on the next line, since
            // afterwards they could no longer be read.
            taken.emplace_back(stack.GetItem(), stack.GetCount());
            ItemInSlotExtension::RemoveItemFromSlot(stack);
        }
    }
    return taken;
}

// Only the count becomes 0 and the item stays, so a free skip passes through the same payment call
// as a paid one.
Ingredient WaiveIf(bool isFree, Ingredient price) {
    price.SetCount(isFree ? 0 : price.count);
    return price;
}

// A construction without a repair price gets an empty list, so callers need no special case.
std::vector<Ingredient> GetRepairPrice(const GameConstruction& construction) {
    return construction.GetRepairPrice().value_or(std::vector<Ingredient>{});
}

} // namespace

ProductionController::ProductionController(GameProfile& profile, InventoryController& inventoryController,
                                           GameRaft& gameRaft)
    : _production(profile.GetProduction()), _playerInfo(profile.GetPlayerInfo()),
      _inventoryController(inventoryController), _gameRaft(gameRaft) {
    GlobalEvents::Raft().ConstructionRemoved.Add({this, &ProductionController::OnConstructionRemoved});
    // Runs last because it reads and may change the production records bound above.
    SettleSavedResearch();
}

// Crafting

ProductionStatus ProductionController::CraftRecipe(Recipe recipe, const GameConstruction* workstation) {
    const ProductionStatus status = CheckCraft(recipe, workstation);
    // Started and Completed from the check only name the route: on a workstation or by hand. Any
    // other status is a refusal and is returned as it is. The workstation can be dereferenced here
    // because a null one never passes as Started.
    if (status == ProductionStatus::Started) {
        return CraftOnWorkstation(*recipe, *workstation);
    }
    return status == ProductionStatus::Completed ? CraftByHand(*recipe) : status;
}

ProductionStatus ProductionController::CheckCraft(Recipe recipe, const GameConstruction* workstation) const {
    // Comes first because it also rejects a null recipe, which the checks below dereference.
    if (!IsRecipeAvailable(recipe) || !recipe->item) {
        return ProductionStatus::RecipeIsNotAvailable;
    }
    if (_playerInfo.GetLevel() < recipe->requiredLevel) {
        return ProductionStatus::LevelRequired;
    }
    if (!IsResourcesEnough(recipe)) {
        return ProductionStatus::NotEnoughIngredients;
    }
    // A recipe that names a construction needs a workstation. One that names none is made by hand.
    return recipe->construction ? CheckWorkstationCraft(*recipe, workstation) : ProductionStatus::Completed;
}

ProductionStatus ProductionController::CraftByHand(const RecipeModel& recipe) {
    // Ingredients go before the product arrives, so a slot that they empty can take it. If the
    // product still doesn't fit, they are refunded.
    _inventoryController.TryToTakeResources(recipe.ingredients);
    if (!TryToGiveProduct(recipe)) {
        _inventoryController.Refund(recipe.ingredients);
        return ProductionStatus::InventoryIsFull;
    }
    // Reports the amount from the recipe, not the count that was stored, which for a durable item
    // is its durability.
    GlobalEvents::Production().NewItemCrafted.Invoke(&recipe, recipe.amount);
    return ProductionStatus::Completed;
}

/// All of it or nothing. With no room at all it is still offered, because a larger bag needs none.
bool ProductionController::TryToGiveProduct(const RecipeModel& recipe) {
    // For an item with durability the count is its condition, so it is handed over at the full
    // maxStack: a tool with a maxStack of 50 arrives as 50, whatever amount the recipe gives.
    int amount = ItemModelExtension::HasDurabilityAction(recipe.item) ? recipe.item->maxStack : recipe.amount;
    const int room = _inventoryController.GetAvailableSlotsForItem(recipe.item);
    // Partial room is refused before anything is added: 10 pieces with room for 4 fail here. With
    // room for 0 the decision is left to PickUpItem.
    if (room > 0 && room < amount) {
        return false;
    }
    // Only a full inventory counts as failure; with any other result the ingredients stay spent.
    return _inventoryController.PickUpItem(recipe.item, amount) != InventoryError::InventoryIsFull;
}

ProductionStatus ProductionController::CheckWorkstationCraft(const RecipeModel& recipe,
                                                             const GameConstruction* workstation) const {
    if (!workstation) {
        return ProductionStatus::WrongConstructionRecipePair;
    }
    if (!ItemModelExtension::HasProductionAction(recipe.construction)) {
        return ProductionStatus::WorkstationDoesntHaveProductionAction;
    }
    if (workstation->GetUpgradeStartTime() != 0) {
        return ProductionStatus::AllSlotsAreBusy; // The next grade starts with no queue.
    }
    // Fails when the construction has no workstation record, or when its slots hold products but
    // none of this recipe.
    if (!CanAddNewCraftToConstruction(*workstation, &recipe)) {
        return ProductionStatus::AllCraftPointsAreUsed;
    }
    if (!HasAvailableCraftPoints(&recipe, *workstation)) {
        return ProductionStatus::AllSlotsAreBusy; // Every craft point of the recipe is in use.
    }
    return ProductionStatus::Started;
}

ProductionStatus ProductionController::CraftOnWorkstation(const RecipeModel& recipe,
                                                          const GameConstruction& workstation) {
    // Started before payment, so a workstation that has no place for the craft costs the player
    // nothing.
    if (!ProductionExtension::StartProductionOnWorkstation(_production, &recipe, workstation)) {
        return ProductionStatus::AllSlotsAreBusy;
    }
    // Needs the craft to be queued already, since it finishes the slot that is being worked on.
    RollInstantCraft(workstation);
    _inventoryController.TryToTakeResources(recipe.ingredients);
    return ProductionStatus::Started;
}

void ProductionController::RollInstantCraft(const GameConstruction& workstation) {
    const auto* instant = ItemModelExtension::GetInstantCraftChanceAction(workstation.GetModel());
    // With a chance of 25 the rolls 0 to 24 succeed, and with a chance of 0 none does.
    if (instant && Random::Range(0, PERCENT) < instant->chance) {
        // Neither pointer is checked, so call this only right after a craft was started on the
        // same workstation.
        WorkstationSlotExtension::Skip(*WorkstationExtension::GetCraftingSlot(*GetWorkstation(workstation)));
    }
}

// Only takes the ingredients: level and availability are not checked here. A null recipe is
// answered like a lack of ingredients.
ProductionStatus ProductionController::TakeResourcesForConstructionCraft(Recipe recipe) {
    return recipe && _inventoryController.TryToTakeResources(recipe->ingredients)
               ? ProductionStatus::Completed
               : ProductionStatus::NotEnoughIngredients;
}

// A recipe is open either by its own flag from the start or because the saved records list it as
// learned.
bool ProductionController::IsRecipeAvailable(Recipe recipe) const {
    return recipe && (recipe->available || ProductionExtension::IsRecipeAvailable(_production, recipe));
}

bool ProductionController::IsResourcesEnough(Recipe recipe) const {
    return recipe && _inventoryController.IsResourcesEnough(recipe->ingredients);
}

records::RecordList<records::Recipe>& ProductionController::GetAllRecipes() const {
    return _production.GetRecipes();
}

int ProductionController::GetTotalItemsCountInInventoriesAndStorage(const models::ItemModel* item) const {
    int total = _inventoryController.GetCarriedCount(item);
    for (const auto& storage : GetAllStorages()) {
        const int stored =
            _inventoryController.GetTotalItemsCountAvailableToTake(item, &storage->GetInventory());
        // Saturates instead of overflowing, so very large stores can't turn the total negative.
        total = SaturatedSum(total, stored);
    }
    return total;
}

// A construction's records

std::shared_ptr<records::Workstation>
ProductionController::GetWorkstation(const GameConstruction& construction) const {
    return ProductionExtension::GetWorkstation(_production, construction);
}

std::shared_ptr<records::RainCatcher>
ProductionController::GetRainCatcher(const GameConstruction& construction) const {
    return ProductionExtension::GetRainCatcher(_production, construction);
}

std::shared_ptr<records::ExternalStorage>
ProductionController::GetExternalStorage(const GameConstruction& construction) const {
    return ProductionExtension::GetExternalStorage(_production, construction);
}

std::shared_ptr<records::ConstructionHarpoon>
ProductionController::GetConstructionHarpoon(const GameConstruction& construction) const {
    return ProductionExtension::GetConstructionHarpoon(_production, construction);
}

std::shared_ptr<records::ConstructionFeature>
ProductionController::GetConstructionFeature(const GameConstruction& construction) const {
    return ProductionExtension::GetConstructionFeature(_production, construction);
}

records::RecordList<records::ExternalStorage>& ProductionController::GetAllStorages() const {
    return _production.GetExternalStorage();
}

/// What a construction held when it went down with the floor under it goes to the mail box, and the player is
/// told so. A piece lost to the sea is told of even when it held nothing, as what it stood for on the raft
/// went with it. One put away holding water, or thrown overboard holding items, gives them back to the hero.
void ProductionController::ConstructionRemoved(const GameConstruction& construction) {
    // Empties the records at once, before it is known where the contents go, so nothing can be
    // handed out twice.
    const std::vector<Ingredient> held = TakeAllHeld(construction);
    // Kept in a variable because it decides both the destination and the message.
    const bool hasSunk = HasSunk(construction);
    if (hasSunk) {
        _inventoryController.SendAllByMail(held);
    } else {
        _inventoryController.Refund(held);
    }
    // At most one message is shown. A sunken storage with items gets the storage text, and any
    // other sunken piece that held something gets the station text. An empty one falls to the
    // second branch, which speaks only if the raft counts it as lost.
    if (hasSunk && !held.empty()) {
        const bool isStorage = construction.GetModel()->type == ConstructionType::Storage;
        ErrorsHandler::LogError(this,
                                isStorage ? "Msg/STORAGE_LOST_TO_THE_SEA" : "Msg/STATION_LOST_TO_THE_SEA");
    } else if (_gameRaft.IsLost(construction)) {
        ErrorsHandler::LogError(this, construction.IsBase() ? "Msg/DECK_LOST_TO_THE_SEA"
                                                            : "Msg/PIECE_LOST_TO_THE_SEA");
    }
    // Has to be last, as TakeAllHeld looks up these very records.
    ProductionExtension::RemoveConstructionFeatures(_production, construction);
}

/// By its id alone: the records of a destroyed construction are still its own.
std::vector<Ingredient> ProductionController::TakeAllHeld(const GameConstruction& construction) {
    std::vector<Ingredient> held;
    const auto add = [&held](std::vector<Ingredient> more) {
        std::ranges::move(more, std::back_inserter(held));
    };
    if (const auto workstation = FindRecordOf(_production.GetWorkstations(), construction)) {
        // Takes what the workstation owes the player, which is gathered in one list with water and
        // stored items.
        add(WorkstationExtension::TakeAllOwed(*workstation));
    }
    if (const auto rainCatcher = FindRecordOf(_production.GetRainCatchers(), construction)) {
        add(RainCatcherExtension::TakeAll(*rainCatcher));
    }
    if (const auto storage = FindRecordOf(_production.GetExternalStorage(), construction)) {
        add(TakeAllFrom(storage->GetInventory()));
    }
    return held;
}

/// Destroyed, or left with no floor under it.
bool ProductionController::HasSunk(const GameConstruction& construction) const {
    // A piece thrown overboard while its floor still stands has not sunk, so its contents go back
    // to the hero and not to the mail box.
    return construction.IsDestroyed() || !_gameRaft.GetBoard().HasAnyBasement(construction);
}

// Blocks on queued or unclaimed crafts first, then on stored items. Water in a rain catcher is no
// obstacle, because ConstructionRemoved gives it back.
InventoryError ProductionController::CanPutIntoInventory(const GameConstruction& construction) const {
    const auto workstation = GetWorkstation(construction);
    if (workstation && WorkstationExtension::HasAnyItemInSlot(*workstation)) {
        return InventoryError::WorkStationIsWorking;
    }
    const auto storage = GetExternalStorage(construction);
    return storage && !InventoryExtension::IsEmpty(storage->GetInventory()) ? InventoryError::NotEmpty
                                                                            : InventoryError::None;
}

// Workstations

bool ProductionController::CanAddNewCraftToConstruction(const GameConstruction& construction,
                                                        Recipe recipe) const {
    const auto workstation = GetWorkstation(construction);
    if (!workstation) {
        return false;
    }
    // An empty workstation takes any recipe, and a busy one only a recipe it already holds
    // products of. The comparison lets a full queue through on purpose of the later check: with 3
    // of 3 points used this passes, then HasAvailableCraftPoints fails and the status is
    // AllSlotsAreBusy.
    return WorkstationExtension::IsEmpty(*workstation) ||
           (HoldsProductsOf(*workstation, recipe) &&
            GetUsedCraftPoints(*workstation) <= GetMaxCraftPoints(recipe));
}

bool ProductionController::IsWorkstationWorking(const GameConstruction& construction) const {
    const auto workstation = GetWorkstation(construction);
    return workstation && WorkstationExtension::IsAnySlotWorking(*workstation);
}

bool ProductionController::IsWorkstationHasItemToClaim(const GameConstruction& construction) const {
    const auto workstation = GetWorkstation(construction);
    return workstation && WorkstationExtension::HasItemToClaim(*workstation);
}

int ProductionController::GetUsedCraftPoints(const GameConstruction& construction) const {
    const auto workstation = GetWorkstation(construction);
    // A construction without a workstation record uses no points.
    return workstation ? GetUsedCraftPoints(*workstation) : 0;
}

int ProductionController::GetUsedCraftPoints(const records::Workstation& workstation) {
    return WorkstationExtension::GetUsedCraftPoints(workstation);
}

// The -1 for a null recipe makes HasAvailableCraftPoints false even on an idle workstation, since
// 0 is not below -1.
int ProductionController::GetMaxCraftPoints(Recipe recipe) {
    return recipe ? recipe->craftPoints : -1;
}

float ProductionController::CraftPointsProgress(Recipe recipe, const GameConstruction& construction) const {
    const int most = GetMaxCraftPoints(recipe);
    // A recipe with 0 craft points reports no progress, which avoids a division by zero.
    return most == 0 ? 0 : static_cast<float>(GetUsedCraftPoints(construction)) / static_cast<float>(most);
}

bool ProductionController::HasAvailableCraftPoints(Recipe recipe,
                                                   const GameConstruction& construction) const {
    // Strictly below: with a limit of 3, a craft may be added at 2 used points but not at 3.
    return GetUsedCraftPoints(construction) < GetMaxCraftPoints(recipe);
}

// Compares levels only, so a construction of another kind with a high enough level passes too. The
// caller has to match the kind.
bool ProductionController::HasRequiredConstructionLevel(Recipe recipe, const GameConstruction& construction) {
    return recipe && recipe->construction && construction.GetModel() &&
           construction.GetModel()->level >= recipe->construction->level;
}

ServerSeconds ProductionController::GetTimeLeft(const WorkstationSlot& slot) const {
    // A frozen timer other than 0 replaces the time of every slot, and skip prices follow it
    // because they are computed from this result. 0 means that the real clock counts.
    return _frozenCraftTimer != 0 ? _frozenCraftTimer
                                  : SecondsBetween(Backend::GetServerTime(), slot.GetCompleteTime());
}

// Worked out from the time left at the moment of the call, so the price shown earlier may differ
// from the one that SkipForGold takes.
Ingredient ProductionController::GetSkipForGoldPrice(const WorkstationSlot& slot) const {
    return WaiveIf(_isCraftSkippingForFree,
                   ProductionConfigExtension::GetGoldPriceForTimeAcceleration(
                       ProductionConfigExtension::GetSelected(), Saturated(GetTimeLeft(slot))));
}

ProductionStatus ProductionController::SkipForGold(WorkstationSlot& slot) {
    // Payment doubles as the check: the slot is not touched unless the price was taken.
    if (!_inventoryController.TryToTakeResources(GetSkipForGoldPrice(slot))) {
        return ProductionStatus::NotEnoughIngredients;
    }
    WorkstationSlotExtension::Skip(slot);
    return ProductionStatus::Completed;
}

void ProductionController::SpeedUpForAd(WorkstationSlot& slot) {
    // Counts from now: with 100 seconds left and an ad worth 60, the craft completes 40 seconds
    // from now. The result is not held at 0, so 30 seconds left gives -30.
    const int secondsLeft = Saturated(GetTimeLeft(slot)) - ProductionConfigExtension::GetSelected().speedUpAd;
    slot.SetCompleteTime(SecondsAfter(Backend::GetServerTime(), secondsLeft));
}

// Repairs and upgrades

ProductionStatus ProductionController::RepairConstruction(GameConstruction& construction) {
    // The construction is repaired only once the price has been taken. CanRepair asks about the
    // same price without spending anything.
    if (!_inventoryController.TryToTakeResources(GetRepairPrice(construction))) {
        return ProductionStatus::NotEnoughIngredients;
    }
    construction.Repair();
    return ProductionStatus::Completed;
}

bool ProductionController::CanRepair(const GameConstruction& construction) const {
    return _inventoryController.IsResourcesEnough(GetRepairPrice(construction));
}

ProductionStatus ProductionController::SkipConstructionUpgradeForGold(GameConstruction* construction) {
    if (!construction) {
        return ProductionStatus::WrongConstructionRecipePair;
    }
    // The price depends on the upgrade as it stands, so it is taken before the start time moves.
    if (!_inventoryController.TryToTakeResources(
            ConstructionUpgradeExtension::GetUpgradePrice(*construction))) {
        return ProductionStatus::NotEnoughIngredients;
    }
    // Moving the start back by exactly the time left ends the wait: a start at 1000 with 40
    // seconds to go becomes 960. The max keeps an overdue upgrade where it is. The swap to the
    // next grade is not done here.
    const int secondsLeft = std::max(0, ConstructionUpgradeExtension::UpgradeTimeLeft(*construction));
    construction->SetUpgradeStartTime(construction->GetUpgradeStartTime() - secondsLeft);
    return ProductionStatus::Completed;
}

// Research

const models::ResearchModel* ProductionController::GetCurrentResearch() const {
    return _production.GetResearches().GetCurrent().GetModel();
}

bool ProductionController::IsResearchAvailable(Research research) const {
    return research && ProductionExtension::IsResearchAvailable(_production, research);
}

records::RecordList<records::Research>& ProductionController::GetAvailableResearches() const {
    return _production.GetResearches().GetAvailable();
}

void ProductionController::SetCurrentResearch(Research research) {
    ResearchesExtension::SetCurrentResearch(_production.GetResearches(), research);
}

ProductionStatus ProductionController::StartResearch(Research research) {
    if (IsAnyResearchInProgress()) {
        // A finished research is claimed on the way, so the player need not do it first. An
        // unfinished one stops the start with ResearchIsNotCompleted. The claim stands even if the
        // new research then turns out not to be available.
        if (const ProductionStatus claim = ClaimCurrentResearch(); claim != ProductionStatus::Completed) {
            return claim;
        }
    }
    if (!IsResearchAvailable(research)) {
        return ProductionStatus::ResearchIsNotAvailable;
    }
    SetCurrentResearch(research);
    MessageHub::Publish<ResearchStarted>(this, research);
    return ProductionStatus::Started;
}

ProductionStatus ProductionController::ClaimCurrentResearch() {
    if (!IsAnyResearchInProgress()) {
        return ProductionStatus::NoResearchInProgress;
    }
    if (!CanClaimResearch()) {
        return ProductionStatus::ResearchIsNotCompleted;
    }
    // Must run before the current research is cleared, since it reads which one to turn into a
    // recipe.
    ProductionExtension::MoveResearchToRecipes(_production, GetCurrentResearch());
    SetCurrentResearch(nullptr);
    return ProductionStatus::Completed;
}

ServerSeconds ProductionController::GetTimeLeftForCurrentResearch() const {
    // As with crafts, a frozen timer other than 0 hides the real time left.
    return _frozenResearchTimer != 0
               ? _frozenResearchTimer
               : ResearchesExtension::GetTimeLeftForCurrentResearch(_production.GetResearches());
}

// Applies only to research that takes no time and whose recipe is still unknown. On false the
// research stays in the records for the player to start, and the caller announces the blueprint.
bool ProductionController::TryToAutoLearnResearch(Research research) {
    // A copy of a known blueprint teaches nothing: it is announced as a copy, not as a new recipe.
    if (!research || research->duration != 0 || IsRecipeAvailable(research->recipe)) {
        return false;
    }
    ProductionExtension::MoveResearchToRecipes(_production, research);
    return true;
}

bool ProductionController::AddNewResearch(Research research) {
    return ProductionExtension::AddNewResearch(_production, research);
}

void ProductionController::SpeedUpCurrentResearchForAd() {
    ResearchesExtension::SpeedUpCurrentResearchForAd(_production.GetResearches());
}

// The count drops to 0 while skipping is free, but SkipCurrentResearchForGold still goes through
// the payment.
Ingredient ProductionController::GetSkipCurrentResearchForGoldPrice() const {
    return WaiveIf(_isResearchSkippingForFree,
                   ResearchesExtension::GetSkipForGoldPrice(_production.GetResearches()));
}

ProductionStatus ProductionController::SkipCurrentResearchForGold() {
    if (!_inventoryController.TryToTakeResources(GetSkipCurrentResearchForGoldPrice())) {
        return ProductionStatus::NotEnoughIngredients;
    }
    // Only ends the wait. The recipe is learned when the research is claimed.
    ResearchesExtension::SkipCurrentResearch(_production.GetResearches());
    return ProductionStatus::Completed;
}

/// A research that the window would not list could never be claimed, and would block all others.
void ProductionController::SettleSavedResearch() {
    const Research saved = GetCurrentResearch();
    // Two cases are settled at load: the recipe was already learned in another way, or the
    // research is not visible.
    if (saved && (ProductionExtension::IsRecipeAvailable(_production, saved->recipe) || !saved->visible)) {
        // The skip has to come first, because ClaimCurrentResearch refuses a research that is not
        // completed. The claim then adds the recipe and frees the place for the next one.
        ResearchesExtension::SkipCurrentResearch(_production.GetResearches());
        ClaimCurrentResearch();
    }
}

void ProductionController::OnConstructionRemoved(const std::shared_ptr<GameConstruction>& construction) {
    constexpr ItemSpecialType STATION = ItemSpecialType::ResearchStation;
    // Research survives as long as one station remains: with two, losing the first changes
    // nothing. The count must no longer include the removed piece when this runs.
    if (IsAnyResearchInProgress() &&
        ItemModelExtension::HasItemSpecialType(construction->GetModel(), STATION) &&
        _gameRaft.GetConstructionsCountBySpecialType(STATION) == 0) {
        // Drops the research without a claim, so no recipe is learned from it.
        SetCurrentResearch(nullptr);
    }
}

} // namespace tide
