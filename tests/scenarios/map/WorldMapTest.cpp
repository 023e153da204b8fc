/*
 * Plays the world map, the Logbook of passing islands and the popups that refuse a trip by tapping
 * and dragging nodes, then compares what the scene shows with what the profile and the inventory
 * hold. Most tests open a window from the HUD or through GUIManager, choose an island or a sea on
 * it, and look at the leg, button or price that the choice brings up. Sailing to another sea needs
 * more: its chart must be given, the map opened and the clouds gone before its buoy can be chosen.
 * Prices are read before the trip, as the trip changes the counts they are checked against.
 */
#include "drive/driver/Survey.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/raft/GameRaft.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/travel/IslandButtons.h"
#include "game/ui/hud/travel/MapButtons.h"
#include "game/ui/popups/travel/GoToPopups.h"
#include "game/ui/popups/travel/NoEnergyPopup.h"
#include "game/ui/popups/travel/RandomIslandNoRequiredItemPopup.h"
#include "game/ui/windows/islands/RandomIslandEntryView.h"
#include "game/ui/windows/islands/RandomIslandRequiredItem.h"
#include "game/ui/windows/islands/TabRandomIslands.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/map/WinWorldMap.h"
#include "game/world/LocationsController.h"
#include "game/world/map/ChartLabels.h"
#include "game/world/map/GlobalMapLineRenderer.h"
#include "game/world/map/ScenarioLocationView.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/world/IslandScenario.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tide {

class WorldMap : public IslandScenario {
protected:
    // The search includes inactive nodes because tests ask for the map before they open it and ask
    // IsClosed after it has shut. Sea relies on this too, as it looks below the same node.
    static WinWorldMap& Map() { return *Scenes::FindComponent<WinWorldMap>(Search::IncludeInactive); }
    static bool IsLegShown(int leg) { return Map().globalMapLineRenderer->lines.at(leg)->IsActiveSelf(); }

    static ScenarioLocationView& Sea(const char* name) {
        return *Map().GetNode().FindDescendant(name)->GetComponent<ScenarioLocationView>();
    }

    // Unlike Map, this searches without IncludeInactive, so a popup that merely exists in the
    // scene does not count as shown.
    template <class T> static bool IsShown() { return Scenes::FindComponent<T>() != nullptr; }

    /// Drawn as a button that opens something here.
    static bool IsMapButtonUsable() {
        // Input and look are both asked, since a button could refuse taps and still be drawn in
        // full colour. One without a CanvasGroup counts as coloured.
        const SceneNode& button = Scenes::FindComponent<MapButton>()->GetNode();
        const auto* look = button.GetComponent<CanvasGroup>();
        return button.GetComponent<MyButton>()->IsInteractable() && !(look && look->greyscale);
    }

    // Puts an offer in the profile that ends the given seconds from the server's present time, so
    // -1 makes one that is already over. It is added to the list before the event goes out, so a
    // listener that reads the list finds it there.
    static void Offer(int seconds, const models::IslandModel* island = DataEditor::GetScenarioIsland(0)) {
        const auto offer = records::RandomIslandInfo::Instantiate();
        offer->SetIsland(island);
        offer->SetEndTime(Backend::GetServerTime() + seconds);
        Profile().GetVisitedIslands().GetAvailableRandomIslands().Add(offer);
        GlobalEvents::Islands().NewRandomIslandAppeared.Invoke(offer);
    }

    // Half a second lets the tap take effect before the next step. Tests call TapNode directly
    // where they must look sooner or wait for something else.
    void TapAndWait(const std::string& path) {
        driver->TapNode(path);
        driver->Wait(0.5);
    }

    /// Opens the chart of a new game with every sea charted, its clouds gone.
    void OpenChartedMap() {
        // Item 1068 is the chart of ScorchSea, and the clouds that go are that sea's. The wait and
        // CloseAll come before the map opens, so that no other window stands in front of it when
        // the drag begins.
        Give("1068", 1);
        driver->Wait(0.5);
        GUIManager::GetInstance()->CloseAll(true);
        GUIManager::OpenWindow(WindowType::WorldMap);
        driver->Wait(0.5);
        driver->Drag({900, 500}, {500, 350});
        driver->Wait(2);
    }

    /// The numbers that the node shows.
    static std::vector<std::string> NumbersOn(const SceneNode& node) {
        std::vector<std::string> numbers;
        for (const Text* text : node.GetComponentsInChildren<Text>()) {
            const std::string& shown = text->GetText();
            // Keeps a text only if it is visible and made of digits alone: "10" counts, "x5" does
            // not. The check for empty is needed because all_of holds for an empty string, and the
            // cast because isdigit is undefined for a negative char.
            if (text->GetNode().IsActiveInHierarchy() && !shown.empty() &&
                std::ranges::all_of(shown,
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                numbers.push_back(shown);
            }
        }
        return numbers;
    }

    // The construction is handed back so that a test can look up the storage that belongs to it.
    static std::shared_ptr<GameConstruction> PlaceEngine() {
        const auto* engine = DataEditor::GetModelByBexelId<models::ConstructionModel>("3316");
        const auto placed = GameConstruction::Instantiate(*engine, {1, 1});
        InjectHelper::GetGameRaft()->PlaceConstruction(placed, true);
        return placed;
    }
};

// One round trip: the map opens on the raft, a landing on ShellBeach survives a relaunch, and the
// map then depends on the leave zone until the hero is home again.
TEST_F(WorldMap, LeadsToAnIslandAndTheLeaveZoneLeadsBack) {
    TapAndWait("MapButton");
    EXPECT_FALSE(IsLegShown(0));
    TapAndWait("ShellBeach/Picture");
    EXPECT_TRUE(IsLegShown(0));
    EXPECT_FALSE(IsLegShown(1));

    // Energy is read just before the tap and compared just after it, with no wait between, so the
    // 10 must be charged at the tap and not on arrival.
    const int energy = Profile().GetEnergy();
    driver->TapNode("ShellBeach/Land");
    EXPECT_EQ(Profile().GetEnergy(), energy - 10);
    AwaitHeroIn(SHELL_BEACH);
    driver->Restart(5);
    AwaitHeroIn(SHELL_BEACH);

    // The zone outlasts a window, and the map opens only inside it.
    const SceneNode& inZoneMark = *Scenes::FindComponent<LeaveIslandButton>()->activeView;
    TapAndWait("MapButton");
    TapAndWait("WinWorldMap/Close");
    EXPECT_TRUE(inZoneMark.IsActiveInHierarchy());
    // The landing place is kept before the walk, as it is the way back into the zone once the hero
    // has left it.
    const Vec3 landing = Hero().GetPosition();
    driver->HoldKey(Key::W, 1.5);
    EXPECT_FALSE(IsMapButtonUsable()) << "a button that opens nothing here is drawn pale";
    // The pale button still receives the tap: the map stays closed and a message gives the reason.
    TapAndWait("MapButton");
    EXPECT_TRUE(Map().IsClosed());
    EXPECT_TRUE(FindText(BackendLocalization::Get("MSG_CHART_FROM_LANDING")).has_value())
        << "and a tap on it says why";
    EXPECT_FALSE(inZoneMark.IsActiveInHierarchy());

    // Moving the hero by hand skips the walk back, and the short wait lets the zone notice him
    // before the button is asked again.
    Hero().SetPosition(landing);
    driver->Wait(0.3);
    EXPECT_TRUE(IsMapButtonUsable());
    TapAndWait("LeaveIslandButton");
    driver->TapText("To the raft");
    AwaitHeroIn("Raft");
    EXPECT_TRUE(IsMapButtonUsable());
    TapAndWait("RandomIslandButton");
    EXPECT_TRUE(IsShown<TabRandomIslands>());
}

/// Opened on an island, the chart offers landings on the others, but none on the island underfoot, and a
/// landing asked for there is refused and charges nothing.
TEST_F(WorldMap, TheIslandUnderfootOffersNoLandingAndChargesNothing) {
    Land();
    // Land has put the hero on ShellBeach, so WreckCove is the island that can be landed on and
    // ShellBeach the one that cannot.
    for (const auto& [island, offersLanding] : {std::pair{"WreckCove", true}, {"ShellBeach", false}}) {
        TapAndWait("MapButton");
        TapAndWait(std::string(island) + "/Picture");
        // The leg is drawn for both islands, so choosing the one underfoot still works and the
        // difference lies in the Land button alone.
        EXPECT_TRUE(IsLegShown(0)) << island;
        EXPECT_EQ(FindNodesAt(std::string(island) + "/Land").empty(), !offersLanding) << island;
        TapAndWait("WinWorldMap/Close");
    }
    const int energy = Profile().GetEnergy();
    // This calls the controller directly, past the missing button, to show that the rule holds
    // there as well. The second of waiting that follows would let a late charge or change of scene
    // show itself.
    EXPECT_EQ(Islands().VisitIsland(DataEditor::GetScenarioIsland(0), false), IslandStatus::AlreadyThere);
    driver->Wait(1);
    EXPECT_EQ(Profile().GetEnergy(), energy);
    EXPECT_EQ(driver->GetScene(), SHELL_BEACH);
}

TEST_F(WorldMap, AnIslandIsChosenByATapOnItsNameAsOnItsPicture) {
    for (const char* part : {"ShellBeach/Name", "ShellBeach/Picture"}) {
        TapAndWait("MapButton");
        TapAndWait(part);
        EXPECT_TRUE(IsLegShown(0)) << part;
        TapAndWait("WinWorldMap/Close");
    }
}

/// An island of another sea shows the call to sail over that sea's buoy, and a tap on the call, as on the
/// buoy, chooses the sea and offers the trip.
TEST_F(WorldMap, ASeaIsChosenByATapOnItsCallToSailAsOnItsBuoy) {
    const ScenarioLocationView& scorch = Sea("ScorchSea");
    OpenChartedMap();
    TapAndWait("CinderKey/Picture");
    const SceneNode& call = *scorch.goToLocationTitle;
    // Both states are asserted before the tap: with the land button already visible, the final
    // check would prove nothing about the call.
    ASSERT_TRUE(call.IsActiveInHierarchy());
    ASSERT_FALSE(scorch.landButton->GetNode().IsActiveInHierarchy());
    driver->Tap(FindMiddle(call).value());
    driver->Wait(0.5);
    EXPECT_TRUE(scorch.landButton->GetNode().IsActiveInHierarchy());
}

// What the marker does depends on what came before. With ShellBeach chosen, a tap on it drops the
// choice and its leg but leaves the map open, and a second tap straight after closes the map.
TEST_F(WorldMap, TheRaftMarkerZoomsInAndThenClosesIt) {
    TapAndWait("MapButton");
    TapAndWait("HomeSea/Raft");
    TapAndWait("ShellBeach/Picture");
    TapAndWait("HomeSea/Raft");
    EXPECT_FALSE(Map().IsClosed());
    EXPECT_FALSE(IsLegShown(0));
    TapAndWait("HomeSea/Raft");
    EXPECT_TRUE(Map().IsClosed());
}

TEST_F(WorldMap, AnIslandIsAnnouncedOnceAWindowHasClosed) {
    TapAndWait("MapButton");
    TapAndWait("WinWorldMap/Close");
    // The label is found before the tap but its text is read once the popup is up, so the two are
    // compared as they stand together.
    const Text& label = *Scenes::FindComponent<IslandAnnounceButton>()->GetComponentInChildren<Text>();
    TapAndWait("IslandAnnounceButton");
    ASSERT_TRUE(IsShown<GoToIslandPopup>());
    // No island is in sight yet: the button asks what the popup asks, rather than claiming land.
    EXPECT_EQ(label.GetText(), Scenes::FindComponent<GoToIslandPopup>()->headerText->GetText());
}

// Follows one trip from chart to arrival: clouds, refusal without an engine, fuel price in red,
// payment, and the raft's glide to the new sea.
TEST_F(WorldMap, AChartClearsTheCloudsAndTheFuelledEngineSailsThere) {
    constexpr const char* SCORCH_CHART = "1068";
    constexpr const char* FUEL = "1019";
    const ScenarioLocationView& scorch = Sea("ScorchSea");
    const SceneNode& clouds = scorch.clouds->GetNode();

    Give(SCORCH_CHART, 1);
    driver->Wait(0.5);
    GUIManager::GetInstance()->CloseAll(true);
    TapAndWait("MapButton");
    // The clouds are still there when the map opens, although the chart is already owned, so the
    // check after the drag sees them go while the map is on screen. FrostSea keeps its own, since
    // another chart opens it.
    EXPECT_TRUE(clouds.IsActiveSelf());
    driver->Drag({900, 500}, {500, 350});
    driver->Wait(2);
    EXPECT_FALSE(clouds.IsActiveSelf());
    EXPECT_TRUE(Sea("FrostSea").clouds->GetNode().IsActiveSelf());

    TapAndWait("ScorchSea/Mooring/Buoy");
    EXPECT_TRUE(Map().raftButtonCopy->GetNode().IsActiveSelf());
    TapAndWait("ScorchSea/Sail");
    EXPECT_TRUE(IsShown<RandomIslandNoRequiredItemPopup>());
    // Closes the refusal alone, not all windows, as the next steps tap the buoy on the same open
    // map.
    GUIManager::CloseWindow();

    PlaceEngine();
    const auto fuelColour = [&scorch] { return scorch.itemPrice->text->GetColor(); };
    TapAndWait("ScorchSea/Mooring/Buoy");
    const Color lacking = fuelColour();
    Give(FUEL, 6);
    // The buoy is tapped again after the fuel arrives, so the colour is read from a price shown
    // for the new count of 6.
    TapAndWait("ScorchSea/Mooring/Buoy");
    EXPECT_NE(fuelColour(), lacking) << "a fuel count that the hold cannot pay is painted apart";
    EXPECT_EQ(lacking, (Color{1, 0, 0, 1}));
    const int energy = Profile().GetEnergy();
    // Read before Sail, while the button still shows the price. The sail leaves 1 of the 6 fuel,
    // so the button must show 5 and the energy spent, and no other number.
    const std::vector<std::string> prices = NumbersOn(scorch.landButton->GetNode());
    TapAndWait("ScorchSea/Sail");
    EXPECT_EQ(Profile().GetCurrentLocation(), scorch.GetLocationConfig());
    EXPECT_EQ(Carried(FUEL), 1);
    EXPECT_THAT(prices, testing::UnorderedElementsAre(std::to_string(energy - Profile().GetEnergy()),
                                                      std::to_string(6 - Carried(FUEL))))
        << "the button shows every price that it charges";
    // The profile names the new sea at once, but the marker is still on its way half a second
    // after the tap and has arrived a second later.
    const SceneNode& raft = Map().raftButton->GetNode();
    EXPECT_NE(raft.GetPosition(), scorch.GetAnchor().GetPosition());
    driver->Wait(1);
    EXPECT_EQ(raft.GetPosition(), scorch.GetAnchor().GetPosition());
}

TEST_F(WorldMap, ASeaOutOfReachNamesWhatIsMissingInWordsThatHoldWhereverTheHeroStands) {
    constexpr const char* FUEL = "1019";
    // Asks for the trip and returns the missing item's name with the popup's words. Both are
    // copied before CloseAll takes the popup away. The lambda returns a value, so ASSERT cannot be
    // used in it, and the null checks let the test go on if no popup came.
    const auto refusal = [this] {
        TapAndWait("ScorchSea/Mooring/Buoy");
        TapAndWait("ScorchSea/Sail");
        const auto* popup = Scenes::FindComponent<RandomIslandNoRequiredItemPopup>();
        EXPECT_TRUE(popup);
        const std::string missing =
            popup ? popup->GetNode().FindDescendant("Name")->GetComponent<Text>()->GetText() : "";
        const std::string words = popup ? popup->textDescription->GetText() : "";
        GUIManager::GetInstance()->CloseAll(true);
        return std::pair{missing, words};
    };
    // The same words serve a raft without an engine, a working engine without fuel, and fuel left aboard
    // while the hero is ashore: none may send a player with a working engine to repair it.
    OpenChartedMap();
    const auto [noEngine, noEngineWords] = refusal();
    EXPECT_EQ(noEngine, BackendLocalization::Get("ITEM_ENGINE_2"));

    const auto engine = PlaceEngine();
    OpenChartedMap();
    const auto [noFuel, noFuelWords] = refusal();
    EXPECT_EQ(noFuel, BackendLocalization::Get("ITEM_FUEL"));

    // Five is what the trip costs in the test above. The fuel goes into the engine's storage and
    // not to the hero, so the refusal that follows comes from where he stands and not from a lack
    // of fuel on the raft.
    int fuel = 5;
    InventoryExtension::AddItem(
        InjectHelper::GetProductionController()->GetExternalStorage(*engine)->GetInventory(), Item(FUEL),
        fuel);
    Land();
    for (const char* language : {"es", "en"}) {
        BackendLocalization::ChangeLanguage(language);
        OpenChartedMap();
        const auto [ashore, ashoreWords] = refusal();
        EXPECT_EQ(ashore, BackendLocalization::Get("ITEM_FUEL")) << language;
        EXPECT_THAT(ashoreWords, testing::AnyOf(testing::HasSubstr("aboard"), testing::HasSubstr("a bordo")))
            << language << ": fuel in the raft's storage counts only on the raft";
        EXPECT_THAT(ashoreWords,
                    testing::Not(testing::AnyOf(testing::HasSubstr("repair"), testing::HasSubstr("repár"))))
            << language;
    }
}

TEST_F(WorldMap, OffersLeaveTheLogbookWhenTheirTimeIsUpAndCostEnergy) {
    // Counts the entries on screen, not the offers in the profile, so an offer whose time is up
    // must also lose its row.
    const auto countEntries = [] { return Scenes::FindComponents<RandomIslandEntryView>().size(); };
    // Offers that the profile already holds would spoil the counts below. The tab is opened before
    // the new ones are made, so their rows have to come through the event.
    Profile().GetVisitedIslands().GetAvailableRandomIslands().Clear();
    GUIManager::OpenWindow(WindowType::RandomIsland);
    TapAndWait("IslandsTab");
    Offer(-1);
    Offer(2);
    Offer(600);
    // The offer that ended a second ago gets no row, which leaves those of 2 and 600 seconds.
    // After 3.5 seconds only the last remains.
    EXPECT_EQ(countEntries(), 2u);
    driver->Wait(3.5);
    EXPECT_EQ(countEntries(), 1u);

    // Takes more energy than the trip could need, so that Travel ends in the popup and not in a
    // landing.
    Inventory().TakeItems(InventoryController::ENERGY_ITEM(), 1000);
    TapAndWait("Travel");
    EXPECT_TRUE(IsShown<NoEnergyPopup>());

    // The popup retries the trip, although the entry's window has closed.
    Give("134", 100);
    driver->TapText("Fill up");
    AwaitHeroIn(SHELL_BEACH);
    GUIManager::OpenWindow(WindowType::RandomIsland);
    // Once the hero is ashore the same window opens without the tab of offers.
    EXPECT_FALSE(IsShown<TabRandomIslands>());
}

TEST_F(WorldMap, TheLogbookWarnsOfEachOfferedIslandWhereADeathLeavesNoBag) {
    Profile().GetVisitedIslands().GetAvailableRandomIslands().Clear();
    GUIManager::OpenWindow(WindowType::RandomIsland);
    TapAndWait("IslandsTab");
    for (const char* island : {"6001", "6008", "6002", "6009"}) {
        Offer(600, DataEditor::GetModelByBexelId<models::IslandModel>(island));
    }
    driver->Wait(0.5);
    std::vector<bool> warned;
    for (const RandomIslandEntryView* entry : Scenes::FindComponents<RandomIslandEntryView>()) {
        // Each entry is checked against its own island's model, so the order in which the entries
        // are found does not matter.
        EXPECT_EQ(entry->deathBagOff->IsActiveInHierarchy(), !entry->GetIslandModel()->safeDeath)
            << entry->GetIslandModel()->bexelId;
        warned.push_back(entry->deathBagOff->IsActiveInHierarchy());
    }
    // Two warned of four shows that both cases occur. It also fails if no entry was listed, when
    // the loop above would have checked nothing.
    EXPECT_EQ(std::ranges::count(warned, true), 2);
    EXPECT_TRUE(FindText(BackendLocalization::Get("MAP_DEATH_UNSAFE")));
}

/// A drifting island is listed in the Logbook and never named on the chart, and the Logbook says so: a
/// stranger who saw one there looked for it on the chart in vain.
TEST_F(WorldMap, TheLogbookSaysThatTheIslandsDriftingByAreFoundThereAndNotOnTheChart) {
    const auto* skerry = DataEditor::GetModelByBexelId<models::IslandModel>("6008");
    Profile().GetVisitedIslands().GetAvailableRandomIslands().Clear();
    Offer(600, skerry);
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        BackendLocalization::ChangeLanguage(language);
        GUIManager::OpenWindow(WindowType::RandomIsland);
        TapAndWait("IslandsTab");
        // The Logbook must show the name first, or its absence from the chart further down would
        // mean nothing. The name is asked for anew in each pass, as it changes with the language.
        ASSERT_TRUE(FindText(skerry->name.GetValue()));
        const auto here = FindText(BackendLocalization::Get("RANDOM_ISLANDS_HERE"));
        ASSERT_TRUE(here) << "the page does not say where its islands are found";
        EXPECT_THAT(here->text, testing::HasSubstr(BackendLocalization::Get("MAP_BUTTON")));
        GUIManager::GetInstance()->CloseAll(true);
        TapAndWait("MapButton");
        EXPECT_FALSE(FindText(skerry->name.GetValue())) << "the chart names only the islands that stay";
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
    }
}

/// A sea not yet charted says on its clouds what opens it and where that is found, as its chart must be found
/// and then used from the Bag: "Find the chart of these waters" left a stranger asking which, and where.
TEST_F(WorldMap, EachUnchartedSeaNamesItsChartWhereItLiesAndTheBagItIsUsedFrom) {
    // Ties a sea to the item that charts it and to the island where that chart is found.
    struct Uncharted {
        const char* sea;
        const char* chart;
        const char* island;
    };
    // The map is opened once and stays open through both languages, so the notes must follow a
    // change of language while they are on screen.
    GUIManager::OpenWindow(WindowType::WorldMap);
    driver->Wait(0.5);
    for (const char* language : {"en", "es"}) {
        BackendLocalization::ChangeLanguage(language);
        for (const auto [sea, chart, island] :
             {Uncharted{"ScorchSea", "1068", "6006"}, {"FrostSea", "1069", "6004"}}) {
            SCOPED_TRACE(fmt::format("{} {}", language, sea));
            const std::vector<SceneNode*> notes =
                FindNodesAt(fmt::format("{}/Clouds/LockNote/Paragraph", sea));
            ASSERT_EQ(notes.size(), 1u) << "the sea is charted already";
            const std::string note = notes[0]->GetComponent<Text>()->GetText();
            // The names come from the models and the localization in the present language, so the
            // note is held to the words used elsewhere in the game and not to a fixed sentence.
            for (const std::string& name :
                 {Item(chart)->name.GetValue(),
                  DataEditor::GetModelByBexelId<models::IslandModel>(island)->name.GetValue(),
                  BackendLocalization::Get("HUD_BAG")}) {
                EXPECT_NE(note.find(name), std::string::npos) << note << " does not name " << name;
            }
        }
    }
}

TEST_F(WorldMap, AnIslandOfAnotherSeaPointsAtThatSeasBuoy) {
    Give("1068", 1);
    driver->Wait(0.5);
    GUIManager::GetInstance()->CloseAll(true);
    TapAndWait("MapButton");
    driver->Drag({900, 500}, {500, 350});
    driver->Wait(2);
    TapAndWait("CinderKey/Picture");
    driver->TapNode("CinderKey/OtherSea");
    // Three frames, not the half second of TapAndWait, so that the buoy's scale is read while the
    // tap's effect is still running.
    driver->RunFrames(3);
    EXPECT_NE(Sea("ScorchSea").animatedBody->GetLocalScale(), Vec3(1));
    EXPECT_FALSE(Map().IsClosed());
}

TEST_F(WorldMap, ADragThatStartsOnAnIslandsPanelMovesTheChart) {
    OpenChartedMap();
    TapAndWait("CinderKey/Picture");
    // Lets any movement begun by choosing the island come to rest, so that a change in the chart's
    // position below is due to the drag.
    driver->Wait(1);
    const auto panel = FindMiddleAt("GlobalMapControlView");
    ASSERT_TRUE(panel.has_value());
    const Vec2 before = RectTransform::Of(*Map().GetNode().FindDescendant("Chart")).GetAnchoredPosition();
    driver->Drag(*panel, *panel + Vec2(-200, -100));
    driver->RunFrames(2);
    EXPECT_NE(RectTransform::Of(*Map().GetNode().FindDescendant("Chart")).GetAnchoredPosition(), before);
}

TEST_F(WorldMap, AnOfferThatAsksForAnItemShowsItAndTakesIt) {
    constexpr const char* ROPE = "1001";
    models::Ingredient rope;
    rope.item = ModelRef<models::ItemModel>(ROPE);
    rope.count = 2;
    // This changes the loaded model itself, so it must come before Offer and the window, which
    // then show the island with its price of 2 rope.
    const_cast<models::IslandModel*>(DataEditor::GetScenarioIsland(0))->price.push_back(rope);
    Offer(600);
    GUIManager::OpenWindow(WindowType::RandomIsland);
    TapAndWait("IslandsTab");
    const auto& tile = *Ref(Scenes::FindComponent<RandomIslandRequiredItem>());
    // The same image is read before and after the rope is given, so the tile must change while the
    // window stays open: none carried is lacking, 3 against a price of 2 is accepting. Travel then
    // takes 2 and leaves 1.
    const Image& background = *tile.GetComponent<BaseItem>()->bg;
    EXPECT_EQ(background.GetSprite()->GetName(), "ui_slot_lacking");
    Give(ROPE, 3);
    EXPECT_EQ(background.GetSprite()->GetName(), "ui_slot_accepting");
    driver->TapNode("Travel");
    AwaitHeroIn(SHELL_BEACH);
    EXPECT_EQ(Carried(ROPE), 1);
}

/// The raft glides on to the new sea without the chart moving, so zoomed in on a sea's buoy to sail
/// there, the chart already shows the islands of that sea, clear of the frame and its buttons. Each sail
/// starts from home, whose first view shows the buoy of every charted sea.
TEST_F(WorldMap, ArrivingInASeaShowsItsIslandsWhereTheChartStands) {
    const models::LocationConfig* home = DataEditor::GetLocationAtIndex(0);
    for (const auto& [sea, island] : {std::pair{"ScorchSea", "CinderKey"}, {"FrostSea", "LastLight"}}) {
        SCOPED_TRACE(sea);
        // Set straight in the profile, so that the second pass starts from home and not from
        // ScorchSea, where the first one ended.
        Profile().GetLocation().SetCurrentLocation(home);
        GUIManager::GetInstance()->CloseAll(true);
        GUIManager::OpenWindow(WindowType::WorldMap);
        driver->Wait(0.5);
        const models::LocationConfig* location = Sea(sea).GetLocationConfig();
        LocationsController& seas = *InjectHelper::GetLocationController();
        // Opens the sea through the controller, with no chart item, and the map is then closed and
        // opened again so that it is shown with the sea already charted.
        seas.OpenNewLocation(location);
        GUIManager::GetInstance()->CloseAll(true);
        GUIManager::OpenWindow(WindowType::WorldMap);
        driver->Wait(3);
        TapAndWait(std::string(sea) + "/Mooring/Buoy");
        // Sails through the controller and not the Sail button, so neither engine nor fuel has to
        // be set up. The buoy was tapped first because where the chart stands then is what the
        // check is about.
        seas.ChangeLocationConfirmed(location);
        driver->Wait(2);
        const SceneNode& picture = *Map().GetNode().FindDescendant(island)->FindDescendant("Picture");
        // A picture that gives way to others fades, so an alpha above one half means that the
        // island can still be seen.
        EXPECT_GT(picture.GetComponent<ChartLabel>()->fade->alpha, 0.5f) << island << " has given way";
    }
}

} // namespace tide
