#pragma once

namespace tide {

/// Every window and popup. The numbers appear in the design data.
enum class WindowType : int {
    None = 0,
    Collector = 1,
    Chest = 2,
    Death = 3,
    Inventory = 4,
    Offer = 5,
    RandomIsland = 6,
    Research = 7,
    Shop = 8,
    SteamEngine = 9,
    Storage = 10,
    Workbench = 11,
    WorldMap = 12,
    Strange = 13, ///< The developer window.
    Craft = 14,
    Harpoon = 15,
    DefaultPopup = 16,
    NewBlueprintPopup = 17,
    ResearchCompletePopup = 18,
    TutorPopup = 19,
    GoToIslandPopup = 20,
    GoToLocationPopup = 21,
    MessengerPopup = 22,
    NoRequiredItemsPopup = 23,
    NoEnergy = 24,
    SettingsPopup = 25,
    ConstructionWidget = 26,
    SpeedUpPopup = 27,
    CraftPoints = 28,
    PurchaseProduct = 29,
    VendingMachine = 30,
    RateUs = 31,
    DialogueBubble = 32,
};

} // namespace tide
