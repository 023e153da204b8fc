/*
 * Loads the data behind each ability that an item can list. Every reader hands the fields to its
 * base first and then reads its own keys into its members. Keys that start with bexelId fill
 * ModelRef or ModelRefs members, which point at other models, while prices, status lists and
 * ranges are held by value. HarpoonUpgrade and ItemStat are not actions and so start from
 * DesignModel. An action without data, such as ItemActionDurability, has no reader and inherits
 * one.
 */
#include "game/data/models/items/ItemActions.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"

namespace tide::models {

void ItemActionBag::ReadFields(FieldReader& fields) {
    // ItemAction declares no reader, so this call resolves to DesignModel::ReadFields. Naming the
    // direct base means that a field given to ItemAction later would still be read here.
    ItemAction::ReadFields(fields);
    fields.Read("slotsCount", slotsCount);
}

void ItemActionBarrel::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("bexelIdLoot", loot);
}

void ItemActionBottle::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("emptyIconName", emptyIconName, NameKind::Icon);
}

void ItemActionConsume::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("statuses", statuses);
    fields.Read("duration", duration);
}

void ItemActionCooldown::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("duration", duration);
}

void ItemActionCost::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("cost", cost);
}

void ItemActionFishing::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    // The same key fills a BexelRangef here but a single float in the consume and cooldown
    // actions. The member's type decides how it is read, so changing that type also changes what
    // the data must hold.
    fields.Read("duration", duration);
}

void HarpoonUpgrade::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("sceneNode", sceneNode);
    fields.Read("upgradeName", upgradeName);
    fields.Read("price", price);
    fields.Read("damage", damage);
    fields.Read("radius", radius);
    fields.Read("name", name);
    fields.Read("description", description);
}

void ItemActionHarpoon::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    // Upgrades are references to separate HarpoonUpgrade models, whereas attackPrice below is an
    // Ingredient stored inside the action itself.
    fields.Read("bexelIdUpgrades", upgrades);
    fields.Read("baseDamage", baseDamage);
    fields.Read("baseRadius", baseRadius);
    fields.Read("attackPrice", attackPrice);
}

void ItemActionHook::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("distance", distance);
    fields.Read("radius", radius);
    fields.Read("offset", offset);
    fields.Read("displayName", displayName);
}

void ItemActionInstantCraft::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    // A percentage from 0 to 100: with 25, one craft in four finishes at once on average.
    fields.Read("chance", chance);
}

void ItemActionLimit::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("count", count);
}

void ItemActionMap::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("bexelIdLocation", location);
}

void ItemActionMining::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    // ItemType is a flag set, so one value can name several tools: FellingAxe 1 and PickAxe 2
    // together give 3.
    fields.Read("type", type);
}

void ItemActionProduction::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("slotsCount", slotsCount);
    fields.Read("craftPoints", craftPoints);
}

void ItemActionProtection::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    // None is 1 in this enum, not 0, so the member's starting value of zero is not the same as
    // None.
    fields.Read("type", type);
}

void ItemActionRainCatcher::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("slotsCount", slotsCount);
}

void ItemActionRecycling::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("bexelIdItem", item);
    fields.Read("showInGUI", showInGUI);
    fields.Read("warnRemoval", warnRemoval);
    fields.Read("count", count);
}

void ItemActionResearch::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("bexelIdResearch", research);
}

void ItemActionSpecial::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    // Although the enum is a flag set, marks must not be combined here: ImportantItem 1 with
    // AutoUse 8 gives 9, which equals neither mark when a rule compares the whole value.
    fields.Read("type", type);
}

void ItemActionStats::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("statuses", statuses);
}

void ItemActionUpgradePurchase::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("bexelIdProduct", product);
}

void ItemActionWeapon::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("attackRadius", attackRadius);
    fields.Read("cooldown", cooldown);
    // AttackAnimationId is a plain enum, not a flag set, and its numbers skip 2, so the data must
    // use the exact listed values.
    fields.Read("characterAnimation", characterAnimation);
    fields.Read("damageDelay", damageDelay);
    fields.Read("damage", damage);
}

void ItemActionWearable::ReadFields(FieldReader& fields) {
    ItemAction::ReadFields(fields);
    fields.Read("pivot", pivot);
}

void ItemStat::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // The kind is a bare int with no enum behind it, so the compiler cannot check its values.
    fields.Read("type", type);
    fields.Read("value", value);
}

} // namespace tide::models
