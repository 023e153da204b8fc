#pragma once

namespace tide {

/// The hero's statuses. The values index the saved list.
enum class HeroStatType : int {
    Health = 0,
    Water = 1,
    Food = 2,
    Virus = 3,
    Poison = 4,
    Bleeding = 5,
    HardBleeding = 6,
    Heat = 7,
    Cold = 8,
    Thirst = 9,
    Hunger = 10,
    Parasites = 11,
    Damage = 12,
    Armor = 13,
    ResistCold = 14,
    ResistHot = 15,
};

/// What an effect does to its target status while it is active.
enum class StatusEffectType : int {
    ChangeStatOverTime = 0,   ///< Adds the effect's value over time.
    StatChangeMultiplier = 1, ///< Scales every change.
    Death = 2,                ///< Kills the hero.
    StatLimit = 3,            ///< Caps the status.
};

} // namespace tide
