/*
 * Plays the shop, the single-product window and the timed offers, and checks what is paid, what
 * arrives, where it goes and what the player is told. Purchases are made by tapping; gold, goods,
 * mail and offers are then read from the profile and the controllers. What finds no room in the
 * pockets goes by mail, and a second fixture compares the goods of a purchase with the lines of
 * the pick-up feed. The offer tests move the clock with time away or a restart, so the order of
 * starting, ending and waiting matters in them.
 */
#include "engine/canvas/Text.h"
#include "engine/text/FormatText.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/records/RecordJson.h"
#include "game/services/mail/MailBoxController.h"
#include "game/services/offers/MyOffersExtension.h"
#include "game/services/offers/Offer.h"
#include "game/services/shop/StoreItemExtension.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/hud/feeds/LootViewBeh.h"
#include "game/ui/windows/shop/ShopLot.h"
#include "platform/backend/Backend.h"
#include "scenarios/items/WindowScenario.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace tide {

namespace {

constexpr const char* BARRELS_LOT = "9506";
constexpr const char* LARDER_LOT = "9505";
constexpr const char* TEETH_SALE_LOT = "9514";
constexpr const char* SHARK_TOOTH = "1017";
constexpr const char* ROD_LOT = "9507";
constexpr const char* BAG_OFFER = "1641";
constexpr const char* HARPOON_OFFER = "5217";
constexpr const char* ARMOUR_OFFER = "5291";
constexpr const char* PARCEL_OFFER = "9561";
constexpr const char* ENGINE_OFFER = "5254";
constexpr const char* SEA_BAG = "1060";
constexpr const char* SCRAP = "311";
constexpr const char* PLASTIC = "234";

class Shop : public WindowScenario {
protected:
    static int CountMail() { return InjectHelper::GetMailBoxController()->GetItemsCount(); }
    static const models::StoreOffer* OfferOf(const char* id) { return Find<models::StoreOffer>(id); }
    // Tests false while the offer is not running, so callers check it before reading from it.
    static MyOffersExtension::Info RunOf(const char* id) {
        return MyOffersExtension::GetActiveOffer(Profile().GetOffers(), OfferOf(id));
    }
    // Answers false when the offer may not start: while it is running, during its cooldown, or
    // once its daily limit is reached.
    static bool Start(const char* id) {
        return MyOffersExtension::AddNewOffer(Profile().GetOffers(), OfferOf(id));
    }
    static void End(const char* id) { MyOffersExtension::Invalidate(Profile().GetOffers(), OfferOf(id)); }
    static int CountIcons() { return NodeAt("OfferIcons").GetChildCount(); }
    // The hero's whole record as text, so that a change in any of its values shows in one
    // comparison.
    static std::string DescribeHero() { return records::ToJson(Profile().GetHero()); }
    // Gives the first text on screen with that beginning, or nothing when there is none.
    static std::optional<std::string> TextStartingWith(const std::string& start) {
        for (const UiItem& shown : ListShown()) {
            if (shown.text.starts_with(start)) {
                return shown.text;
            }
        }
        return std::nullopt;
    }

    // Both numbers count from zero. The lot's button has to be on screen, as a missing middle
    // point throws here.
    void Buy(int shelf, int place) {
        driver->Tap(
            FindMiddle(*NodeAt("Shelves").GetChild(shelf).GetChild(place).FindDescendant("Buy")).value());
        driver->RunFrames(2);
    }
};

TEST_F(Shop, EveryPageFitsInBothLanguages) {
    InspectInBothLanguages("shop-supplies", WindowType::Shop);
    EXPECT_EQ(NodeAt("Shelves").GetChild(0).GetChildCount(), 4);
    InspectInBothLanguages("shop-gear", WindowType::Shop, "1958");
    InspectInBothLanguages("shop-gold", WindowType::Shop, Item(GOLD));
    EXPECT_TRUE(Shows("Pearl Dealer"));
    InspectInBothLanguages("product", WindowType::PurchaseProduct, Find<models::StoreItem>(LARDER_LOT));
    for (const models::StoreOffer* offer : DataEditor::GetStoreOffers()) {
        // An offer that is already running is shown with its own run; the others get fresh info
        // without being started.
        const auto run = RunOf(offer->bexelId.c_str());
        InspectInBothLanguages(
            "offer-" + offer->bexelId, WindowType::Offer,
            std::make_shared<Offer>(run ? run : MyOffersExtension::GetNewOfferInfo(offer)));
    }
}

TEST_F(Shop, TheWorldStandsStillUntilItCloses) {
    driver->TapNode("ShopButton");
    const std::string hero = DescribeHero();
    driver->Wait(10);
    EXPECT_EQ(DescribeHero(), hero);
    driver->TapNode("Close");
    driver->Wait(10);
    // The same ten seconds with the shop closed do change the hero, which shows that the
    // comparison above would have noticed it.
    EXPECT_NE(DescribeHero(), hero);
}

TEST_F(Shop, WhatDoesNotFitIsMailedAndARefusalCostsNothing) {
    // With no slot free, what is bought next has to go by mail.
    FillPockets();
    driver->TapNode("ShopButton");
    driver->RunFrames(2);
    Buy(0, 1);
    EXPECT_EQ(Profile().GetGold(), 8);
    EXPECT_EQ(CountMail(), 1);
    Inspect("shop-mailed");
    EXPECT_TRUE(Shows("Pockets full"));
    driver->TapText("OK");

    Buy(0, 0);
    // Gold and mail are as they were after the first purchase: the refused one took nothing and
    // sent nothing.
    EXPECT_EQ(Profile().GetGold(), 8);
    EXPECT_EQ(CountMail(), 1);

    // One entry for the scrap, one for the rope, and the rest from inside the barrels.
    EXPECT_TRUE(StoreItemExtension::GiveResources(*Find<models::StoreItem>(BARRELS_LOT)));
    EXPECT_GT(CountMail(), 2);

    const int letters = CountMail();
    Open(WindowType::Shop);
    driver->TapNode("MailTab");
    Inspect("mail");
    driver->TapNode("Take");
    // The pockets are still full, so the letter must stay; once a slot is emptied the same button
    // works.
    EXPECT_EQ(CountMail(), letters);
    ItemInSlotExtension::RemoveItemFromSlot(Pockets().GetItemSlots()[0]->GetItemInSlot());
    driver->TapNode("Take");
    EXPECT_EQ(Carried("311"), 10);
    EXPECT_EQ(NodeAt("Deliveries").GetChildCount(), letters - 1);
}

/// The notice after a purchase names what it put into the bag (pockets and backpack both), in the words for
/// its count, and no gold but what came in: a purchase paid in gold names none, a sale of teeth its pay. When
/// some found no room there, the Mail's notice shows in its place and names both what reached the bag and
/// what the Mail holds.
TEST_F(Shop, TheNoticeOfAPurchaseNamesWhatReachedTheBag) {
    Give(GOLD, 100);
    struct Words {
        const char* language;
        const char* larder;
        const char* pay;
    };
    const Words words[] = {
        {"es", "3 Latas de alubias, 4 Galletas marineras, 3 Patatas, 3 Tomates", "20 Oro"},
        {"en", "3 Tins of Beans, 4 Ship's Biscuits, 3 Potatoes, 3 Tomatoes", "20 Gold"},
    };
    for (const Words& told : words) {
        SCOPED_TRACE(told.language);
        BackendLocalization::ChangeLanguage(told.language);
        // Builds the expected notice from the text of the current language, so it must run after
        // the change of language; the mail title below is read at that point for the same reason.
        const auto purchased = [](const std::string& listing) {
            return FormatText(BackendLocalization::Get("SHOP_PURCHASED_DESC"), listing);
        };
        const std::string mail = BackendLocalization::Get("MAIL_TITLE");
        const auto& larder = *Find<models::StoreItem>(LARDER_LOT);
        Open(WindowType::PurchaseProduct, &larder);
        driver->TapNode("Buy");
        EXPECT_TRUE(Shows(purchased(told.larder))) << purchased(told.larder);
        // The sale is paid in teeth, so the hero needs them first; the notice must then name
        // nothing but the gold he gets.
        Give(SHARK_TOOTH, 4);
        const auto& sale = *Find<models::StoreItem>(TEETH_SALE_LOT);
        Open(WindowType::PurchaseProduct, &sale);
        driver->TapNode("Buy");
        EXPECT_TRUE(Shows(purchased(told.pay))) << purchased(told.pay);

        // One free slot: the beans reach it, and the rest goes by mail.
        FillPockets();
        ItemInSlotExtension::RemoveItemFromSlot(Pockets().GetItemSlots()[0]->GetItemInSlot());
        const int letters = CountMail();
        Open(WindowType::PurchaseProduct, &larder);
        driver->TapNode("Buy");
        ASSERT_GT(CountMail(), letters);
        ASSERT_TRUE(ItemSlotExtension::AnyItem(*Pockets().GetItemSlots()[0]));
        // Whatever the bag had room for, the two lists together name the whole lot, each thing once.
        const std::string whole = told.larder;
        bool isSplitTold = false;
        // Tries the list cut at each comma, as the lot may be split at any of them. The first try
        // puts "3 Tins of Beans" in the bag and "4 Ship's Biscuits, 3 Potatoes, 3 Tomatoes" in the
        // mail; the + 2 skips the comma and its space. One match is enough.
        for (std::size_t comma = whole.find(','); comma != std::string::npos;
             comma = whole.find(',', comma + 1)) {
            isSplitTold |= Shows(FormatText(BackendLocalization::Get("SHOP_PART_MAILED_DESC"),
                                            whole.substr(0, comma), whole.substr(comma + 2)));
        }
        EXPECT_TRUE(isSplitTold);
        // It names the HUD's own Mail button where it stands, as well as the shop's tab.
        const std::string bag = told.language == std::string("en") ? "bag" : "bolsa";
        const std::string corner = told.language == std::string("en") ? "top right" : "arriba a la derecha";
        for (const char* key : {"SHOP_PART_MAILED_DESC", "SHOP_ALL_MAILED_DESC", "SHOP_CHECK_MAIL_DESC"}) {
            EXPECT_THAT(
                BackendLocalization::Get(key),
                testing::AllOf(testing::HasSubstr(bag), testing::HasSubstr(mail), testing::HasSubstr(corner)))
                << key;
        }

        // Empties the pockets, so that the next language begins with room for a whole purchase
        // again.
        for (const auto& slot : Pockets().GetItemSlots()) {
            ItemInSlotExtension::RemoveItemFromSlot(slot->GetItemInSlot());
        }
    }
}

/// What a purchase puts into the pockets, the draw from inside its barrels too, is told by the pick-up feed
/// once the HUD is back, line by line; and what came before it, behind the window, is not.
class PurchaseFeed : public Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        GlobalEvents::Inventory().ItemPickedUp.Add({this, [this](const models::ItemModel* item, int count) {
                                                        // Counts only between the start and the end of a
                                                        // purchase, so goods a test gives beforehand are not
                                                        // expected in the feed. The text is put together as
                                                        // the feed shows it: the name, a space, and a count
                                                        // such as "+ 2".
                                                        if (_isBuying)
                                                            _given.insert(item->name.GetValue() + " + " +
                                                                          std::to_string(count));
                                                    }});
    }

    /// Counts what is given from now until `EndPurchase`.
    void StartPurchase() { _isBuying = true; }
    // Returns the member itself and not a copy; a test that wants to add lines has to copy it
    // first.
    const std::multiset<std::string>& EndPurchase() {
        _isBuying = false;
        return _given;
    }

    /// Each line that comes into the feed over that time, as "name + count".
    std::multiset<std::string> ListToldWithin(double seconds) {
        std::multiset<std::string> told;
        // Holds what was on screen in the frame before. A line counts as new when this view did
        // not show this text then, so one that stays for a hundred frames is told once, and a view
        // that is used again with another text counts again.
        std::set<std::pair<const LootViewBeh*, std::string>> showing;
        // One step is one frame at 60 a second, so that a line shown briefly is not missed.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            driver->RunFrames(1);
            std::set<std::pair<const LootViewBeh*, std::string>> now;
            for (const LootViewBeh* line : Scenes::FindComponents<LootViewBeh>()) {
                const auto text = [line](const char* part) {
                    return line->GetNode().FindDescendant(part)->GetComponent<Text>()->GetText();
                };
                now.emplace(line, text("Name") + " " + text("Count"));
            }
            for (const auto& shown : now) {
                if (!showing.contains(shown)) {
                    told.insert(shown.second);
                }
            }
            showing = std::move(now);
        }
        return told;
    }

private:
    bool _isBuying = false;
    std::multiset<std::string> _given;
};

TEST_F(PurchaseFeed, TheShopsBarrelsAreToldOnceTheShopCloses) {
    driver->TapNode("ShopButton");
    driver->RunFrames(2);
    // Given behind the open shop and before counting starts; the exact comparison at the end fails
    // if the feed tells it.
    Give(PLANK, 5);
    StartPurchase();
    Buy(1, 1);
    const auto& given = EndPurchase();
    // At least one and not exactly one, since a draw from the barrels could bring the same line
    // again.
    ASSERT_GE(given.count(Item(ROPE)->name.GetValue() + " + 2"), 1u);
    ASSERT_GE(given.size(), 4u) << "the rope and a draw from each of three barrels";
    // The notice names every kind of the draw.
    const std::string intro = BackendLocalization::Get("SHOP_PURCHASED_DESC").substr(0, 10);
    const std::optional<std::string> notice = TextStartingWith(intro);
    ASSERT_TRUE(notice);
    for (const std::string& line : given) {
        // Cuts off the count, so "Plank + 3" would be looked for as "Plank". The search runs from
        // the end, which keeps a name with a plus in it whole.
        EXPECT_THAT(*notice, testing::HasSubstr(line.substr(0, line.rfind(" + "))));
    }
    driver->TapText("OK");
    driver->TapNode("Close");
    EXPECT_EQ(ListToldWithin(20), given);
}

TEST_F(PurchaseFeed, AnOfferPaidByAnAdvertisementIsToldAsItsWindowCloses) {
    driver->TapNode("OfferIconView/Open");
    StartPurchase();
    driver->TapNode("Buy");
    // The goods arrive after the advertisement, so counting has to go on until it has been
    // watched.
    WatchAdvertisement();
    const auto& given = EndPurchase();
    ASSERT_EQ(given.count(Item(ROPE)->name.GetValue() + " + 3"), 1u);
    driver->TapText("OK");
    EXPECT_EQ(ListToldWithin(6), given);
}

/// A line still waiting as the offer's window hides the HUD is told after it, beside the gift, each once.
TEST_F(PurchaseFeed, ALineWaitingAsAnOfferOpensIsToldWithItsGift) {
    Give(PLANK, 2);
    Give(SCRAP, 3);
    Give(PLASTIC, 4);
    driver->RunFrames(2);
    driver->TapNode("OfferIconView/Open");
    StartPurchase();
    driver->TapNode("Buy");
    WatchAdvertisement();
    // A copy, because a line from before the purchase is added to it.
    std::multiset<std::string> expected = EndPurchase();
    ASSERT_EQ(expected.size(), 3u) << "water, biscuits and rope";
    // Of the three things given at the start, the last is the one whose line has not been shown
    // when the window opens. The other two must not come up again.
    expected.insert(Item(PLASTIC)->name.GetValue() + " + 4");
    driver->TapText("OK");
    EXPECT_EQ(ListToldWithin(12), expected);
}

// Each price button is bright exactly while the player can pay it, as his gold goes down with a purchase
// in the shop and up with gold that comes while it is open.
TEST_F(Shop, EveryPriceButtonFollowsTheGoldThePlayerHas) {
    // Compares each lot's button with what the inventory says about its price, so no price is
    // written into the test.
    const auto expectEveryLotDrawnAsItCanBePaid = [] {
        for (const ShopLot* lot : Scenes::FindComponents<ShopLot>()) {
            EXPECT_EQ(lot->buttonView->IsInteractable(), Inventory().IsResourcesEnough(lot->GetData()->price))
                << lot->GetData()->bexelId << " with " << Profile().GetGold() << " gold";
        }
    };
    driver->TapNode("ShopButton");
    driver->RunFrames(2);
    expectEveryLotDrawnAsItCanBePaid();
    Buy(0, 0);
    ASSERT_EQ(Profile().GetGold(), 10);
    // Closes the notice of the purchase, so that the shop's own buttons are checked.
    GUIManager::CloseWindow();
    driver->RunFrames(2);
    expectEveryLotDrawnAsItCanBePaid();
    Give(GOLD, 30);
    // A single frame: the buttons must follow new gold at once, without the shop being opened
    // again.
    driver->RunFrames(1);
    expectEveryLotDrawnAsItCanBePaid();
}

TEST_F(Shop, AFreeOfferPaysOnceAndComesBackAfterItsCooldown) {
    EXPECT_FALSE(GUIManager::GetInstance()->IsAnyOpened());
    driver->TapNode("OfferIconView/Open");
    driver->TapNode("Buy");
    // The tap alone gives nothing; the rope comes once the advertisement is over.
    EXPECT_EQ(Carried(ROPE), 0);
    WatchAdvertisement();
    EXPECT_EQ(Carried(ROPE), 3);
    EXPECT_TRUE(Shows(BackendLocalization::Get("OFFER_RECEIVED_DESC"))) << "a gift with no gold names none";
    driver->TapText("OK");
    driver->RunFrames(2);
    EXPECT_EQ(CountIcons(), 0);

    // Stops thirty seconds short of the cooldown, where a start must still be refused. The
    // remaining thirty bring the offer back without the test starting it.
    driver->Away(OfferOf(PARCEL_OFFER)->cooldown - 30);
    EXPECT_FALSE(Start(PARCEL_OFFER));
    driver->Away(30);
    ASSERT_TRUE(driver->WaitUntil([] { return CountIcons() == 1; }, 11));

    driver->TapNode("OfferIconView/Open");
    // The offer runs out while its window is open, so both the window and the icon have to go.
    driver->Away(OfferOf(PARCEL_OFFER)->duration);
    driver->Wait(1.1);
    EXPECT_FALSE(Has("WinOffer"));
    EXPECT_EQ(CountIcons(), 0);
}

TEST_F(Shop, AnOfferMayComeAndGoBehindAWindow) {
    driver->TapNode("BagButton");
    ASSERT_TRUE(Start(BAG_OFFER));
    driver->RunFrames(2);
    // The offer has started and ended before the other window closes, so the one icon left is that
    // of the offer that was there from the start.
    End(BAG_OFFER);
    driver->Wait(2);
    GUIManager::CloseWindow();
    EXPECT_EQ(CountIcons(), 1);
}

TEST_F(Shop, TheDailyLimitCountsStartsOnOneServerDay) {
    constexpr int DAY = 86400;
    const int cooldown = OfferOf(BAG_OFFER)->cooldown;
    // Goes on to the next midnight of the server, so that the starts below fall on one day. At
    // 80000 seconds into the day this waits 6400; at midnight exactly it waits a whole day.
    driver->Away(static_cast<double>(DAY - Backend::GetServerTime() % DAY));
    // Two starts are allowed and the third is not. The cooldown is waited out in each round, so it
    // cannot be what refuses the third.
    for (const bool isAllowed : {true, true, false}) {
        EXPECT_EQ(Start(BAG_OFFER), isAllowed);
        // Refused in the first two rounds because the offer is already running.
        EXPECT_FALSE(Start(BAG_OFFER));
        End(BAG_OFFER);
        driver->Away(cooldown);
    }
    driver->Away(DAY);
    ASSERT_TRUE(Start(BAG_OFFER));
    // The starts of the day before no longer count, so the new one is the first.
    EXPECT_EQ(RunOf(BAG_OFFER)->GetCountPerLastDay(), 1);
}

TEST_F(Shop, ConditionalOffersFollowTheirTriggersAndKeepTheirOwnIcons) {
    // The full pockets call up the bag's offer and the construction the harpoon's; with the offer
    // present from the start that makes three icons.
    GlobalEvents::Inventory().InventoryIsFull.Invoke();
    Build("3572");
    ASSERT_TRUE(RunOf(BAG_OFFER) && RunOf(HARPOON_OFFER));
    EXPECT_EQ(CountIcons(), 3);
    Inspect("offer-icons");

    End(HARPOON_OFFER);
    driver->RunFrames(2);
    // With the harpoon's offer ended, the second icon must lead to the bag's offer and not to the
    // one that has gone.
    driver->Tap(FindMiddle(*NodeAt("OfferIcons").GetChild(1).FindDescendant("Open")).value());
    EXPECT_TRUE(Shows("Room to Spare"));
    driver->TapNode("Buy");
    driver->TapText("Cancel");
    // He could not pay and cancelled, so the offer is still there to be bought below.
    EXPECT_TRUE(RunOf(BAG_OFFER));

    Give(GOLD, 100);
    driver->TapNode("Buy");
    EXPECT_EQ(Carried(SEA_BAG), 1);
    EXPECT_EQ(Profile().GetGold(), 30);
    EXPECT_FALSE(RunOf(BAG_OFFER));

    // One second past the cooldown, so that the refusal can only be about the bag he now has.
    driver->Away(OfferOf(BAG_OFFER)->cooldown + 1);
    GlobalEvents::Inventory().InventoryIsFull.Invoke();
    EXPECT_FALSE(RunOf(BAG_OFFER)) << "the hero wears as large a bag";
}

TEST_F(Shop, AnOfferOpensByItselfButNeverInATutorial) {
    Start(ARMOUR_OFFER);
    // An empty model is enough to report a tutorial as started. It lives as long as the test, so
    // the pointer passed on stays valid.
    const models::TutorialModel tutorial;
    GlobalEvents::Tutorial().StateChanged.Invoke(&tutorial, TutorialState::Start);
    driver->Wait(2);
    driver->TapNode("OfferIconView/Open");
    // During the tutorial the offer neither opens by itself nor answers a tap on its icon.
    EXPECT_FALSE(GUIManager::GetInstance()->IsAnyOpened());

    driver->Restart();
    EXPECT_TRUE(driver->WaitUntil([] { return Shows("Dressed for Trouble"); }));
}

TEST_F(Shop, ARunningOffersCountdownGoesOnAcrossARelaunch) {
    const auto secondsShown = [] {
        const std::string shown = NodeAt("OfferIconView/Timer/Label").GetComponent<Text>()->GetText();
        int minutes = 0;
        int seconds = 0;
        // "9m 20s" gives 560. A text in another form leaves the zeros, which the check for more
        // than 60 then catches.
        std::sscanf(shown.c_str(), "%dm %ds", &minutes, &seconds);
        return minutes * 60 + seconds;
    };
    driver->Wait(40);
    const int before = secondsShown();
    ASSERT_GT(before, 60);
    driver->Restart(20);
    ASSERT_TRUE(driver->WaitUntil([] { return Has("OfferIconView/Timer/Label"); }));
    // Twenty seconds pass while the game is closed: 500 before should read about 480 after, give
    // or take the time around the relaunch.
    EXPECT_NEAR(secondsShown(), before - 20, 3);
}

/// A device clock set back makes the time left until a stored end longer than the whole timer; the countdown
/// then reads as its own length, never as days for a ten-minute offer.
TEST_F(Shop, ACountdownNeverReadsLongerThanItsOfferAfterTheClockWentBack) {
    const auto secondsShown = [] {
        const std::string shown = NodeAt("OfferIconView/Timer/Label").GetComponent<Text>()->GetText();
        int first = 0;
        int second = 0;
        char firstUnit = 0;
        char secondUnit = 0;
        // Reads whichever two units the label shows, so that a time in days is noticed and not
        // misread: "9m 20s" gives 560 and "2d 3h" gives 183600. A missing second part stays zero.
        std::sscanf(shown.c_str(), "%d%c %d%c", &first, &firstUnit, &second, &secondUnit);
        const auto inSeconds = [](int count, char unit) {
            return count * (unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 1);
        };
        return inSeconds(first, firstUnit) + inSeconds(second, secondUnit);
    };
    ASSERT_TRUE(driver->WaitUntil([] { return Has("OfferIconView/Timer/Label"); }));
    const int length = secondsShown();
    ASSERT_GT(length, 60);
    // The clock goes back two days while the game is closed, so the stored end now lies more than
    // two days ahead.
    driver->Restart(-2 * 86400);
    ASSERT_TRUE(driver->WaitUntil([] { return Has("OfferIconView/Timer/Label"); }));
    EXPECT_LE(secondsShown(), length + 5);
}

TEST_F(Shop, ALotsOfferHasNoTimerToCloseIt) {
    // No lot on the shelves is also offered; let the engine's offer hold the rod too.
    auto& engineOffer = const_cast<models::StoreOffer&>(*OfferOf(ENGINE_OFFER));
    // The first lot of the offer stays in place and the rod comes after it. This writes into the
    // offer's model itself, not into a copy.
    engineOffer.options = ModelRefs<models::StoreItem>({engineOffer.options.GetIds().front(), ROD_LOT});
    Open(WindowType::Shop, "1958");
    driver->TapNode("ShowOffer");
    // Long enough for a window whose offer had run out to close, so one that is still open has no
    // timer behind it.
    driver->Wait(1.5);
    EXPECT_TRUE(Has("WinOffer"));

    // The info is made without starting the offer, so here too no run exists whose end could close
    // the window.
    Open(WindowType::Offer, std::make_shared<Offer>(MyOffersExtension::GetNewOfferInfo(OfferOf(BAG_OFFER))));
    driver->Wait(1.5);
    EXPECT_TRUE(Shows("Room to Spare"));
}

TEST_F(Shop, ASingleProductIsPaidForOnceAndClosesItsWindow) {
    const auto* lot = Find<models::StoreItem>(LARDER_LOT);
    Give(GOLD, 500);
    const int gold = Profile().GetGold();
    Open(WindowType::PurchaseProduct, lot);
    // Opened and closed once without buying. If that first window still answered the purchase, the
    // price would be taken twice.
    driver->TapNode("Close");
    Open(WindowType::PurchaseProduct, lot);
    driver->TapNode("Buy");
    EXPECT_EQ(Profile().GetGold(), gold - lot->price.front().count);
    EXPECT_FALSE(Has("WinPurchaseProduct"));
}

} // namespace

} // namespace tide
