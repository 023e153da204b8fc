#pragma once

#include "game/data/models/items/Ingredient.h"
#include "game/data/records/ConstructionFeatures.h"

#include <vector>

namespace tide {

/// Says how long a craft has left. The production service does, because a tutorial can freeze the timer.
class ICraftTimer {
public:
    virtual ~ICraftTimer() = default;
    [[nodiscard]] virtual ServerSeconds GetTimeLeft(const records::WorkstationSlot& slot) const = 0;
};

/// The rules of one slot of a workstation.
class WorkstationSlotExtension {
    using Slot = records::WorkstationSlot;

public:
    [[nodiscard]] static std::shared_ptr<Slot> Create() { return Slot::Instantiate(); }

    /// Holds nothing.
    static bool IsAvailable(const Slot& slot);
    static bool IsInProgress(const Slot& slot) { return !IsAvailable(slot) && !IsProductionComplete(slot); }
    static bool CanClaim(const Slot& slot) { return !IsAvailable(slot) && IsProductionComplete(slot); }
    static bool IsProductionComplete(const Slot& slot);

    /// Starts a craft when the last one ended, or now if there was none.
    static void StartProduction(Slot& slot, const models::RecipeModel* recipe);
    /// Starts or queues one craft; does nothing while the slot is busy with another recipe.
    static void AddProductionProcess(Slot& slot, const models::RecipeModel* recipe);
    static void Skip(Slot& slot);
};

/// A workstation's queue. Its crafting slot holds the products of every queued craft, and its completed slot
/// those that wait to be claimed.
class WorkstationExtension {
    using Workstation = records::Workstation;
    using SharedSlot = std::shared_ptr<records::WorkstationSlot>;

public:
    [[nodiscard]] static std::shared_ptr<Workstation> Create(std::uint32_t constructionId);
    /// Keeps exactly two slots, unless `slotsCount` is 0.
    static void ValidateWorkstationSlots(Workstation& workstation, int slotsCount);

    // Each is null when there is no such slot.

    static SharedSlot GetCraftingSlot(const Workstation& workstation);
    static SharedSlot GetCraftCompletedSlot(const Workstation& workstation);
    static SharedSlot GetFirstSlotWithItem(const Workstation& workstation);

    static bool IsEmpty(const Workstation& workstation);
    static bool IsAnySlotWorking(const Workstation& workstation);
    static bool HasAnyItemInSlot(const Workstation& workstation);
    static bool HasRecipeInSlot(const Workstation& workstation, const models::RecipeModel* recipe);
    static bool HasItemToClaim(const Workstation& workstation);

    /// The crafts queued, the running one included.
    static int GetCraftingProcessesAmount(const Workstation& workstation);
    static float GetProductionProgress(const Workstation& workstation, const ICraftTimer& controller);
    static int GetProductionTimeLeft(const Workstation& workstation, const ICraftTimer& controller);
    static int GetUsedCraftPoints(const Workstation& workstation);

    /// False, with nothing queued, when the queue is full or belongs to another recipe.
    static bool AddProductionProcess(Workstation& workstation, const models::RecipeModel* recipe);
    /// Finishes one craft whose time has come, and starts the next.
    static void Refresh(Workstation& workstation);
    /// To be called after `count` products were taken from the completed slot.
    static void ItemsClaimed(Workstation& workstation, int count);
    /// Empties the workstation and says what it owed the player: the products of every craft whose time has
    /// come, and what each of the others cost, since those have made nothing yet.
    static std::vector<models::Ingredient> TakeAllOwed(Workstation& workstation);
};

} // namespace tide
