/*
 * Runs the launched game at chosen hours, days and seas, and checks what the clock and the weather
 * do to the light, the rain, the day count and the hero's heat and cold. A test first writes the
 * hour, the day and the sea into the profile of a running game, then restarts it, so that the game
 * comes up in that state. From there it waits at normal speed, or raises the time multiplier until
 * a condition holds and sets it back to 1 before looking closer. Results are read from the
 * profile, the day manager and the scene's nodes.
 */
#include "drive/driver/Survey.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/EnvironmentEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/WeatherModel.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/world/day/DayManager.h"
#include "game/world/day/SunMoon.h"
#include "game/world/travel/IslandsController.h"
#include "support/ScenarioTest.h"

namespace tide {
namespace {

constexpr const char* HOT_SEA = "2102";
constexpr const char* FROST_SEA = "2103";
constexpr const char* FUR_COAT = "1054";

class DayAndWeather : public ScenarioTest {
protected:
    // Fetched anew at each call rather than kept, so a test can go on using these after a restart.
    static GameProfile& Profile() { return *GameData::GetGameProgress(); }
    static DayManager& Day() { return *DayManager::GetInstance(); }
    // The mood's node must be in the loaded scene and carry a grading volume: neither lookup is
    // checked for null.
    static float WeightOf(const std::string& mood) {
        return Scenes::FindNode("SeaAndSky/" + mood)->GetComponent<GradingVolume>()->weight;
    }

    /// Starts a game whose save says that it is this hour of day 5.
    Driver& LaunchAt(float hour, const char* sea = nullptr) {
        // This first launch is there to give a profile to write to; the restart below plays from
        // what is written.
        Driver& game = Launch();
        EXPECT_TRUE(game.WaitUntil([&] { return game.GetScene() == "Raft"; }));
        Profile().GetEnvironment().SetCurrentTime(RoundToInt(hour * DayManager::HOUR));
        Profile().GetEnvironment().SetCurrentDay(5);
        Profile().GetEnvironment().SetNextRain(0);
        // Without a sea the hero stays at the location the save already has.
        if (sea) {
            Profile().GetLocation().SetCurrentLocation(
                DataEditor::GetModelByBexelId<models::LocationConfig>(sea));
        }
        game.Restart();
        EXPECT_TRUE(game.WaitUntil([&] { return game.GetScene() == "Raft"; }));
        game.Wait(0.2);
        return game;
    }
};

TEST_F(DayAndWeather, MidnightCountsADayAndRainIsScheduledAcrossIt) {
    Driver& game = LaunchAt(23.95f);
    EXPECT_EQ(WeightOf("Night"), 1);
    // At 23.95 a twentieth of an hour is left of day 5, so a rain one period ahead falls on day 6.
    EXPECT_EQ(Profile().GetEnvironment().GetRainCheckDay(), 6);
    EXPECT_NEAR(Profile().GetEnvironment().GetNextRain(), Day().GetWeather()->rain.period, 3);

    game.Wait(2.5);
    EXPECT_EQ(Profile().GetEnvironment().GetCurrentDay(), 6);
    EXPECT_LT(Profile().GetEnvironment().GetCurrentTime(), DayManager::HOUR);

    GlobalEvents::Hero().PlayerResurrected.Invoke();
    EXPECT_EQ(Profile().GetEnvironment().GetCurrentDay(), 0);
}

/// A cave has its own light, the same at noon and at midnight; only its way out shows the day by day, and by
/// night no daylight glows in the dark.
TEST_F(DayAndWeather, TheCaveKeepsItsOwnLightAndLetsInTheDayOnlyByDay) {
    struct Lighting {
        Vec3 sunlight;
        Vec3 toSun;
        Color ambient;
        float night;
        float sunset;
        // Compares the floats exactly, so even a slight blend toward the sea's light counts as a
        // change.
        bool operator==(const Lighting&) const = default;
    };
    const auto lighting = [] {
        const Light& sun = *Light::GetEnabled().front();
        // Colour and intensity are taken as one product, since together they make the light that
        // falls.
        const Color tint = sun.color.Shaded(sun.intensity);
        return Lighting{{tint.r, tint.g, tint.b},
                        -sun.GetNode().GetForward(),
                        Atmosphere::GetCurrent()->ambientColor,
                        WeightOf("Night"),
                        WeightOf("Sunset")};
    };
    Driver& game = LaunchAt(12);
    InjectHelper::GetIslandController()->LaunchIsland("IslandGullCave", "");
    ASSERT_TRUE(game.WaitUntil([&] { return game.GetScene() == "IslandGullCave"; }));
    game.Wait(0.5);
    const SceneNode* mouth = Scenes::FindNode("Static/EntranceToIslandGullRock");
    ASSERT_NE(mouth, nullptr);
    const SceneNode* byDay = mouth->Find("CaveWayOut");
    const SceneNode* byNight = mouth->Find("CaveWayOutByNight");
    ASSERT_TRUE(byDay && byNight);
    const Lighting atNoon = lighting();
    // The first pass checks noon and then runs the clock on to night; the second checks that
    // night, and its own wait for night is met already.
    for (const bool isNight : {false, true}) {
        SCOPED_TRACE(isNight ? "night" : "day");
        EXPECT_EQ(byDay->IsActiveInHierarchy(), !isNight);
        EXPECT_EQ(byNight->IsActiveInHierarchy(), isNight);
        EXPECT_TRUE(lighting() == atNoon) << "The cave is lit as the sea is at this hour";
        Day().SetTimeMultiplier(1000);
        ASSERT_TRUE(game.WaitUntil(
            [] { return Day().GetPartOfTheDayData().partOfTheDay == PartOfTheDay::Night; }, 30));
        Day().SetTimeMultiplier(1);
        game.Wait(3); // Long enough for any blend into the night.
    }
}

/// A hero who lies dead holds the day: relaunched at his death window, however often and however long, just
/// before midnight, the days he survived stay those that he died on.
TEST_F(DayAndWeather, TheDayStandsWhileTheHeroLiesDeadAcrossRelaunches) {
    Driver& game = LaunchAt(23.9f);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    ASSERT_TRUE(game.WaitUntil([] { return FindText("You survived").has_value(); }, 10));
    // Each restart goes on from the state the last one left, so a day wrongly added in one pass
    // still shows in the next.
    for (const double closed : {0.0, 60.0, -600.0}) {
        SCOPED_TRACE(closed);
        game.Restart(closed);
        ASSERT_TRUE(game.WaitUntil([] { return FindText("You survived").has_value(); }, 10));
        game.Wait(1);
        EXPECT_EQ(FindText("You survived")->text, "You survived 5 days");
        EXPECT_EQ(Profile().GetEnvironment().GetCurrentDay(), 5);
    }
}

TEST_F(DayAndWeather, ScheduledRainFallsDimsTheSunAndEnds) {
    Driver& game = LaunchAt(9);
    std::vector<bool> heard;
    // Keeps every signal in order, so the last check also fails on a second start or a repeated
    // end.
    GlobalEvents::Environment().RainStarted.Add({this, [&](bool isRaining) { heard.push_back(isRaining); }});
    Day().SetTimeMultiplier(100);
    ASSERT_TRUE(game.WaitUntil([] { return Day().IsRaining(); }));
    // At 100 the four seconds below would use up as much of the day as 400 do at 1, and the rain
    // could be over before it is looked at.
    Day().SetTimeMultiplier(1);
    game.Wait(4);

    EXPECT_GT(WeightOf("Rain"), 0.9f);
    EXPECT_LT(Scenes::FindComponent<Light>()->shadowStrength, 0.5f);
    EXPECT_FALSE(Scenes::FindNode("SceneContext/MainCamera/Rain/Drops")
                     ->GetComponent<ParticleSystem>()
                     ->GetParticles()
                     .empty());

    Day().SetTimeMultiplier(100);
    ASSERT_TRUE(game.WaitUntil([] { return !Day().IsRaining(); }));
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST_F(DayAndWeather, RainAndShelterBothTakeTheNoonHeatAway) {
    LaunchAt(12, HOT_SEA);
    const auto heat = [] { return Profile().GetHeroStatByType(HeroStatType::Heat); };
    EXPECT_EQ(heat(), Day().GetWeather()->hot);
    // The heat is read with no frame run in between, so it has to change within the call itself.
    Day().StartRain(30);
    EXPECT_EQ(heat(), 0);
    EXPECT_EQ(Profile().GetHeroStatByType(HeroStatType::Cold), 0);
    // With the rain still on, a heat of 0 in the cave would say nothing about the shelter.
    Day().StopRain();

    models::IslandModel cave;
    cave.bexelId = "cave";
    cave.settings = IslandSettings::NoHot;
    // Subscribed only after the rain above, so that just a rain signalled by the travel fails the
    // test.
    Day().SubscribeOnRain({this, [] { FAIL() << "Travel would fill the rain catchers"; }});
    Profile().GetVisitedIslands().SetCurrentIsland(&cave);
    GlobalEvents::Islands().VisitIsland.Invoke(&cave);
    EXPECT_EQ(heat(), 0);
    // The profile holds a pointer to the local model, which must be cleared before the model goes
    // out of scope.
    Profile().GetVisitedIslands().SetCurrentIsland(nullptr);
    GlobalEvents::Islands().GoingToRaft.Invoke();
    EXPECT_EQ(heat(), Day().GetWeather()->hot);
}

/// The cold of a frosty night is felt through what the hero wears from the moment he puts it on or takes it
/// off, not from the next part of the day.
TEST_F(DayAndWeather, TheColdHeFeelsFollowsTheCoatAtOnce) {
    Driver& game = LaunchAt(2, FROST_SEA);
    const auto cold = [] { return Profile().GetHeroStatByType(HeroStatType::Cold); };
    const int night = Day().GetWeather()->cold;
    ASSERT_EQ(cold(), night);
    records::ItemInSlot& chest =
        InjectHelper::GetInventoryController()->GetEquippedSlotByType(SlotType::Chest)->GetItemInSlot();
    const auto* coat = DataEditor::GetModelByBexelId<models::ItemModel>(FUR_COAT);
    ItemInSlotExtension::PutNewItemInSlot(chest, coat, coat->maxStack);
    const int resisted = Profile().GetHeroStatByType(HeroStatType::ResistCold);
    // With no resistance the cold expected below would equal the bare night's, and the coat would
    // prove nothing.
    ASSERT_GT(resisted, 0);
    // A cold of 10 against a resistance of 33 gives 6.7, felt as 7; dividing by 100.0 keeps the
    // fraction that the rounding needs.
    EXPECT_EQ(cold(), RoundToInt(night * (100 - resisted) / 100.0));
    game.Wait(3);
    EXPECT_FALSE(FindText("M-my kingdom for a c-coat.").has_value());

    ItemInSlotExtension::RemoveItemFromSlot(chest);
    EXPECT_EQ(cold(), night);
}

TEST_F(DayAndWeather, TheSunsetRisesWithTheClockAndTheSunFollowsItsOrbit) {
    LaunchAt(17);
    EXPECT_NEAR(WeightOf("Sunset"), 0.5f, 0.02f);
    EXPECT_EQ(WeightOf("Night"), 0);
    // Asks the path directly, whatever the clock says: 35.36 is 50 times the sine of 45 degrees,
    // so in x and y a quarter lies 45 degrees round a circle of radius 50.
    EXPECT_LT(Distance(SunMoonPathBeh().CalcLocalPosition(0.25f), {-35.36f, 35.36f, 7.25f}), 0.02f);
}

} // namespace
} // namespace tide
