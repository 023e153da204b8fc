#include "drive/driver/Survey.h"
#include "engine/canvas/RectTransform.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/ui/windows/death/WinDeath.h"
#include "game/world/containers/DeathBagBeh.h"
#include "scenarios/player/BodyScenario.h"

namespace tide {
namespace {

using enum HeroStatType;

constexpr const char* STRAW_HAT = "1051";
constexpr const char* GAS_MASK = "1052";
constexpr const char* LEATHER_VEST = "1053";
constexpr const char* FUR_COAT = "1054";
constexpr const char* IRON_CUIRASS = "1055";
constexpr const char* LEATHER_TROUSERS = "1056";
constexpr const char* LEATHER_BOOTS = "1057";
constexpr const char* WADERS = "1058";
constexpr const char* GRAPNEL_BLUEPRINT = "1074";
constexpr const char* BRASS_KEY = "1063";

/// A hero who dies on deck, rises and takes his bag back.
class DeathBag : public BodyScenario {
protected:
    static const models::ItemModel* Item(std::string_view id) {
        return DataEditor::GetModelByBexelId<models::ItemModel>(id);
    }
    static void Give(std::string_view id) {
        int count = Item(id)->maxStack;
        Get<InventoryController>().PickUpItem(Item(id), count);
    }
    static int CountIn(const records::Inventory& inventory, std::string_view id) {
        return InventoryExtension::GetItemsCount(inventory, Item(id));
    }
    static records::Hero& HeroRecord() { return Get<GameProfile>().GetHero(); }

    void DieAndRise() {
        SetStatus(Health, 0);
        ASSERT_TRUE(driver->WaitUntil([] {
            const auto* window = Scenes::FindComponent<WinDeath>();
            return window && !window->IsClosed();
        }));
        driver->TapText("Rise again");
        driver->Wait(1);
    }

    static void TakeTheBagBack() {
        const Ref bag = Scenes::FindComponent<DeathBagBeh>();
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->Interact(), InventoryError::None);
    }
};

TEST_F(DeathBag, WhatHeWoreGoesBackOnAndWhatHeCarriedIntoHisPockets) {
    const std::array<std::pair<SlotType, const char*>, 4> worn{{{SlotType::Head, STRAW_HAT},
                                                                {SlotType::Chest, IRON_CUIRASS},
                                                                {SlotType::Legs, LEATHER_TROUSERS},
                                                                {SlotType::Boots, LEATHER_BOOTS}}};
    for (const auto& [slot, item] : worn) {
        Wear(slot, item);
    }
    const std::array spares{GAS_MASK, FUR_COAT, WADERS};
    for (const char* spare : spares) {
        Give(spare);
    }
    const int armour = Status(Armor);

    DieAndRise();
    driver->Restart();
    AwaitHero(); // The bag remembers across a relaunch what was worn.
    Wear(SlotType::Chest, LEATHER_VEST);
    TakeTheBagBack();

    for (const auto& [slot, item] : worn) {
        EXPECT_EQ(Worn(slot).GetItem(), Item(item)) << item;
    }
    EXPECT_GE(Status(Armor), armour);
    for (const char* spare : {GAS_MASK, FUR_COAT, WADERS, LEATHER_VEST}) {
        EXPECT_EQ(CountIn(HeroRecord().GetInventory(), spare) + CountIn(HeroRecord().GetBag(), spare), 1)
            << spare;
    }
}

TEST_F(DeathBag, ACarriedBlueprintIsNeitherUsedNorAnnouncedAtDeath) {
    int blueprint = 1;
    Get<InventoryController>().PickUpItem(Item(GRAPNEL_BLUEPRINT), blueprint);
    ASSERT_EQ(blueprint, 0) << "he knows it now";
    records::ItemSlot& pocket = *HeroRecord().GetInventory().GetItemSlots()[0];
    ItemInSlotExtension::PutNewItemInSlot(pocket.GetItemInSlot(), Item(GRAPNEL_BLUEPRINT), 1);

    int announced = 0;
    const Callback<const models::ResearchModel*, bool> onBlueprint{this,
                                                                   [&](const auto*, bool) { ++announced; }};
    const Callback<const models::ItemModel*, int> onPickUp{this, [&](const auto*, int) { ++announced; }};
    GlobalEvents::Inventory().BlueprintAcquired.Add(onBlueprint);
    GlobalEvents::Inventory().ItemPickedUp.Add(onPickUp);
    DieAndRise();
    GlobalEvents::Inventory().BlueprintAcquired.Remove(onBlueprint);
    GlobalEvents::Inventory().ItemPickedUp.Remove(onPickUp);

    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Get<InventoryController>().GetCarriedCount(Item(GRAPNEL_BLUEPRINT)), 1);
}

/// A second death before the bag is back leaves only the newer things, and says so; a sack taken back and a
/// death with nothing to lose leave none, and the death window says so, as wide as it was with a sack.
TEST_F(DeathBag, TheDeathWindowTellsOfASackOnlyWhileOneHoldsSomething) {
    const auto width = [] {
        return FindNodesAt("WinDeath/Frame").at(0)->GetComponent<RectTransform>()->GetSize().x;
    };
    const auto tellsOfASack = [] {
        const auto& window = *Scenes::FindComponent<WinDeath>();
        EXPECT_NE(window.deathWithBag->IsActiveSelf(), window.deathWithoutBag->IsActiveSelf());
        return window.deathWithBag->IsActiveSelf();
    };
    const records::Inventory& bag = HeroRecord().GetDeathBag().GetInventory();
    Give(FUR_COAT);
    DieAndRise();
    Give(WADERS);
    SetStatus(Health, 0);
    driver->Wait(3);
    EXPECT_TRUE(tellsOfASack());
    const float withSack = width();
    EXPECT_TRUE(FindText("A new sack replaces an older one")) << "and the window tells the older is lost";
    EXPECT_EQ(CountIn(bag, FUR_COAT), 0) << "a newer bag replaces the older";
    EXPECT_EQ(CountIn(bag, WADERS), 1);
    driver->TapText("Rise again");
    driver->Wait(1);

    TakeTheBagBack();
    ASSERT_TRUE(InventoryExtension::IsEmpty(bag));
    for (records::Inventory* carried :
         {&HeroRecord().GetInventory(), &HeroRecord().GetBag(), &HeroRecord().GetEquippedItems()}) {
        for (const auto& slot : carried->GetItemSlots()) {
            ItemInSlotExtension::RemoveItemFromSlot(slot->GetItemInSlot());
        }
    }
    SetStatus(Health, 0);
    driver->Wait(3);
    EXPECT_FALSE(tellsOfASack());
    EXPECT_LE(width(), withSack);
}

/// Dying again with nothing to lose but a story item that stays with him, the hero keeps the sack he left.
TEST_F(DeathBag, ADeathWithOnlyAnImportantItemLeavesTheEarlierSackAsItWas) {
    const records::Inventory& bag = HeroRecord().GetDeathBag().GetInventory();
    Give(FUR_COAT);
    DieAndRise();
    ASSERT_EQ(CountIn(bag, FUR_COAT), 1);
    Give(BRASS_KEY);

    DieAndRise();

    EXPECT_EQ(CountIn(bag, FUR_COAT), 1) << "the earlier sack is kept";
    EXPECT_EQ(Get<InventoryController>().GetCarriedCount(Item(BRASS_KEY)), 1);
    TakeTheBagBack();
    EXPECT_EQ(Get<InventoryController>().GetCarriedCount(Item(FUR_COAT)), 1);
}

} // namespace
} // namespace tide
