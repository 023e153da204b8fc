#pragma once

#include "game/data/models/Flags.h"

namespace tide {

/// What kind of thing an item is.
enum class ItemModelType : int {
    Item = 1,
    Equip = 2,
    Weapon = 4,
    Tool = 8,
    Consumable = 16,
    Cure = 32,
    Blueprint = 64,
    Backpack = 128,
    Map = 256,
    Buff = 512,
};
template <> inline constexpr bool IS_FLAG_SET<ItemModelType> = true;

/// The kinds of inventory slot. A slot accepts an item whose mask shares a bit with its type.
enum class SlotType : int {
    None = 1, ///< An ordinary slot. Note that it is not zero.
    Weapon = 2,
    Bag = 4,
    Pocket = 8,
    Head = 16,
    Chest = 32,
    Legs = 64,
    Boots = 128,
    Bottle = 256,
    Gold = 512,
    Energy = 1024,
};
template <> inline constexpr bool IS_FLAG_SET<SlotType> = true;

/// The kind of tool that an island object asks for.
enum class ItemType : int {
    FellingAxe = 1,
    PickAxe = 2,
    Shovel = 4,
    Hook = 8,
    Hammer = 16,
    Machete = 32,
    QuickHands = 64, ///< Gathering by hand.
};
template <> inline constexpr bool IS_FLAG_SET<ItemType> = true;

/// What a worn item shields the hero from.
enum class ItemProtectionType : int {
    None = 1,
    AllDamage = 2,
    Acid = 4,
    Gas = 8,
    Radiation = 16,
};
template <> inline constexpr bool IS_FLAG_SET<ItemProtectionType> = true;

/// Marks that single out an item or construction for a rule of its own.
enum class ItemSpecialType : int {
    ImportantItem = 1, ///< Cannot be thrown away.
    ResearchStation = 2,
    TravelStation = 4,
    AutoUse = 8, ///< Used as soon as it is picked up.
    Trailer = 16,
    ConstructionToRepair = 32,
    CantBeRemooved = 64,
    OneTimeLoot = 128, ///< Chests stop giving it once its milestone is reached.
};
template <> inline constexpr bool IS_FLAG_SET<ItemSpecialType> = true;

/// The ways of getting an item that a quest can count.
enum class ItemSourceType : int {
    Craft = 1,
    FloatingLoot = 2,
    PickUp = 4,
};
template <> inline constexpr bool IS_FLAG_SET<ItemSourceType> = true;

/// How the hero swings or fires a weapon.
enum class AttackAnimationId : int {
    Fist = 0,
    Club = 1,
    Spear = 3,
    ShotPistol = 4,
    ShotRifle = 5,
    Bow = 6,
};

} // namespace tide
