#include "drive/driver/Survey.h"
#include "drive/driver/monkey/RuleWatch.h"
#include "engine/canvas/RectTransform.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/ui/windows/death/WinDeath.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/storage/Files.h"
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

    /// Then a second of frames, with `meanwhile` run before each.
    void DieAndRise(const std::function<void()>& meanwhile = {}) {
        SetStatus(Health, 0);
        ASSERT_TRUE(driver->WaitUntil([] {
            const auto* window = Scenes::FindComponent<WinDeath>();
            return window && !window->IsClosed();
        }));
        driver->TapText("Rise again");
        for (int frame = 0; frame < 60; ++frame) {
            if (meanwhile) {
                meanwhile();
            }
            driver->Wait(1.0 / 60);
        }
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

/// A hero on the late game's wide raft, far bigger than the screen, who swims off its side to die.
class LateDeathBag : public DeathBag {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        DeathBag::SetUp();
        rules.emplace(*driver);
    }
    void TearDown() override { rules.reset(); }

    /// Puts him in the sea beside the raft's side, and gives back where he swims.
    Vec3 SwimOff() {
        Vec3 sea = Hero().GetPosition();
        while (IsDeck(sea)) {
            sea.x += 0.5f;
        }
        Hero().SetPosition(sea + Vec3{1.5f, 0, 0});
        driver->Wait(1);
        return Hero().GetPosition();
    }
    static bool IsDeck(Vec3 place) {
        const BoardCell* cell =
            Get<GameRaft>().GetBoard().GetBoardCell(ConstructionModelExtension::WorldToBoard(place), false);
        return cell && cell->HasBase();
    }

    std::optional<RuleWatch> rules;
};

/// A hero bitten or parched to death in the sea beside the raft rises in its middle, and his bag lies at once
/// on the free deck nearest to where he died, not where he rises: there it can be taken.
TEST_F(LateDeathBag, OneWhoDiesSwimmingFindsHisBagOnTheDeckNearestToWhereHeDied) {
    Give(FUR_COAT);
    const Vec3 diedAt = SwimOff();
    ASSERT_FALSE(IsDeck(diedAt)) << "he swims";
    DieAndRise();

    const Ref bag = DeathBagBeh::FindCurrent();
    ASSERT_TRUE(bag) << "no bag after rising";
    const Vec3 lies = bag->GetNode().GetPosition();
    EXPECT_TRUE(IsDeck(lies)) << "the bag lies off the decks";
    EXPECT_LT(Distance(Flattened(lies), Flattened(diedAt)),
              Distance(Flattened(lies), Flattened(Hero().GetPosition())))
        << "the bag lies nearer where he rose than where he died";
    TakeTheBagBack();
    EXPECT_FALSE(bag);
    const records::Hero& hero = HeroRecord();
    EXPECT_EQ(CountIn(hero.GetInventory(), FUR_COAT) + CountIn(hero.GetBag(), FUR_COAT) +
                  CountIn(hero.GetEquippedItems(), FUR_COAT),
              1);
    EXPECT_THAT(rules->GetFaults(), testing::IsEmpty());
}

/// A bag that is gone as he rises, though the profile keeps it for this scene, is what the watchdog finds.
TEST_F(LateDeathBag, ABagMissingAfterTheRiseIsFound) {
    Give(FUR_COAT);
    SwimOff();
    ASSERT_FALSE(DeathBagBeh::FindCurrent());
    DieAndRise([] {
        if (DeathBagBeh* bag = DeathBagBeh::FindCurrent()) {
            bag->RemoveBag(false);
        }
    });
    EXPECT_THAT(rules->GetFaults(),
                testing::Contains(testing::HasSubstr("a death bag kept for this scene is nowhere")));
}

} // namespace
} // namespace tide
