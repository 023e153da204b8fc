#pragma once

#include "engine/base/Math.h"
#include "game/data/models/BexelRange.h"
#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/hero/StatusChange.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/items/ItemEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// Base of the abilities that an item lists.
struct ItemAction : DesignModel {};

/// Gives slots: to the hero when worn, or to a construction, which makes it a storage.
struct ItemActionBag : ItemAction {
    int slotsCount = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Bursts into loot when picked up.
struct ItemActionBarrel : ItemAction {
    ModelRef<ItemsLoot> loot;

    void ReadFields(FieldReader& fields) override;
};

/// Holds water, and looks different when it has none.
struct ItemActionBottle : ItemAction {
    std::string emptyIconName;

    void ReadFields(FieldReader& fields) override;
};

/// Can be eaten or drunk.
struct ItemActionConsume : ItemAction {
    std::vector<StatusChange> statuses;
    float duration = 0; ///< Seconds over which the changes are spread.

    void ReadFields(FieldReader& fields) override;
};

/// A pause between uses.
struct ItemActionCooldown : ItemAction {
    float duration = 0; ///< Seconds.

    void ReadFields(FieldReader& fields) override;
};

/// A price paid for every use.
struct ItemActionCost : ItemAction {
    Ingredient cost;

    void ReadFields(FieldReader& fields) override;
};

/// Wears out: the count in the slot is the durability that is left.
struct ItemActionDurability : ItemAction {};

/// Catches fish.
struct ItemActionFishing : ItemAction {
    BexelRangef duration; ///< Seconds until a bite.

    void ReadFields(FieldReader& fields) override;
};

/// One improvement that can be bought for a harpoon.
struct HarpoonUpgrade : DesignModel {
    std::string sceneNode;   ///< The child node that shows it.
    std::string upgradeName; ///< Picks its button in the harpoon window.
    std::vector<Ingredient> price;
    int damage = 0;
    int radius = 0;
    LocalizedText name;
    LocalizedText description;

    void ReadFields(FieldReader& fields) override;
};

/// Makes a construction a harpoon.
struct ItemActionHarpoon : ItemAction {
    ModelRefs<HarpoonUpgrade> upgrades;
    int baseDamage = 0;
    int baseRadius = 0;
    Ingredient attackPrice; ///< Paid for each shot.

    void ReadFields(FieldReader& fields) override;
};

/// Can be thrown at floating loot.
struct ItemActionHook : ItemAction {
    float distance = 0; ///< Metres of reach.
    float radius = 0;   ///< Metres around the hook in which loot is caught.
    Vec3 offset{};      ///< Of that reach, from the hook.
    std::string displayName;

    void ReadFields(FieldReader& fields) override;
};

/// Lets a workstation sometimes finish a craft at once.
struct ItemActionInstantCraft : ItemAction {
    int chance = 0; ///< Percent.

    void ReadFields(FieldReader& fields) override;
};

/// Caps how many of a construction the raft may carry.
struct ItemActionLimit : ItemAction {
    int count = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Reveals a sea location.
struct ItemActionMap : ItemAction {
    ModelRef<LocationConfig> location;

    void ReadFields(FieldReader& fields) override;
};

/// Serves as a tool.
struct ItemActionMining : ItemAction {
    ItemType type{};

    void ReadFields(FieldReader& fields) override;
};

/// Makes a construction a workstation.
struct ItemActionProduction : ItemAction {
    int slotsCount = 0;
    int craftPoints = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Shields the hero while worn.
struct ItemActionProtection : ItemAction {
    ItemProtectionType type{};

    void ReadFields(FieldReader& fields) override;
};

/// Makes a construction fill bottles in the rain.
struct ItemActionRainCatcher : ItemAction {
    int slotsCount = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Turns into another item when used.
struct ItemActionRecycling : ItemAction {
    ModelRef<ItemModel> item;
    bool showInGUI = false;
    bool warnRemoval = false; ///< Asks the player first.
    BexelRange count;

    void ReadFields(FieldReader& fields) override;
};

/// Makes an item the blueprint of a research.
struct ItemActionResearch : ItemAction {
    ModelRef<ResearchModel> research;

    void ReadFields(FieldReader& fields) override;
};

/// Carries one special mark. Rules compare the whole value, so each mark needs its own action.
struct ItemActionSpecial : ItemAction {
    ItemSpecialType type{};

    void ReadFields(FieldReader& fields) override;
};

/// Adds to the hero's statuses while worn.
struct ItemActionStats : ItemAction {
    std::vector<StatusChange> statuses;

    void ReadFields(FieldReader& fields) override;
};

/// Names the lot that upgrades the item.
struct ItemActionUpgradePurchase : ItemAction {
    ModelRef<StoreItem> product;

    void ReadFields(FieldReader& fields) override;
};

/// Can be fought with.
struct ItemActionWeapon : ItemAction {
    float attackRadius = 0; ///< Metres.
    float cooldown = 0;     ///< Seconds.
    AttackAnimationId characterAnimation{};
    float damageDelay = 0; ///< Seconds from the swing to the hit.
    BexelRange damage;

    void ReadFields(FieldReader& fields) override;
};

/// Shows on the hero's body while worn.
struct ItemActionWearable : ItemAction {
    std::string pivot; ///< The node of the hero that carries it.

    void ReadFields(FieldReader& fields) override;
};

/// A number of some kind attached to an item.
struct ItemStat : DesignModel {
    int type = 0;
    int value = 0;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
