#pragma once

#include "game/data/models/Flags.h"

namespace tide {

/// The windows that list a category.
enum class ItemCategoryType : int {
    Store = 1,
    Craft = 2,
    Island = 4,
};
template <> inline constexpr bool IS_FLAG_SET<ItemCategoryType> = true;

/// The layout of a lot in the shop.
enum class StoreItemType : int {
    SmallItem = 0,
    BigWithDescription = 1,
    BigWithIcons = 2,
};

/// How an offer starts and how it is paid for.
enum class StoreOfferType : int {
    Default = 0,
    Periodic = 1,
    Conditional = 2,
    InStore = 3,
    Rewarded = 4,
};

/// When an offer opens by itself.
enum class StoreOfferShowType : int {
    None = 1,
    AtGameStart = 2,
    AtRaftScene = 4,
    AtTriggerTime = 8,
};
template <> inline constexpr bool IS_FLAG_SET<StoreOfferShowType> = true;

/// The event that starts a conditional offer.
enum class StoreOfferConditionType : int {
    None = 0,
    NotEnoughGold = 1,
    AttackModeOver = 2,
    Hunger = 3,
    Thirst = 4,
    InventoryIsFull = 5,
    NotEnoughResourcesToConstruct = 6,
    NotEnoughResourcesToCraft = 7,
    NewConstruction = 8,
    SceneLoaded = 9,
};

} // namespace tide
