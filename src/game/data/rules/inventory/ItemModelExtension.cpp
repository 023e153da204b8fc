/*
 * Answers questions about an item by searching its actions for a given type and reading the values
 * of the match. The searches go through GetActions, which turns a null item into an empty list, so
 * the lookups built on it need no null check of their own. Where an item has several actions of
 * one type, the single getters use the first. The consume and stats statuses are views into the
 * action itself, while the combined list is a new copy.
 */
#include "game/data/rules/inventory/ItemModelExtension.h"

#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/ModelFactories.h"

#include <algorithm>

namespace tide {

namespace {

using Statuses = std::span<const models::StatusChange>;

// Only the type is compared, so an entry with a value of 0 counts as well.
bool HasDamageEntry(Statuses statuses) {
    return std::ranges::find(statuses, HeroStatType::Damage, &models::StatusChange::type) != statuses.end();
}

} // namespace

// The span owns nothing; it is a view of the item's actions and must not outlive them.
std::span<const models::ItemAction* const> ItemModelExtension::GetActions(Item item) {
    if (!item) {
        return {};
    }
    return item->actions.GetExisting();
}

// This getter and the ones after it fix the type for GetActionOfType. The match is a dynamic cast,
// so an action of a derived type would be found too.
const models::ItemActionBag* ItemModelExtension::GetBagAction(Item item) {
    return GetActionOfType<models::ItemActionBag>(item);
}

const models::ItemActionBottle* ItemModelExtension::GetBottleAction(Item item) {
    return GetActionOfType<models::ItemActionBottle>(item);
}

const models::ItemActionConsume* ItemModelExtension::GetConsumeAction(Item item) {
    return GetActionOfType<models::ItemActionConsume>(item);
}

const models::ItemActionFishing* ItemModelExtension::GetFishingAction(Item item) {
    return GetActionOfType<models::ItemActionFishing>(item);
}

const models::ItemActionHarpoon* ItemModelExtension::GetHarpoonAction(Item item) {
    return GetActionOfType<models::ItemActionHarpoon>(item);
}

const models::ItemActionInstantCraft* ItemModelExtension::GetInstantCraftChanceAction(Item item) {
    return GetActionOfType<models::ItemActionInstantCraft>(item);
}

const models::ItemActionLimit* ItemModelExtension::GetLimitAction(Item item) {
    return GetActionOfType<models::ItemActionLimit>(item);
}

const models::ItemActionMining* ItemModelExtension::GetMiningAction(Item item) {
    return GetActionOfType<models::ItemActionMining>(item);
}

const models::ItemActionProduction* ItemModelExtension::GetProductionAction(Item item) {
    return GetActionOfType<models::ItemActionProduction>(item);
}

const models::ItemActionRainCatcher* ItemModelExtension::GetRainCatcherAction(Item item) {
    return GetActionOfType<models::ItemActionRainCatcher>(item);
}

const models::ItemActionUpgradePurchase* ItemModelExtension::GetUpgradePurchaseAction(Item item) {
    return GetActionOfType<models::ItemActionUpgradePurchase>(item);
}

const models::ItemActionWeapon* ItemModelExtension::GetWeaponAction(Item item) {
    return GetActionOfType<models::ItemActionWeapon>(item);
}

const models::ItemActionWearable* ItemModelExtension::GetWearableAction(Item item) {
    return GetActionOfType<models::ItemActionWearable>(item);
}

std::vector<const models::ItemActionRecycling*> ItemModelExtension::GetRecycleActions(Item item) {
    return GetActionsOfType<models::ItemActionRecycling>(item);
}

// Looks at the stats alone. A weapon without a damage entry there gives false, even though
// GetAllStatuses adds one for display.
bool ItemModelExtension::HasDamageAction(Item item) {
    return HasDamageEntry(GetStatsStatuses(item));
}

bool ItemModelExtension::HasItemSpecialType(Item item, ItemSpecialType type) {
    // Goes through all special actions instead of taking the first, so an item that has two of
    // them matches the type of either.
    return std::ranges::any_of(GetActions(item), [type](const models::ItemAction* action) {
        const auto* special = dynamic_cast<const models::ItemActionSpecial*>(action);
        return special && special->type == type;
    });
}

int ItemModelExtension::GetRequiredCraftPoints(Item construction) {
    const auto* production = GetProductionAction(construction);
    return production ? production->craftPoints : 0;
}

int ItemModelExtension::GetCraftSlotsNum(Item construction) {
    const auto* production = GetProductionAction(construction);
    return production ? production->slotsCount : 0;
}

float ItemModelExtension::GetFishingDuration(Item item) {
    const auto* fishing = GetFishingAction(item);
    return fishing ? fishing->duration.GetRandom() : 0;
}

ItemType ItemModelExtension::GetMiningType(Item item) {
    const auto* mining = GetMiningAction(item);
    return mining ? mining->type : ItemType{};
}

std::string ItemModelExtension::GetWearablePivot(Item item) {
    const auto* wearable = GetWearableAction(item);
    return wearable ? wearable->pivot : "";
}

Statuses ItemModelExtension::GetConsumeStatuses(Item item) {
    const auto* consume = GetConsumeAction(item);
    // Both branches name the span type because the conditional needs one common type. The view is
    // valid only as long as the action it points into.
    return consume ? Statuses(consume->statuses) : Statuses();
}

Statuses ItemModelExtension::GetStatsStatuses(Item item) {
    const auto* stats = GetActionOfType<models::ItemActionStats>(item);
    return stats ? Statuses(stats->statuses) : Statuses();
}

std::vector<models::StatusChange> ItemModelExtension::GetAllStatuses(Item item) {
    std::vector<models::StatusChange> all;
    std::ranges::copy(GetConsumeStatuses(item), std::back_inserter(all));
    std::ranges::copy(GetStatsStatuses(item), std::back_inserter(all));
    // The check covers the joined list, so a damage entry from either source prevents a second
    // one. A weapon with one entry of another type returns two: that entry, then Damage with 0.
    if (GetWeaponAction(item) && !HasDamageEntry(all)) {
        all.push_back(StatusChangeExtension::Create(HeroStatType::Damage, 0));
    }
    return all;
}

int ItemModelExtension::SumOfType(Statuses statuses, HeroStatType type) {
    int sum = 0;
    for (const models::StatusChange& status : statuses) {
        // Several entries may share a type: 5 and 3 of the wanted type with 2 of another give 8.
        // Each step stops at the limits of int instead of overflowing.
        sum = SaturatedSum(sum, status.type == type ? status.value : 0);
    }
    return sum;
}

bool ItemModelExtension::CanMerge(Item item) {
    // The count of an item that wears out is its durability, so merging would add up wear: two
    // tools at 40 and 30 would become one at 70.
    return item && item->maxStack > 1 && !HasDurabilityAction(item);
}

std::string ItemModelExtension::GetIconName(Item item, int count) {
    // Only a bottle changes its icon at a count of 0; other items keep their usual one.
    if (const auto* bottle = GetBottleAction(item); bottle && count == 0) {
        return bottle->emptyIconName;
    }
    return item ? item->iconName : "";
}

std::string ItemModelExtension::GetPluralNameKey(Item item) {
    return item ? item->name.GetKey() + "_PLURAL" : "";
}

std::string ItemModelExtension::GetCountedName(Item item, int count) {
    if (!item) {
        return "";
    }
    if (HasDurabilityAction(item)) {
        return item->name.GetValue();
    }
    const std::string pluralKey = GetPluralNameKey(item);
    // For a count of 1 the key itself is stored, which makes the next check fail and selects the
    // singular name without a text lookup. A count of 0 takes the plural.
    const std::string plural = count == 1 ? pluralKey : LocalizedText(pluralKey).GetValue();
    // A lookup that returns the key or nothing is treated as a missing plural, and the text falls
    // back to the singular name, such as "3 Potato".
    const bool hasPlural = plural != pluralKey && !plural.empty();
    return std::to_string(count) + " " + (hasPlural ? plural : item->name.GetValue());
}

std::string ItemModelExtension::GetAssetNameForAnalytics(Item item) {
    return item ? item->assetName : "";
}

// Compares model pointers and returns the first matching line. The result points into the caller's
// ingredients, so it is valid only while they are.
const models::Ingredient*
ItemModelExtension::FindItemInIngredients(Item item, std::span<const models::Ingredient> ingredients) {
    const auto found =
        std::ranges::find_if(ingredients, [item](const auto& line) { return line.item.Get() == item; });
    // The item is checked because a null one would otherwise match a line whose own item is null.
    return item && found != ingredients.end() ? &*found : nullptr;
}

} // namespace tide
