/*
 * Checks the hero's statuses from loss to recovery: thirst and blows that kill, the death window,
 * the ways to rise again, armour and gas, and the refilling of energy. The death tests bring
 * Health to nothing, wait until IsMourned sees an open WinDeath, and then choose an option through
 * the window, a card or DeathController. They go on to compare statuses, gold and slots with what
 * that option should leave. The energy tests use the driver's clock or set the time stamp of the
 * last refill by hand.
 */
#include "content/screens/windows/DeathTabs.h"
#include "engine/canvas/Text.h"
#include "game/core/InjectHelper.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/player/death/DeathController.h"
#include "game/player/statuses/StatusChanger.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/popups/PopupWnd.h"
#include "game/ui/windows/death/DeathTabBeh.h"
#include "game/ui/windows/death/DeathTabConfig.h"
#include "game/ui/windows/death/WinDeath.h"
#include "game/world/RestorableResourcesManager.h"
#include "platform/backend/Backend.h"
#include "scenarios/player/BodyScenario.h"

namespace tide {
namespace {

using enum HeroStatType;

constexpr const char* GAS_MASK = "1052";
constexpr const char* IRON_CUIRASS = "1055";
constexpr const char* SPEAR = "1046";

class Survival : public BodyScenario {
protected:
    static bool IsMourned() {
        const auto* window = Scenes::FindComponent<WinDeath>();
        // A window that is closing can still be found in the scene, so finding it is not enough.
        return window && !window->IsClosed();
    }
    static int Energy() { return Get<GameProfile>().GetEnergy(); }
    static void SpendAllEnergy() {
        Get<InventoryController>().TakeItems(InventoryController::ENERGY_ITEM(), Energy());
    }

    // Call it with the death window open and after the profile's first death, since it expects a
    // death count of exactly 1.
    void ExpectAFullRecovery() {
        driver->TapText("Rise again");
        driver->Wait(1);
        EXPECT_FALSE(IsMourned());
        EXPECT_EQ(Status(Health), 100);
        EXPECT_EQ(Status(Thirst), 0);
        EXPECT_EQ(Get<GameProfile>().GetPlayerStatistics().GetDeathsCount(), 1);
        EXPECT_NE(Hero().GetParent()->Find("DeathBag"), nullptr);

        // He must be able to move, as a game that is still paused would show the right statuses
        // and yet be unplayable.
        const Vec3 start = Hero().GetPosition();
        driver->HoldKey(Key::W, 0.3);
        EXPECT_GT(Distance(start, Hero().GetPosition()), 0.5f);
        EXPECT_TRUE(driver->WaitUntil([] { return Status(Water) < 100; })) << "the statuses run again";
    }
};

TEST_F(Survival, ThirstKillsAndHeRisesBesideHisBag) {
    Wear(SlotType::Weapon, SPEAR);
    // Health and water are one point from empty and thirst is at 99, so death comes quickly; food
    // stays at 40 to keep hunger out of it.
    SetStatus(Health, 1);
    SetStatus(Food, 40);
    SetStatus(Water, 1);
    SetStatus(Thirst, 99);
    ASSERT_TRUE(driver->WaitUntil(IsMourned));
    // The count includes what he wears, so the spear must have left him too.
    EXPECT_EQ(Get<InventoryController>().GetTotalItemsInInventoriesAndEquipped(), 0);
    ExpectAFullRecovery();
}

TEST_F(Survival, OneWhoDiesOnTheWayToTheRaftIsMournedOnceAndRisesFree) {
    driver->Restart();
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
    ASSERT_EQ(InjectHelper::GetPlayerTrm(), nullptr) << "he is not yet ashore";
    // Health drops to 0 after the scene has changed but before the hero exists, so the death has
    // no body to act on yet.
    Context::GetProjectContainer().Resolve<StatusController>().SetStatusValue(Health, 0);
    ASSERT_TRUE(driver->WaitUntil(IsMourned));
    // Time for him to come ashore. If his arrival counted as another death, a second window would
    // still be open after "Rise again".
    driver->Wait(3);
    driver->TapText("Rise again");
    driver->Wait(1);
    EXPECT_FALSE(IsMourned());
    const Vec3 start = Hero().GetPosition();
    driver->HoldKey(Key::W, 0.3);
    EXPECT_GT(Distance(start, Hero().GetPosition()), 0.5f) << "play is no longer paused";
}

TEST_F(Survival, AGameClosedAtHisDeathOpensOnTheDeathWindow) {
    Wear(SlotType::Weapon, SPEAR);
    Hero().GetComponent<PlayerDamageHandler>()->TakeDamage(1000);
    // The restart follows the blow with no wait, so the death must survive in the saved game and
    // not just in the running one.
    driver->Restart(60);
    ASSERT_TRUE(driver->WaitUntil(IsMourned));
    ExpectAFullRecovery();
}

TEST_F(Survival, AResurrectionThatCannotBePaidChangesNothing) {
    SetStatus(Health, 0);
    DeathController& death = Get<DeathController>();
    // A copy, so the raised price changes this request and not the option held by the controller.
    DeathController::DeathOption paid = death.GetDeathOptions().back();
    // One gold more than he has, the smallest price that must be refused; below, a price equal to
    // all his gold is accepted and leaves 0.
    paid.price.front().SetCount(Get<GameProfile>().GetGold() + 1);
    EXPECT_FALSE(death.SelectOption(paid));
    EXPECT_EQ(Status(Health), 0);

    ASSERT_TRUE(driver->WaitUntil(IsMourned));
    Wear(SlotType::Weapon, SPEAR);
    // Takes away all but 5 of the spear's count, an odd number that shows the rounding: half of 5
    // is 2.5, and 3 remain.
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot(Worn(SlotType::Weapon),
                                                     Worn(SlotType::Weapon).GetCount() - 5);
    DeathController::DeathOption half = death.GetDeathOptions().at(1);
    half.price = {{InventoryController::GOLD_ITEM(), Get<GameProfile>().GetGold()}};
    EXPECT_TRUE(death.SelectOption(half));
    EXPECT_EQ(Get<GameProfile>().GetGold(), 0);
    EXPECT_EQ(Worn(SlotType::Weapon).GetCount(), 3);
    EXPECT_EQ(Status(Health), half.health);
}

TEST_F(Survival, TheGoldCardShowsItsPriceAndChargesIt) {
    SetStatus(Health, 0);
    ASSERT_TRUE(driver->WaitUntil(IsMourned));
    DeathController::DeathOption option = Get<DeathController>().GetDeathOptions().back();
    option.price.front().SetCount(7);
    const int gold = Get<GameProfile>().GetGold();
    // The card is built from the window's own container, so that it belongs to this death window.
    Container& window = Scenes::FindComponent<WinDeath>()->GetComponent<Context>()->GetContainer();
    DeathTabBeh& tab =
        window.Resolve<DeathTabBeh::Factory>().Create(option, *Assets::Get<DeathTabConfig>(death_tab::GOLD));
    EXPECT_EQ(tab.buttonView->text->GetPlainText(), "7");

    tab.buttonView->Click();
    EXPECT_EQ(Get<GameProfile>().GetGold(), gold - 7);
    EXPECT_FALSE(IsMourned());
}

TEST_F(Survival, TheOtherCardsReviveOnlyAfterTheirConfirmationOrAdvertisement) {
    for (const char* card : {death_tab::FREE, death_tab::AD, death_tab::FIRST_DEATH}) {
        SCOPED_TRACE(card);
        SetStatus(Health, 0);
        ASSERT_TRUE(driver->WaitUntil(IsMourned));
        Container& window = Scenes::FindComponent<WinDeath>()->GetComponent<Context>()->GetContainer();
        DeathTabBeh& tab = window.Resolve<DeathTabBeh::Factory>().Create(
            Get<DeathController>().GetDeathOptions().front(), *Assets::Get<DeathTabConfig>(card));
        tab.buttonView->Click();
        // A click alone must not revive him: the free card first asks in a popup, where the second
        // button confirms, and the other two need some time to pass.
        EXPECT_TRUE(IsMourned());
        if (card == death_tab::FREE) {
            Scenes::FindComponent<PopupWnd>()->GetButtons().at(1)->Click();
        }
        EXPECT_TRUE(driver->WaitUntil([] { return !IsMourned(); }, 4));
        driver->Wait(1);
    }
}

TEST_F(Survival, ArmourSoftensBlowsAndAMaskTakesGasWhole) {
    auto& body = *Hero().GetComponent<PlayerDamageHandler>();
    EXPECT_EQ(Status(Damage), 4) << "bare hands";
    Wear(SlotType::Chest, IRON_CUIRASS);
    EXPECT_GT(Status(Armor), 0);
    SetStatus(Health, 100);
    // Overrides what the cuirass gives, so that the sums below do not depend on its value.
    SetStatus(Armor, 50);
    // Armour 50 halves a blow. 7 gives 3.5 and takes 4, while 5 gives 2.5 and takes 2, so a half
    // goes to the even number; 100 - 4 - 2 leaves 94.
    EXPECT_EQ(Get<StatusChanger>().ApplyDamage(7), 4);
    EXPECT_EQ(Get<StatusChanger>().ApplyDamage(5), 2);
    EXPECT_EQ(body.GetCurrentHP(), 94);

    Wear(SlotType::Head, GAS_MASK);
    const int mask = Worn(SlotType::Head).GetCount();
    const int cuirass = Worn(SlotType::Chest).GetCount();
    // A gas hit costs the mask all but one of its count. With 10, the first hit takes 9, the
    // second is still stopped whole by the last 1, and the third finds no mask.
    const AreaDamageInfo gas{
        .damageType = ItemProtectionType::Gas, .player = 20, .items = 3, .protectionItem = mask - 1};
    EXPECT_EQ(body.TakeDamage(gas), 0);
    EXPECT_EQ(body.TakeDamage(gas), 0) << "the last of the mask";
    EXPECT_EQ(Worn(SlotType::Chest).GetCount(), cuirass);

    const int taken = body.TakeDamage(gas);
    EXPECT_GT(taken, 0);
    EXPECT_EQ(body.GetCurrentHP(), 94 - taken);
    // The cuirass pays its 3 just once, for the third hit; the mask had spared it the other two.
    EXPECT_EQ(Worn(SlotType::Chest).GetCount(), cuirass - 3);
}

// A unit takes four seconds.
TEST_F(Survival, EnergyRefillsInPlayInTheBackgroundAndWhileClosed) {
    SpendAllEnergy();
    driver->Wait(8);
    EXPECT_NEAR(Energy(), 2, 1);
    driver->Away(40);
    EXPECT_NEAR(Energy(), 12, 1);
    driver->Restart(120);
    AwaitHero();
    // At four seconds a unit, 8 seconds give 2 and 40 more make 12. The 120 closed add 30, which
    // is 42, and the launch takes a little time of its own.
    EXPECT_NEAR(Energy(), 43, 2);
}

TEST_F(Survival, AStampInTheFutureGivesNoEnergyAndOneOfZeroFillsIt) {
    auto& manager = Get<RestorableResourcesManager>();
    for (const auto& [stamp, energy] :
         {std::pair<ServerSeconds, int>{Backend::GetServerTime() + 999, 0}, {0, 100}}) {
        SpendAllEnergy();
        Get<GameProfile>().GetHero().SetLastResourcesRestore(stamp);
        manager.UpdateOfflineResource();
        manager.UpdateResource(1);
        EXPECT_EQ(Energy(), energy);
        // One of the four seconds has run, so 3 are left; with full energy nothing is awaited and
        // the answer is -1.
        EXPECT_EQ(manager.GetTimeTilTheNextRecover(), energy == 0 ? 3 : -1);
    }
}

} // namespace
} // namespace tide
