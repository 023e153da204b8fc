#pragma once

#include "game/core/InventoryError.h"
#include "game/core/ProductionStatus.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/records/Production.h"
#include "game/data/rules/production/WorkstationExtension.h"

namespace tide {

class GameConstruction;
class GameProfile;
class GameRaft;
class InventoryController;

/// Crafts, researches, repairs and pays to skip time, on the server clock. It shows nothing itself: callers
/// hand its answers to `ErrorsHandler`.
class ProductionController : public Object, public ICraftTimer {
public:
    using Recipe = const models::RecipeModel*;
    using Research = const models::ResearchModel*;

    ProductionController(GameProfile& profile, InventoryController& inventoryController, GameRaft& gameRaft);

    // Crafting

    /// Makes a plain item at once, or queues a craft on `workstation`. A refusal takes nothing.
    ProductionStatus CraftRecipe(Recipe recipe, const GameConstruction* workstation = nullptr);
    /// What `CraftRecipe` would answer now, with nothing taken or made: a refusal, `Completed` for a plain
    /// item or `Started` for a craft that the workstation would queue.
    [[nodiscard]] ProductionStatus CheckCraft(Recipe recipe,
                                              const GameConstruction* workstation = nullptr) const;
    ProductionStatus TakeResourcesForConstructionCraft(Recipe recipe);
    [[nodiscard]] bool IsRecipeAvailable(Recipe recipe) const;
    [[nodiscard]] bool IsResourcesEnough(Recipe recipe) const;
    [[nodiscard]] records::RecordList<records::Recipe>& GetAllRecipes() const;
    /// Counts the storages wherever the hero is.
    [[nodiscard]] int GetTotalItemsCountInInventoriesAndStorage(const models::ItemModel* item) const;

    // A construction's records, made on first need. Null when it is destroyed or not of that kind.

    std::shared_ptr<records::Workstation> GetWorkstation(const GameConstruction& construction) const;
    std::shared_ptr<records::RainCatcher> GetRainCatcher(const GameConstruction& construction) const;
    std::shared_ptr<records::ExternalStorage> GetExternalStorage(const GameConstruction& construction) const;
    std::shared_ptr<records::ConstructionHarpoon>
    GetConstructionHarpoon(const GameConstruction& construction) const;
    std::shared_ptr<records::ConstructionFeature>
    GetConstructionFeature(const GameConstruction& construction) const;
    /// Every saved storage record.
    [[nodiscard]] records::RecordList<records::ExternalStorage>& GetAllStorages() const;
    /// Drops the records of a construction that is leaving the raft, and hands over what they held.
    void ConstructionRemoved(const GameConstruction& construction);
    /// Whether it is empty enough to be stashed.
    [[nodiscard]] InventoryError CanPutIntoInventory(const GameConstruction& construction) const;

    // Workstations

    [[nodiscard]] bool CanAddNewCraftToConstruction(const GameConstruction& construction,
                                                    Recipe recipe) const;
    [[nodiscard]] bool IsWorkstationWorking(const GameConstruction& construction) const;
    [[nodiscard]] bool IsWorkstationHasItemToClaim(const GameConstruction& construction) const;
    [[nodiscard]] int GetUsedCraftPoints(const GameConstruction& construction) const;
    static int GetUsedCraftPoints(const records::Workstation& workstation);
    /// -1 without a recipe.
    static int GetMaxCraftPoints(Recipe recipe);
    [[nodiscard]] float CraftPointsProgress(Recipe recipe, const GameConstruction& construction) const;
    [[nodiscard]] bool HasAvailableCraftPoints(Recipe recipe, const GameConstruction& construction) const;
    static bool HasRequiredConstructionLevel(Recipe recipe, const GameConstruction& construction);
    [[nodiscard]] ServerSeconds GetTimeLeft(const records::WorkstationSlot& slot) const override;
    [[nodiscard]] models::Ingredient GetSkipForGoldPrice(const records::WorkstationSlot& slot) const;
    ProductionStatus SkipForGold(records::WorkstationSlot& slot);
    void SpeedUpForAd(records::WorkstationSlot& slot);

    // Repairs and upgrades. A construction that no recipe makes is repaired for nothing.

    ProductionStatus RepairConstruction(GameConstruction& construction);
    [[nodiscard]] bool CanRepair(const GameConstruction& construction) const;
    ProductionStatus SkipConstructionUpgradeForGold(GameConstruction* construction);

    // Research

    /// Running or waiting to be claimed; null when there is none.
    [[nodiscard]] Research GetCurrentResearch() const;
    [[nodiscard]] bool IsAnyResearchInProgress() const { return GetCurrentResearch() != nullptr; }
    [[nodiscard]] bool IsResearchAvailable(Research research) const;
    [[nodiscard]] records::RecordList<records::Research>& GetAvailableResearches() const;
    void SetCurrentResearch(Research research);
    /// Claims the current research first.
    ProductionStatus StartResearch(Research research);
    ProductionStatus ClaimCurrentResearch();
    [[nodiscard]] bool CanClaimResearch() const { return GetTimeLeftForCurrentResearch() == 0; }
    [[nodiscard]] ServerSeconds GetTimeLeftForCurrentResearch() const;
    /// Learns a research that takes no time.
    bool TryToAutoLearnResearch(Research research);
    /// True when it was not known before.
    bool AddNewResearch(Research research);
    void SpeedUpCurrentResearchForAd();
    [[nodiscard]] models::Ingredient GetSkipCurrentResearchForGoldPrice() const;
    ProductionStatus SkipCurrentResearchForGold();

    // For the tutorial; none of it is saved. A frozen timer reads as the given seconds.

    void SetResearchSkippingForFree(bool enabled) { _isResearchSkippingForFree = enabled; }
    void SetCraftSkippingForFree(bool enabled) { _isCraftSkippingForFree = enabled; }
    void FreezeResearchTimer(ServerSeconds value) { _frozenResearchTimer = value; }
    void UnfreezeResearchTimer() { _frozenResearchTimer = 0; }
    void FreezeCraftTimer(ServerSeconds value) { _frozenCraftTimer = value; }
    void UnfreezeCraftTimer() { _frozenCraftTimer = 0; }

private:
    ProductionStatus CraftByHand(const models::RecipeModel& recipe);
    [[nodiscard]] ProductionStatus CheckWorkstationCraft(const models::RecipeModel& recipe,
                                                         const GameConstruction* workstation) const;
    ProductionStatus CraftOnWorkstation(const models::RecipeModel& recipe,
                                        const GameConstruction& workstation);
    bool TryToGiveProduct(const models::RecipeModel& recipe);
    void RollInstantCraft(const GameConstruction& workstation);
    void SettleSavedResearch();
    /// Empties the construction's records, and says what they held.
    std::vector<models::Ingredient> TakeAllHeld(const GameConstruction& construction);
    [[nodiscard]] bool HasSunk(const GameConstruction& construction) const;
    void OnConstructionRemoved(const std::shared_ptr<GameConstruction>& construction);

    records::Production& _production;
    records::PlayerInfo& _playerInfo;
    InventoryController& _inventoryController;
    GameRaft& _gameRaft;
    bool _isResearchSkippingForFree = false;
    bool _isCraftSkippingForFree = false;
    ServerSeconds _frozenResearchTimer = 0;
    ServerSeconds _frozenCraftTimer = 0;
};

} // namespace tide
