#pragma once

namespace tide {

/// The event that triggers a tutor popup.
enum class TutorialStepType : int {
    None = 0,
    ButtonClicked = 1,
    SharkAttack = 2,
    ConstructionTabClicked = 3,
    Thirst = 4,
    Hunger = 5,
    LowHP = 6,
    FloatingLoot = 7,
    ItemCrafted = 8,
    GameStarted = 9,
    RandomIslandAppeared = 10,
    WindowOpened = 11,
    NewConstruction = 12,
    SceneLoaded = 13,
    LocationUnlocked = 14,
    StatusReceived = 15,
};

/// The side that a tutor popup points to.
enum class PopupDirection : int {
    Global = 0, ///< Centred.
    Left = 1,
    Top = 2,
    Right = 3,
    Bottom = 4,
};

/// Where the tutorial's pointer points.
enum class RotationType : int {
    Top = 0,
    Right = 1,
    Bottom = 2,
    Left = 3,
};

/// The cutscenes that a tutorial can show.
enum class CutsceneName : int {
    None = 0,
    Engine = 1,
    Harpoon = 2,
};

/// The tone of a speech bubble.
enum class DialogPhraseType : int {
    Regular = 1,
    Warning = 2,
    Attention = 3,
};

/// What a phrase waits for or tests. Both runs of statuses follow the order of `HeroStatType`.
enum class DialogConditionType : int {
    InventoryIsFull = 0,
    SharkIsAttacking = 1,
    SharkAttackEnded = 2,
    SharkWasScaredAway = 3,
    ItemBroke = 4,
    Dead = 5,
    Resurrection = 6,
    NewSession = 7,
    NewDay = 8,
    RainStarted = 9,
    NewRandomIslandAppeared = 10,
    FishingSuccess = 11,
    FishingFailed = 12,
    StatusHealth = 13,
    StatusWater = 14,
    StatusFood = 15,
    StatusVirus = 16,
    StatusPoison = 17,
    StatusBleeding = 18,
    StatusHardBleeding = 19,
    StatusHeat = 20,
    StatusCold = 21,
    StatusThirst = 22,
    StatusHunger = 23,
    StatusParasites = 24,
    StatusDamage = 25,
    StatusArmor = 26,
    StatusResistCold = 27,
    StatusResistHot = 28,
    DrinkWater = 29,
    EatFood = 30,
    CantDrink = 31,
    CantEat = 32,
    RaftWasDestroyed = 33,
    HookGotLoot = 34,
    PlayerInteraction = 35,
    StatusHealthLEqual = 36,
    StatusWaterLEqual = 37,
    StatusFoodLEqual = 38,
    StatusVirusLEqual = 39,
    StatusPoisonLEqual = 40,
    StatusBleedingLEqual = 41,
    StatusHardBleedingLEqual = 42,
    StatusHeatLEqual = 43,
    StatusColdLEqual = 44,
    StatusThirstLEqual = 45,
    StatusHungerLEqual = 46,
    StatusParasitesLEqual = 47,
    StatusDamageLEqual = 48,
    StatusArmorLEqual = 49,
    StatusResistColdLEqual = 50,
    StatusResistHotLEqual = 51,
    DamageReceived = 52,
    NoNegativeStatuses = 53,
    Raining = 54,
    RaftRequiresRepair = 55,
    Idle = 56,
    Disabled = 57,
    TheFirstSession = 58,
    /// A piece of the raft destroyed under the hero's feet.
    FloorLostUnderHero = 59,
};

} // namespace tide
