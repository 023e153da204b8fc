/*
 * Runs a crafting queue on two slots: one holds the products of crafts not yet handed over, the
 * other those waiting for the player. Adding a craft charges a craft point and enlarges the
 * crafting pile. Refresh moves one craft's products across once the complete time has come, and
 * starts the next. No craft count is stored; it follows from the product count and the recipe's
 * amount. Refresh leaves the points charged, so ItemsClaimed must be called after a claim to work
 * them out again.
 */
#include "game/data/rules/production/WorkstationExtension.h"

#include "engine/base/Log.h"
#include "game/core/events/ProductionEvents.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "platform/backend/Backend.h"

namespace tide {

using records::ItemInSlot;
using records::WorkstationSlot;

namespace {

// Crafting comes first, so a list long enough for the completed slot has the crafting slot too.
// IsEmpty and Refresh rely on that and check the completed one alone.
constexpr int CRAFTING_SLOT = 0;
constexpr int COMPLETED_SLOT = 1;
constexpr int SLOT_COUNT = 2;

ItemInSlot& ContentOf(const WorkstationSlot& slot) {
    return slot.GetItemSlot().GetItemInSlot();
}

bool HoldsItems(const WorkstationSlot& slot) {
    return ItemInSlotExtension::AnyItem(ContentOf(slot));
}

std::shared_ptr<WorkstationSlot> GetSlot(const records::Workstation& workstation, int index) {
    return index < workstation.GetSlots().GetCount() ? workstation.GetSlots()[index] : nullptr;
}

// A slot with items accepts more of the same recipe only, because one recipe and one complete time
// serve its whole queue. An empty slot may still carry an old recipe, which doesn't matter. A null
// recipe is refused without a log entry.
bool CanQueue(const WorkstationSlot& slot, const models::RecipeModel* recipe) {
    if (recipe && (!recipe->item || recipe->amount < 1)) {
        Log::Error("Recipe {} makes nothing", recipe->bexelId);
        return false;
    }
    return recipe && (!HoldsItems(slot) || slot.GetRecipe() == recipe);
}

/// How many whole crafts the slot's products amount to.
int CountCrafts(const WorkstationSlot& slot) {
    // The division drops a remainder: 7 products at 3 per craft are 2 crafts.
    const models::RecipeModel* recipe = slot.GetRecipe();
    return recipe && recipe->amount > 0 ? ContentOf(slot).GetCount() / recipe->amount : 0;
}

/// The products of one craft. If the recipe has gone from the data, all that was paid for is handed over.
int GetBatchSize(const WorkstationSlot& crafting) {
    const models::RecipeModel* recipe = crafting.GetRecipe();
    return recipe && recipe->amount > 0 ? recipe->amount : ContentOf(crafting).GetCount();
}

/// Another item must be claimed first, or the new products would turn into it.
bool CanReceive(const WorkstationSlot& completed, const WorkstationSlot& crafting) {
    return !HoldsItems(completed) || ContentOf(completed).GetItem() == ContentOf(crafting).GetItem();
}

// CanReceive must have passed, since the products join whatever the completed slot holds. The
// recipe goes along because ItemsClaimed divides the completed count by its amount. The crafting
// slot is reduced last, as its item is still read before that.
void HandOverOneCraft(WorkstationSlot& crafting, WorkstationSlot& completed) {
    const int batchSize = GetBatchSize(crafting);
    completed.SetRecipe(crafting.GetRecipe());
    if (HoldsItems(completed)) {
        ItemInSlotExtension::IncreaseAmountOfItemsInSlot(ContentOf(completed), batchSize,
                                                         /*overrideMaxStack=*/true);
    } else {
        ItemInSlotExtension::PutNewItemInSlot(ContentOf(completed), ContentOf(crafting).GetItem(), batchSize);
    }
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot(ContentOf(crafting), batchSize);
}

/// Each queued craft starts when the one before it ends.
int CountFinishedCrafts(const WorkstationSlot& crafting) {
    if (!HoldsItems(crafting) || !WorkstationSlotExtension::IsProductionComplete(crafting)) {
        return 0;
    }
    // The recipe must exist here; OweCrafting checks it before calling. With a duration of 60 and
    // a complete time 130 seconds ago, 130 / 60 + 1 gives 3: the craft that ended then and two
    // after it. The floor of 1 prevents a division by zero.
    const ServerSeconds late = SecondsBetween(crafting.GetCompleteTime(), Backend::GetServerTime());
    const auto duration = static_cast<ServerSeconds>(std::max(crafting.GetRecipe()->duration, 1));
    return std::min(CountCrafts(crafting), Saturated(late / duration + 1));
}

void Owe(std::vector<models::Ingredient>& owed, const models::ItemModel* item, int count) {
    if (item && count > 0) {
        owed.emplace_back(item, count);
    }
}

/// The products of the finished crafts, and the price of the others. Without its recipe in the data, all that
/// was paid for is handed over.
void OweCrafting(std::vector<models::Ingredient>& owed, const WorkstationSlot& crafting) {
    const ItemInSlot& products = ContentOf(crafting);
    const models::RecipeModel* recipe = crafting.GetRecipe();
    if (!recipe) {
        Owe(owed, products.GetItem(), products.GetCount());
        return;
    }
    // With 2 products per craft, 10 products are 5 crafts. If 3 are finished, 10 - 2 * 2 = 6
    // products are owed, plus the ingredients of 2 crafts. Subtracting from the count also hands
    // over a remainder that fills no whole craft.
    const int unfinished = CountCrafts(crafting) - CountFinishedCrafts(crafting);
    Owe(owed, products.GetItem(),
        SaturatedDifference(products.GetCount(), SaturatedProduct(unfinished, recipe->amount)));
    for (const models::Ingredient& ingredient : recipe->ingredients) {
        Owe(owed, ingredient.item.Get(), SaturatedProduct(ingredient.count, unfinished));
    }
}

} // namespace

bool WorkstationSlotExtension::IsAvailable(const Slot& slot) {
    return !HoldsItems(slot);
}

bool WorkstationSlotExtension::IsProductionComplete(const Slot& slot) {
    return Backend::GetServerTime() >= slot.GetCompleteTime();
}

void WorkstationSlotExtension::StartProduction(Slot& slot, const models::RecipeModel* recipe) {
    // Counting from the previous end loses no time when Refresh comes late. With an end at 1000, a
    // duration of 60 and a Refresh at 1090, the next craft ends at 1060, so the following Refresh
    // can hand it over too. A complete time of 0 stands for no earlier craft.
    const ServerSeconds start =
        slot.GetCompleteTime() != 0 ? slot.GetCompleteTime() : Backend::GetServerTime();
    slot.SetCompleteTime(SecondsAfter(start, recipe ? recipe->duration : 0));
    GlobalEvents::Production().ProductionStarted.Invoke(slot.Share());
}

void WorkstationSlotExtension::AddProductionProcess(Slot& slot, const models::RecipeModel* recipe) {
    if (!CanQueue(slot, recipe)) {
        return;
    }
    ItemInSlot& content = ContentOf(slot);
    if (HoldsItems(slot)) {
        // The running craft keeps its complete time; the larger count alone lengthens the queue.
        ItemInSlotExtension::PutNewItemInSlot(content, recipe->item,
                                              SaturatedSum(content.GetCount(), recipe->amount));
    } else {
        slot.SetRecipe(recipe);
        ItemInSlotExtension::PutNewItemInSlot(content, recipe->item, recipe->amount);
        // Forgets the end of an earlier craft; otherwise StartProduction would count from it and
        // the new craft could be complete at once.
        slot.SetCompleteTime(0);
        StartProduction(slot, recipe);
    }
    GlobalEvents::Production().ProductionProcessAdded.Invoke(slot.Share());
}

// Ends the running craft alone. Its products still wait for Refresh, which times the next craft
// from this moment.
void WorkstationSlotExtension::Skip(Slot& slot) {
    slot.SetCompleteTime(Backend::GetServerTime());
}

std::shared_ptr<records::Workstation> WorkstationExtension::Create(std::uint32_t constructionId) {
    auto workstation = Workstation::Instantiate();
    workstation->SetConstructionId(constructionId);
    return workstation;
}

void WorkstationExtension::ValidateWorkstationSlots(Workstation& workstation, int slotsCount) {
    if (slotsCount != 0) {
        workstation.GetSlots().Resize(SLOT_COUNT);
    }
}

std::shared_ptr<WorkstationSlot> WorkstationExtension::GetCraftingSlot(const Workstation& workstation) {
    return GetSlot(workstation, CRAFTING_SLOT);
}

std::shared_ptr<WorkstationSlot> WorkstationExtension::GetCraftCompletedSlot(const Workstation& workstation) {
    return GetSlot(workstation, COMPLETED_SLOT);
}

std::shared_ptr<WorkstationSlot> WorkstationExtension::GetFirstSlotWithItem(const Workstation& workstation) {
    return workstation.GetSlots().Find(HoldsItems);
}

// False when there is no completed slot, so a workstation without slots doesn't count as empty.
bool WorkstationExtension::IsEmpty(const Workstation& workstation) {
    const SharedSlot completed = GetCraftCompletedSlot(workstation);
    return completed && !HoldsItems(*completed) && !HoldsItems(*GetCraftingSlot(workstation));
}

bool WorkstationExtension::IsAnySlotWorking(const Workstation& workstation) {
    const SharedSlot crafting = GetCraftingSlot(workstation);
    return crafting && WorkstationSlotExtension::IsInProgress(*crafting);
}

bool WorkstationExtension::HasAnyItemInSlot(const Workstation& workstation) {
    return workstation.GetSlots().Any(HoldsItems);
}

bool WorkstationExtension::HasRecipeInSlot(const Workstation& workstation,
                                           const models::RecipeModel* recipe) {
    return workstation.GetSlots().Any(
        [recipe](const WorkstationSlot& slot) { return slot.GetRecipe() == recipe; });
}

bool WorkstationExtension::HasItemToClaim(const Workstation& workstation) {
    const SharedSlot completed = GetCraftCompletedSlot(workstation);
    return completed && HoldsItems(*completed);
}

int WorkstationExtension::GetCraftingProcessesAmount(const Workstation& workstation) {
    const SharedSlot crafting = GetCraftingSlot(workstation);
    return crafting ? CountCrafts(*crafting) : 0;
}

float WorkstationExtension::GetProductionProgress(const Workstation& workstation,
                                                  const ICraftTimer& controller) {
    const SharedSlot crafting = GetCraftingSlot(workstation);
    if (!crafting || !HoldsItems(*crafting)) {
        return 0;
    }
    const models::RecipeModel* recipe = crafting->GetRecipe();
    // At least 1, so that a recipe without duration can't cause a division by zero. With 15
    // seconds left of 60, the progress is 0.75.
    const int duration = recipe ? std::max(recipe->duration, 1) : 1;
    return 1 - static_cast<float>(controller.GetTimeLeft(*crafting)) / static_cast<float>(duration);
}

int WorkstationExtension::GetProductionTimeLeft(const Workstation& workstation,
                                                const ICraftTimer& controller) {
    const SharedSlot crafting = GetCraftingSlot(workstation);
    return crafting && HoldsItems(*crafting) ? Saturated(controller.GetTimeLeft(*crafting)) : 0;
}

int WorkstationExtension::GetUsedCraftPoints(const Workstation& workstation) {
    return std::max(0, workstation.GetCraftPoints());
}

bool WorkstationExtension::AddProductionProcess(Workstation& workstation, const models::RecipeModel* recipe) {
    const SharedSlot crafting = GetCraftingSlot(workstation);
    if (!crafting || !CanQueue(*crafting, recipe)) {
        return false;
    }
    // The limit belongs to the recipe being added. Points above it, say 7 against 5, are cut to 5
    // even though the craft is refused.
    if (workstation.GetCraftPoints() >= recipe->craftPoints) {
        workstation.SetCraftPoints(recipe->craftPoints);
        return false;
    }
    // Charged before the slot changes, so listeners to the slot's events already see the new
    // points.
    workstation.SetCraftPoints(std::min(recipe->craftPoints, GetUsedCraftPoints(workstation) + 1));
    WorkstationSlotExtension::AddProductionProcess(*crafting, recipe);
    return true;
}

// Moves at most one craft per call, so catching up on several takes several calls. While the
// completed slot holds another item, nothing changes and the complete time stays, so the wait
// costs the queue no time.
void WorkstationExtension::Refresh(Workstation& workstation) {
    const SharedSlot crafting = GetCraftingSlot(workstation);
    const SharedSlot completed = GetCraftCompletedSlot(workstation);
    if (!completed || !WorkstationSlotExtension::CanClaim(*crafting) || !CanReceive(*completed, *crafting)) {
        return;
    }
    HandOverOneCraft(*crafting, *completed);
    if (HoldsItems(*crafting)) {
        WorkstationSlotExtension::StartProduction(*crafting, crafting->GetRecipe());
    }
    GlobalEvents::Production().ReadyToClaim.Invoke(completed);
}

void WorkstationExtension::ItemsClaimed(Workstation& workstation, int count) {
    const SharedSlot completed = GetCraftCompletedSlot(workstation);
    const models::RecipeModel* recipe = completed ? completed->GetRecipe() : nullptr;
    const int queued = GetCraftingProcessesAmount(workstation);
    if (!recipe) {
        workstation.SetCraftPoints(queued);
        return;
    }
    const int belowLimit =
        std::min(0, SaturatedDifference(workstation.GetCraftPoints(), recipe->craftPoints));
    // Products left after a partial claim keep their points: with 3 per craft, 4 left and 2 crafts
    // queued, 4 / 3 + 2 gives 3.
    const int besidesQueued = ContentOf(*completed).GetCount() != 0 ? CountCrafts(*completed) : belowLimit;
    workstation.SetCraftPoints(std::max(0, SaturatedSum(queued, besidesQueued)));
    GlobalEvents::Production().NewItemCrafted.Invoke(recipe, count);
}

std::vector<models::Ingredient> WorkstationExtension::TakeAllOwed(Workstation& workstation) {
    std::vector<models::Ingredient> owed;
    if (const SharedSlot completed = GetCraftCompletedSlot(workstation)) {
        Owe(owed, ContentOf(*completed).GetItem(), ContentOf(*completed).GetCount());
    }
    if (const SharedSlot crafting = GetCraftingSlot(workstation); crafting && HoldsItems(*crafting)) {
        OweCrafting(owed, *crafting);
    }
    // Emptying comes after both slots have been read, since the debts are worked out from their
    // contents.
    for (const auto& slot : workstation.GetSlots()) {
        ItemInSlotExtension::RemoveItemFromSlot(ContentOf(*slot));
    }
    workstation.SetCraftPoints(0);
    return owed;
}

} // namespace tide
