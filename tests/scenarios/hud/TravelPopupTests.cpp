/*
 * Drives the travel popups by tapping through the running game: the refill offered when energy
 * runs out, the popup for an item that a trip lacks, and the popups that announce land or offer a
 * voyage. A small Trip object takes the place of the caller that a popup tries again, and its
 * counters tell which kind of retry reached it. A test first sets gold, energy or the trip, then
 * opens a window through GUIManager, taps by text or node name, and compares the pockets, the
 * labels and the open windows. Where a test loops over cases, it closes its windows before the
 * next round.
 */
#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/travel/GoToPopups.h"
#include "game/ui/popups/travel/NoEnergyPopup.h"
#include "game/ui/popups/travel/RandomIslandNoRequiredItemPopup.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/hud/HudScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

/// Remembers how it was tried again.
class Trip final : public Object, public IClickable, public IRequiredItemPopup {
public:
    // Decides which way out the missing-item popup offers: an Island trip gets "Set sail", a
    // Location trip gets the craft button instead.
    Type type = Type::Island;
    models::Ingredient required;
    int retries = 0;
    int freeRetries = 0;

    void OnClick() override { ++retries; }
    // A call with false changes neither counter, so a count here proves that the retry came as a
    // free one.
    void OnClick(bool isFree) override { freeRetries += isFree ? 1 : 0; }
    // Hands out the address of the trip's own member, so the trip has to outlive the popup that
    // was given it.
    const models::Ingredient* GetRequiredItem() const override { return &required; }
    const models::Ingredient* GetEnergyCost() const override { return nullptr; }
    Type GetType() const override { return type; }
};

using TravelPopups = HudScenario;

TEST_F(TravelPopups, BoughtEnergyRetriesTheTripOnceAndWithoutGoldNotAtAll) {
    Trip trip;
    Give(GOLD, 100);
    SpendAll(ENERGY);
    // Opened twice for the same trip on purpose: one purchase must still retry the trip once, not
    // once for each opening.
    GUIManager::OpenWindow(WindowType::NoEnergy, &trip);
    GUIManager::OpenWindow(WindowType::NoEnergy, &trip);
    driver->TapText("Fill up");
    EXPECT_EQ(trip.retries, 1);
    EXPECT_EQ(Count(ENERGY), Item(ENERGY)->maxStack);

    // With gold and energy both at zero the same tap can buy nothing, so the count stays at the 1
    // left by the first half.
    SpendAll(GOLD);
    SpendAll(ENERGY);
    GUIManager::OpenWindow(WindowType::NoEnergy, &trip);
    driver->TapText("Fill up");
    EXPECT_EQ(trip.retries, 1);
}

// Energy that comes back while the popup is open, short of full or past it, reprices the refill it offers.
TEST_F(TravelPopups, TheRefillsPriceFollowsEnergyThatComesBackWhileItIsOpen) {
    const int full = Item(ENERGY)->maxStack;
    for (const double away : {20.0, 100.0}) {
        SCOPED_TRACE(away);
        Give(GOLD, 100);
        // Leaves exactly ten short of full whatever the count was. From a full stack it takes 10,
        // and the second round starts full again because the first ended with a refill.
        Inventory().TakeItems(Item(ENERGY), Count(ENERGY) - (full - 10));
        GUIManager::OpenWindow(WindowType::NoEnergy, {});
        driver->RunFrames(2);
        const Text& label = *Find<NoEnergyPopup>().buttonBuyText;
        ASSERT_EQ(label.GetText(), "2");
        driver->Away(away);
        driver->RunFrames(2);
        // The limit of 40 merely tells the two rounds apart: after 20 some energy is back and the
        // price falls from 2 to 1, after 100 the refill costs 0.
        EXPECT_EQ(label.GetText(), away < 40 ? "1" : "0");
        // The price is read before the tap and held against the gold that really went, so a label
        // that is right beside a wrong charge, or the reverse, fails.
        const int shown = std::stoi(label.GetText());
        const int gold = Count(GOLD);
        driver->TapText("Fill up");
        EXPECT_EQ(gold - Count(GOLD), shown);
        EXPECT_EQ(Count(ENERGY), full);
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
    }
}

TEST_F(TravelPopups, TheEnergyAdvertIsOfferedOnlyWhileEnergyHasRoomForIt) {
    int adverts = 0;
    // Counts adverts as they start, so one begun from the greyed button would be noticed even if
    // it granted nothing.
    RewardedAdsManager::OnRewardedAdStarted().Add({this, [&adverts](const Value&) { ++adverts; }});
    const int full = Item(ENERGY)->maxStack;
    ASSERT_EQ(Count(ENERGY), full);
    // The order matters because the counter is not reset between rounds: at full energy it must
    // stay 0, and the round short of energy then brings it to 1.
    for (const int spent : {0, 20}) {
        SCOPED_TRACE(spent == 0 ? "at full energy" : "short of energy");
        Inventory().TakeItems(Item(ENERGY), spent);
        driver->TapNode("MoreEnergy");
        driver->RunFrames(2);
        const MyButton& watch = *Find<NoEnergyPopup>().buttonWatchAd;
        EXPECT_EQ(watch.IsInteractable(), spent > 0);
        EXPECT_EQ(watch.GetNode().GetComponentInChildren<Image>()->greyscale, spent == 0);
        driver->TapNode("WatchAd");
        driver->Wait(3.8);
        EXPECT_EQ(adverts, spent == 0 ? 0 : 1);
        // The first round never left full energy. In the second the 20 taken are back once the
        // advert is over, and the count does not pass the stack's limit.
        EXPECT_EQ(Count(ENERGY), full);
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
    }
}

TEST_F(TravelPopups, AnAdvertisementWaivesAnIslandsItemButASeasMustBeCrafted) {
    constexpr const char* ROPE = "1001";
    Trip trip;
    trip.required.item = ModelRef<models::ItemModel>(ROPE);
    GUIManager::OpenWindow(WindowType::NoRequiredItemsPopup, &trip);
    Inspect("travel_missing_item");
    driver->TapText("Set sail");
    driver->Wait(3.3);
    // The free counter is the one checked, since a plain retry would mean that the trip still
    // asked for its item.
    EXPECT_EQ(trip.freeRetries, 1);

    // The same trip and item, now as a sea: no advert may stand in for the item, so the button
    // leads to crafting.
    trip.type = Trip::Type::Location;
    GUIManager::OpenWindow(WindowType::NoRequiredItemsPopup, &trip);
    driver->Wait(0.2);
    EXPECT_FALSE(Shows("Set sail"));
    driver->Tap(FindMiddle(Find<RandomIslandNoRequiredItemPopup>().craftButton->GetNode()).value());
    // The comparison is with the whole list, so the popup must have closed as the craft window
    // opened.
    EXPECT_EQ(GUIManager::GetInstance()->GetOpenedWindowTypes(), std::vector{WindowType::Craft});
}

TEST_F(TravelPopups, ASeaThatWantsFuelSendsThePlayerToTheEngineAndPromisesNoCraft) {
    constexpr const char* FUEL = "1019";
    Trip trip;
    trip.type = Trip::Type::Location;
    trip.required.item = ModelRef<models::ItemModel>(FUEL);
    // The map goes first so that the popup lies over it; the last check needs a window underneath
    // to find again.
    GUIManager::OpenWindow(WindowType::WorldMap);
    driver->Wait(0.5);
    GUIManager::OpenWindow(WindowType::NoRequiredItemsPopup, &trip);
    driver->Wait(0.2);
    const auto& popup = Find<RandomIslandNoRequiredItemPopup>();
    EXPECT_THAT(popup.textDescription->GetText(), testing::HasSubstr("engine"));
    Inspect("travel_fuel");
    // Fuel has no recipe to open: the press only closes the popup, so the button must offer neither to
    // craft nor to lead to where the item is made, in either language.
    const Text& label = *Ref(popup.craftButton->GetNode().GetComponentInChildren<Text>());
    EXPECT_NE(label.GetText(), BackendLocalization::Get("CRAFT"));
    EXPECT_THAT(label.GetText(), testing::Not(testing::HasSubstr("make")));
    BackendLocalization::ChangeLanguage("es");
    Inspect("travel_fuel_es");
    // The label is the same object read again in Spanish. The space after "Ir" keeps the check
    // from matching a longer word that merely starts with those letters.
    EXPECT_THAT(label.GetText(),
                testing::Not(testing::AnyOf(testing::HasSubstr("Ir "), testing::HasSubstr("fabric"))));
    driver->Tap(FindMiddle(popup.craftButton->GetNode()).value());
    driver->RunFrames(2);
    // The chart it was opened over stays, so that the next tap meant for the chart finds it.
    EXPECT_EQ(GUIManager::GetInstance()->GetOpenedWindowTypes(), std::vector{WindowType::WorldMap});
}

/// The late save's engine, which the popup above sends the player to, comes into view as the hero walks
/// toward it over the deck: it docks at the raft's far edge, as every delivered engine does.
TEST_F(ScenarioTest, TheLateSavesEngineComesIntoViewAsTheHeroWalksToIt) {
    // The save has to be in place before Launch, or the game would start without the late raft and
    // its engine.
    WriteSave(ReadFile(GetProjectAssets().parent_path() / "tests" / "saves" / "late" / "Profile.save"));
    Launch();
    ASSERT_TRUE(driver->WaitUntil([] { return FindHero() != nullptr; }));
    driver->Wait(1);
    const auto* model = DataEditor::GetModelByBexelId<models::ConstructionModel>("3316");
    const auto engine = InjectHelper::GetGameRaft()->GetGameConstruction(model);
    ASSERT_TRUE(engine);
    const SceneNode& drawn = RaftRenderer::GetConstructionBeh(engine.get())->GetNode();
    // Settled once, before the walk. An engine at z 5 with the hero at z 1 gives W; one at z -5
    // gives S.
    const bool ahead = engine->GetWorldPosition().z > FindHero()->GetPosition().z;
    driver->SetKey(ahead ? Key::W : Key::S, true);
    // Ends as soon as the engine's middle is on screen, and gives up after six seconds of walking.
    EXPECT_TRUE(driver->WaitUntil([&drawn] { return FindMiddle(drawn).has_value(); }, 6))
        << "walked " << (ahead ? "north" : "south") << " for six seconds with the engine never on screen";
    // Uses the direction stored above, so the key let go is the key pressed even if the hero has
    // walked past the engine.
    driver->SetKey(ahead ? Key::W : Key::S, false);
}

TEST_F(TravelPopups, ARefillSailsToTheIslandAndOnlyItsLandingLeadsBack) {
    Give(GOLD, 100);
    SpendAll(ENERGY);
    GUIManager::OpenWindow(WindowType::GoToIslandPopup, Profile().GetCurrentLocation());
    Inspect("travel_island");
    driver->TapText("Set sail");
    // The refill carries on with the interrupted trip by itself, so no second tap on "Set sail"
    // follows.
    driver->TapText("Fill up");
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
    driver->Wait(2);
    Inspect("hud_on_island");
    EXPECT_FALSE(Shows("Build"));

    // Without arguments the popup may not offer the way back, even on an island; the one opened
    // with GoToIslandPopupArgs(true) does.
    GUIManager::OpenWindow(WindowType::GoToIslandPopup);
    Inspect("travel_way_back");
    EXPECT_FALSE(Shows("To the raft"));
    GUIManager::CloseWindow();
    GUIManager::OpenWindow(WindowType::GoToIslandPopup, std::make_shared<GoToIslandPopupArgs>(true));
    Inspect("travel_to_raft");
    driver->TapText("To the raft");
    // "Build" was absent on the island, so its return shows that the raft's HUD is back.
    EXPECT_TRUE(driver->WaitUntil([] { return Shows("Build"); }));
}

TEST_F(TravelPopups, TheirViewFollowsTheSetUp) {
    BackendLocalization::ChangeLanguage("es");
    // Expects a GoToPopup to be open already and closes it at the end, so each call needs an
    // opening of its own before it. The trip button is sought by its Spanish label, which is why
    // the language is set first.
    const auto expectView = [this](const std::string& name, const std::string& header, bool offersTrip) {
        Inspect(name);
        EXPECT_EQ(Find<GoToPopup>().headerText->GetText(), header);
        EXPECT_EQ(Shows("Zarpar"), offersTrip) << name;
        GUIManager::CloseWindow();
    };
    // Nothing opens a window here: the event alone must bring the popup up.
    GlobalEvents::Islands().NewLocationAdded.Invoke(records::LocationInfo::Instantiate());
    expectView("travel_new_sea", BackendLocalization::Get("NEW_LOCATION_DISCOVERED"), false);

    GUIManager::OpenWindow(WindowType::GoToIslandPopup);
    expectView("travel_announcement", BackendLocalization::Get("ISLE_ANONS_HEADER"), false);

    const models::LocationConfig* home = Profile().GetCurrentLocation();
    GUIManager::OpenWindow(WindowType::GoToLocationPopup, home);
    expectView("travel_sea", home->name.GetValue(), true);
}

/// The "Ashore?" button's badge leads here; the announcement once only said that there were islands out
/// there, while the map already showed where they lay and offered a landing on each.
TEST_F(TravelPopups, TheAnnouncementOfLandSendsThePlayerToTheMapByItsButtonsName) {
    for (const char* language : {"en", "es"}) {
        BackendLocalization::ChangeLanguage(language);
        GUIManager::OpenWindow(WindowType::GoToIslandPopup);
        // The button's name is looked up in the language of the round, so a note that spells out a
        // name of its own would fail in one of them.
        EXPECT_THAT(Find<GoToPopup>().descriptionText->GetText(),
                    testing::HasSubstr(BackendLocalization::Get("MAP_BUTTON")))
            << language;
        GUIManager::CloseWindow();
    }
}

/// The islands tab lists only the islands that drift by, and none does before the first landing on an island
/// of the map. While it is empty its note must not deny the land that the map and the "Ashore?"
/// announcement show, nor promise islands that cannot come yet.
TEST_F(TravelPopups, TheEmptyIslandsTabTellsWhenIslandsDriftByAndSendsANewcomerToTheMap) {
    // Opens the window, turns to the islands tab and wants one note present and the other absent.
    // The key of the expected note also names the picture.
    const auto expectNote = [this](const char* shown, const char* hidden) {
        GUIManager::OpenWindow(WindowType::RandomIsland);
        driver->TapText(BackendLocalization::Get("RANDOM_ISLANDS"));
        Inspect(std::string("islands_tab_") + shown);
        EXPECT_TRUE(Shows(BackendLocalization::Get(shown))) << shown;
        EXPECT_FALSE(Shows(BackendLocalization::Get(hidden))) << hidden;
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
    };
    auto& islands = Context::GetProjectContainer().Resolve<IslandsController>();
    ASSERT_FALSE(islands.IsAnyIslandWasVisited());
    ASSERT_TRUE(Profile().GetVisitedIslands().GetAvailableRandomIslands().IsEmpty());
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        BackendLocalization::ChangeLanguage(language);
        expectNote("RANDOM_ISLANDS_NOT_YET", "RANDOM_ISLANDS_NONE");
        EXPECT_THAT(BackendLocalization::Get("RANDOM_ISLANDS_NOT_YET"),
                    testing::HasSubstr(BackendLocalization::Get("MAP_BUTTON")));
    }

    // Creating the record of one island is enough to count as a visit, as the next line confirms;
    // the two notes then change places.
    islands.GetOrCreateIslandInfo(*Profile().GetCurrentLocation()->scenarioIslands.begin());
    ASSERT_TRUE(islands.IsAnyIslandWasVisited());
    expectNote("RANDOM_ISLANDS_NONE", "RANDOM_ISLANDS_NOT_YET");
}

} // namespace

} // namespace tide
