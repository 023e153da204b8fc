#pragma once

#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"

#include <span>
#include <vector>

namespace tide {

/// What an item can do, read from its actions. A null item has no actions.
class ItemModelExtension {
    using Item = const models::ItemModel*;

public:
    /// Every action of that kind, in the item's order.
    template <class Action> [[nodiscard]] static std::vector<const Action*> GetActionsOfType(Item item) {
        std::vector<const Action*> found;
        for (const models::ItemAction* action : GetActions(item)) {
            if (const auto* match = dynamic_cast<const Action*>(action)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The first action of that kind, or null.
    template <class Action> [[nodiscard]] static const Action* GetActionOfType(Item item) {
        for (const models::ItemAction* action : GetActions(item)) {
            if (const auto* match = dynamic_cast<const Action*>(action)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class Action> [[nodiscard]] static bool HasActionOfType(Item item) {
        return GetActionOfType<Action>(item) != nullptr;
    }

    // The first action of each kind, or null.

    static const models::ItemActionBag* GetBagAction(Item item);
    static const models::ItemActionBottle* GetBottleAction(Item item);
    static const models::ItemActionConsume* GetConsumeAction(Item item);
    static const models::ItemActionFishing* GetFishingAction(Item item);
    static const models::ItemActionHarpoon* GetHarpoonAction(Item item);
    static const models::ItemActionInstantCraft* GetInstantCraftChanceAction(Item item);
    static const models::ItemActionLimit* GetLimitAction(Item item);
    static const models::ItemActionMining* GetMiningAction(Item item);
    static const models::ItemActionProduction* GetProductionAction(Item item);
    static const models::ItemActionRainCatcher* GetRainCatcherAction(Item item);
    static const models::ItemActionUpgradePurchase* GetUpgradePurchaseAction(Item item);
    static const models::ItemActionWeapon* GetWeaponAction(Item item);
    static const models::ItemActionWearable* GetWearableAction(Item item);
    static std::vector<const models::ItemActionRecycling*> GetRecycleActions(Item item);

    static bool HasBagAction(Item item) { return GetBagAction(item); }
    static bool HasBarrelAction(Item item) { return HasActionOfType<models::ItemActionBarrel>(item); }
    static bool HasBottleAction(Item item) { return GetBottleAction(item); }
    static bool HasConsumeAction(Item item) { return GetConsumeAction(item); }
    static bool HasFishingAction(Item item) { return GetFishingAction(item); }
    static bool HasMiningAction(Item item) { return GetMiningAction(item); }
    static bool HasProductionAction(Item item) { return GetProductionAction(item); }
    static bool HasRainCatcherAction(Item item) { return GetRainCatcherAction(item); }
    static bool HasRecycleAction(Item item) { return HasActionOfType<models::ItemActionRecycling>(item); }
    static bool HasResearchAction(Item item) { return HasActionOfType<models::ItemActionResearch>(item); }
    static bool HasWearableAction(Item item) { return GetWearableAction(item); }
    /// Whether its stats hold a damage entry.
    static bool HasDamageAction(Item item);

    /// Such an item never shares a slot, and its count is its durability.
    static bool HasDurabilityAction(Item item) { return HasActionOfType<models::ItemActionDurability>(item); }
    static bool NeedToDisplayProgressBar(Item item) { return HasDurabilityAction(item); }

    static bool HasAnyItemSpecialType(Item item) { return HasActionOfType<models::ItemActionSpecial>(item); }
    /// Compares the whole value, not single bits.
    static bool HasItemSpecialType(Item item, ItemSpecialType type);

    // Values of actions; zero or empty without the action.

    static int GetRequiredCraftPoints(Item construction);
    static int GetCraftSlotsNum(Item construction);
    /// Seconds, drawn anew on each call.
    static float GetFishingDuration(Item item);
    static ItemType GetMiningType(Item item);
    static std::string GetWearablePivot(Item item);
    static std::span<const models::StatusChange> GetConsumeStatuses(Item item);
    /// What the item adds while it is worn.
    static std::span<const models::StatusChange> GetStatsStatuses(Item item);
    /// What item views show: consume statuses, then stats. A weapon always has a damage entry.
    static std::vector<models::StatusChange> GetAllStatuses(Item item);
    /// The values of the entries of one status, added up.
    static int SumOfType(std::span<const models::StatusChange> statuses, HeroStatType type);

    /// Whether several share one slot.
    static bool CanMerge(Item item);
    static bool CanBeDestroyedIfCountIsZero(Item) { return true; }
    /// A bottle has an icon of its own for a count of 0.
    static std::string GetIconName(Item item, int count);
    /// The text key of the name for more than one, which an item that comes in numbers has in every language.
    static std::string GetPluralNameKey(Item item);
    /// "3 Potatoes", "1 Potato"; a thing that wears out is named alone, as its count is its durability.
    static std::string GetCountedName(Item item, int count);
    static std::string GetAssetNameForAnalytics(Item item);
    static const models::Ingredient* FindItemInIngredients(Item item,
                                                           std::span<const models::Ingredient> ingredients);

private:
    static std::span<const models::ItemAction* const> GetActions(Item item);
};

} // namespace tide
