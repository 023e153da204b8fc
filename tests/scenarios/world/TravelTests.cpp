/*
 * Plays through sea travel and island visits in a running game and checks what the player would
 * meet: energy costs, locked seas, the leave zone, swimming limits, the death bag and the leaving
 * warning. The tests share one fixture, which lands the hero and takes him away again, while its
 * driver holds keys, taps and advances frames. The zone tests listen to the global collision event
 * and keep the latest enter or exit in a local flag, so they subscribe before landing and clear
 * the event at the end. The swimming test casts rays straight down to tell sea floor from dry
 * ground.
 */
#include "content/scenes/SeaAndSky.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/player/statuses/StatusController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/travel/MapButtons.h"
#include "game/world/LocationsController.h"
#include "game/world/containers/DeathBagBeh.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectBeh.h"
#include "game/world/travel/LeaveIslandArea.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/ui/ScreenRules.h"
#include "scenarios/world/IslandScenario.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace tide {

using Travel = IslandScenario;

TEST_F(Travel, AVisitCostsEnergyAndOutlastsARestart) {
    // Looked up anew at each use, so that no pointer taken before the restart is used after it.
    const auto beach = [] { return DataEditor::GetScenarioIsland(0); };
    EXPECT_EQ(Islands().VisitIsland(nullptr, false), IslandStatus::NotEnoughIngredients);

    const int energy = Profile().GetEnergy();
    ASSERT_EQ(Islands().VisitIsland(beach(), false), IslandStatus::Success);
    // A visit costs 10: a hero who had 100 must be left with 90.
    EXPECT_EQ(Profile().GetEnergy(), energy - 10);
    AwaitHeroIn(SHELL_BEACH);

    driver->Restart(5);
    AwaitHeroIn(SHELL_BEACH);
    EXPECT_FALSE(Monitor().IsPlayerInWater());

    // He has to be off the island first, or the last check could not tell a refused visit from the
    // earlier one.
    Leave();
    Inventory().TakeItems(InventoryController::ENERGY_ITEM(), 1000);
    EXPECT_EQ(Islands().VisitIsland(beach(), true), IslandStatus::NotEnoughEnergy);
    EXPECT_FALSE(Islands().IsOnIsland());
}

TEST_F(Travel, SailingNeedsAnOpenSeaAndItsEngine) {
    LocationsController& seas = *InjectHelper::GetLocationController();
    const auto* home = DataEditor::GetLocationAtIndex(0);
    const auto* scorch = DataEditor::GetLocationAtIndex(1);
    // Each call meets the next obstacle in turn: already there, then locked, then, once the sea is
    // opened, the missing construction.
    EXPECT_EQ(seas.ChangeLocation(home), LocationError::TheSameLocation);
    EXPECT_EQ(seas.ChangeLocation(scorch), LocationError::LocationIsLocked);
    seas.OpenNewLocation(scorch);
    EXPECT_EQ(seas.ChangeLocation(scorch), LocationError::NoRequiredConstruction);

    // Goes to the second sea although the construction is still missing, which puts the first
    // sea's island out of place for the next check.
    seas.ChangeLocationConfirmed(scorch);
    EXPECT_EQ(Islands().CanVisitIsland(DataEditor::GetScenarioIsland(0), true), IslandStatus::WrongLocation);
    // The way home needs no separate confirmation: the profile already names the home sea after
    // this call.
    EXPECT_EQ(seas.ChangeLocation(home), LocationError::None);
    EXPECT_EQ(Profile().GetCurrentLocation(), home);
}

TEST_F(Travel, TheHeroWadesOutAndBackIntoTheLeaveZone) {
    bool isInZone = false;
    const auto watch = [&](const std::shared_ptr<CollisionEventArgs>& contact) {
        if (contact->other && contact->other->GetComponent<LeaveIslandArea>()) {
            isInZone = contact->onEnter;
        }
    };
    // Added before landing, so that the contact made on arrival sets the flag.
    GlobalEvents::Collisions().IntersectionDetected.Add({this, watch});
    Land();
    EXPECT_TRUE(isInZone);

    driver->HoldKey(Key::S, 2);
    EXPECT_TRUE(Monitor().IsPlayerInWater());
    EXPECT_FALSE(isInZone);

    driver->SetKey(Key::W, true);
    EXPECT_TRUE(driver->WaitUntil([&] { return isInZone; }, 5));
    // W is still held here, so the hero walks on from the zone's edge before the water is checked.
    driver->Wait(0.5);
    EXPECT_FALSE(Monitor().IsPlayerInWater());
    // The handler refers to a local flag, so it must not outlast the test.
    GlobalEvents::Collisions().IntersectionDetected.Clear();
}

// Distances come in steps of 0.5 and the comparison is strict, so 7.0 passes and 7.5 fails.
constexpr float NEAREST_SAND_IN_VIEW = 7.5f;

/// How far from the point the nearest ground above the sea lies, looked for in rings around it.
float FindDistanceToDryGround(Vec3 from) {
    // The result is a multiple of this step, not an exact distance. Rings at 0 to 15 make 31, with
    // 32 bearings each, so a search that finds nothing casts 992 rays.
    constexpr float RING_STEP = 0.5f;
    constexpr float FARTHEST = 15;
    constexpr int BEARINGS = 32;
    for (float radius = 0; radius <= FARTHEST; radius += RING_STEP) {
        for (int bearing = 0; bearing < BEARINGS; ++bearing) {
            const Vec3 at =
                from + Euler(0, 360.0f * static_cast<float>(bearing) / BEARINGS, 0) * axis::FORWARD * radius;
            // The ray runs from height 10 down to -10. All hits are taken, because something else
            // may lie above the ground at that point.
            for (const RaycastHit& hit : Physics::RaycastAll({{at.x, 10, at.z}, {0, -1, 0}}, 20,
                                                             MaskOfLayer(LayerMaskStruct::Default))) {
                // Only mesh colliders above the water line count: other collider shapes and the
                // submerged floor are passed over.
                if (dynamic_cast<const MeshCollider*>(hit.collider) && hit.point.y > WATER_LINE) {
                    // Rings are tried from the inside out, so the first hit lies on the nearest
                    // ring that has any.
                    return radius;
                }
            }
        }
    }
    // Finding nothing gives the same 15 as ground on the last ring; both are far over the caller's
    // limit.
    return FARTHEST;
}

/// However long he swims away from an island, the hero is turned back over its sea floor, a few strokes out.
TEST_F(Travel, NoSwimmerLeavesTheIslandBehind) {
    for (const char* scene : {"IslandShellBeach", "IslandWreckCove", "IslandGullRock", "IslandCinderKey",
                              "IslandPalmCay", "IslandGreySkerry", "IslandAshShoal", "Island3"}) {
        Land(scene);
        const Vec3 landing = Hero().GetPosition();
        // W is left out, being the key that brings the hero back ashore in the wading test.
        for (const Key away : {Key::S, Key::A, Key::D}) {
            Hero().SetPosition(landing);
            // Refilled before every swim, so that what one swim drains does not carry over into
            // the next.
            for (const HeroStatType vital : {HeroStatType::Health, HeroStatType::Water, HeroStatType::Food}) {
                InjectHelper::GetStatusController()->SetStatusValue(vital, 100);
            }
            driver->HoldKey(away, 30);
            const Vec3 at = Hero().GetPosition();
            // Any hit on the layer will do here, even under water: this asks only whether there is
            // still a floor below him.
            EXPECT_TRUE(
                Physics::Raycast({{at.x, 10, at.z}, {0, -1, 0}}, 20, MaskOfLayer(LayerMaskStruct::Default)))
                << scene << ": lost at sea at " << at.x << ", " << at.z;
            // Where he is stopped, the sand is near enough to be in the picture, and to tell him why.
            EXPECT_LT(FindDistanceToDryGround(at), NEAREST_SAND_IN_VIEW)
                << scene << ": stopped far out at " << at.x << ", " << at.z;
        }
    }
}

// The zone's light and the button's tick promise a way home: they may not hold for a hero who stands beside
// the painted ring, as one does whose body only brushes the trigger.
TEST_F(Travel, TheLeaveZoneHoldsTheHeroOnlyWhileHeStandsOnItsRing) {
    constexpr float PAINTED_RADIUS = 2;
    constexpr float FLOOR_SLACK = 0.05f;
    bool isInZone = false;
    Ref<SceneNode> zone;
    const auto watch = [&](const std::shared_ptr<CollisionEventArgs>& contact) {
        if (contact->other && contact->other->GetComponent<LeaveIslandArea>()) {
            isInZone = contact->onEnter;
            zone = contact->other;
        }
    };
    GlobalEvents::Collisions().IntersectionDetected.Add({this, watch});
    Land();
    ASSERT_TRUE(zone);
    // Height is left out, so an offset of (1.2, 0.3, 1.6) counts as 2.0.
    const auto reach = [&] {
        const Vec3 offset = Hero().GetPosition() - zone->GetPosition();
        return std::hypot(offset.x, offset.z);
    };
    float farthestHeld = 0;
    // Keeps the greatest distance seen while the zone still held him; frames outside the zone
    // leave it unchanged. It is set after landing, so the arrival is not measured.
    driver->SetFrameWatcher(
        [&] { farthestHeld = isInZone ? std::max(farthestHeld, reach()) : farthestHeld; });
    const auto back = [](Key way) { return way == Key::A ? Key::D : way == Key::D ? Key::A : Key::S; };
    for (const Key way : {Key::A, Key::D, Key::W}) {
        driver->HoldKey(way, 1.2);
        driver->Wait(0.3);
        EXPECT_FALSE(isInZone) << "still held " << reach() << " m from the middle";
        driver->SetKey(back(way), true);
        // Being in the zone is not enough: he must come within 0.5 of its middle, so that each leg
        // starts from nearly the same spot.
        EXPECT_TRUE(driver->WaitUntil([&] { return isInZone && reach() < 0.5f; }, 5));
        driver->SetKey(back(way), false);
    }
    // The watcher refers to locals of this test, so it is removed before they go.
    driver->SetFrameWatcher({});
    EXPECT_LE(farthestHeld, PAINTED_RADIUS + FLOOR_SLACK);
    GlobalEvents::Collisions().IntersectionDetected.Clear();
}

/// A walk to a tapped thing goes on under the popup that the leave button opens: what it says of the way home
/// follows the hero onto the landing ring and off it, as the button's tick does.
TEST_F(Travel, TheWayBackFollowsAHeroWhoWalksOntoTheRingUnderIt) {
    Land();
    const auto* zone = Scenes::FindComponent<LeaveIslandArea>();
    ASSERT_TRUE(zone);
    driver->HoldKey(Key::A, 0.9f);
    driver->Wait(0.5);
    // A palm beyond the ring, so that the walk to it crosses the ring.
    const Vec3 hero = Hero().GetPosition();
    const Vec3 across = zone->GetNode().GetPosition() - hero;
    const std::vector<SceneObjectBeh*> things = Scenes::FindComponents<SceneObjectBeh>();
    const auto palm = std::ranges::find_if(things, [&](const SceneObjectBeh* thing) {
        const Vec3 to = thing->GetNode().GetPosition() - hero;
        // The length of the way to the thing, measured along the line through the zone's middle.
        // With across (2, 0) and to (5, 1) it is 5, which is over 3 and over 0.8 * 5.1 = 4.08, so
        // the thing is taken. With to (3.5, 3) it is 3.5, under 0.8 * 4.61 = 3.69, and the thing
        // lies too far to the side.
        const float along = (to.x * across.x + to.z * across.z) / std::hypot(across.x, across.z);
        return along > 3 && along > 0.8f * std::hypot(to.x, to.z) && FindMiddle(thing->GetNode());
    });
    ASSERT_NE(palm, things.end());
    driver->Tap(*FindMiddle((*palm)->GetNode()));
    // Gives the tap a few frames to start the walk before the popup opens over it.
    driver->RunFrames(3);
    driver->TapText(BackendLocalization::Get("LEAVE_ISLAND_BUTTON"));
    const std::string walkBack = BackendLocalization::Get("MSG_ISLE_START_TIP");
    ASSERT_TRUE(FindText(walkBack).has_value());
    bool isHomeOffered = false;
    // Goes frame by frame, so that the text is checked on the first frame seen with the button's
    // view active, for 180 frames at most.
    for (int frame = 0; frame < 180 && !isHomeOffered; ++frame) {
        driver->RunFrames(1);
        const auto* button = Scenes::FindComponent<LeaveIslandButton>(Search::IncludeInactive);
        if (button->activeView->IsActiveSelf()) {
            isHomeOffered = true;
            EXPECT_FALSE(FindText(walkBack).has_value()) << "on the ring, and told to walk back to it";
        }
    }
    // Without this, a walk that missed the ring would skip the check in the loop and pass.
    EXPECT_TRUE(isHomeOffered) << "the walk never crossed the ring";
}

TEST_F(Travel, WhatWasLostAshoreWaitsInTheDeathBag) {
    Land();
    Give("4", 7);
    // Health at zero brings up the resurrection, after which he is on the raft with none of the
    // seven items.
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    EXPECT_EQ(Carried("4"), 0);

    Land();
    const Ref bag = Scenes::FindComponent<DeathBagBeh>();
    EXPECT_EQ(bag->Interact(), InventoryError::None);
    EXPECT_EQ(Carried("4"), 7);
    // The reference must turn empty once the bag has been emptied.
    EXPECT_FALSE(bag);
}

/// The warning on leaving an island with something left speaks of what the player sees of it: the gold "!"
/// over it, and the sack of his lost things by the name that the sack goes by; and, longer for saying what to
/// do about it, it fits its popup in each language.
TEST_F(Travel, TheLeavingWarningSpeaksOfWhatIsSeenOfWhatIsLeft) {
    const auto lower = [](std::string text) {
        // Taken as unsigned char because std::tolower is undefined for negative values, which the
        // bytes of accented letters can be where char is signed.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    Land();
    Give("4", 7);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    Land();
    const Ref bag = Scenes::FindComponent<DeathBagBeh>();
    ASSERT_TRUE(bag);
    const auto* mark =
        bag->GetNode().GetComponentInChildren<ImportantInteractionObjectBeh>(Search::IncludeInactive);
    // The mark has to be on show first, or a warning that speaks of it would point at nothing.
    ASSERT_TRUE(mark && mark->GetNode().IsActiveInHierarchy());
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        BackendLocalization::ChangeLanguage(language);
        // Closes the popup left from the previous language, so that the button is tapped afresh
        // and the text is built in the new one.
        GUIManager::GetInstance()->CloseAll(true);
        driver->Wait(0.5);
        driver->TapText(BackendLocalization::Get("LEAVE_ISLAND_BUTTON"));
        ASSERT_TRUE(FindText(BackendLocalization::Get("ISLE_LEAVING_WARNING")).has_value());
        driver->Wait(0.5);
        EXPECT_THAT(ScreenRules().FindFaults(), testing::IsEmpty());
        // Pictures are taken only when the variable names a folder, one for each language, such as
        // leaving_warning_en.png.
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / fmt::format("leaving_warning_{}.png", language));
        }
        // Both texts are lowered, so that the bag's name is found whether or not it is capitalised
        // within the sentence.
        const std::string warning = lower(BackendLocalization::Get("ISLE_LEAVING_WARNING"));
        EXPECT_NE(warning.find('!'), std::string::npos) << "the mark over what is left";
        EXPECT_NE(warning.find(lower(BackendLocalization::Get("DEATH_BAG"))), std::string::npos);
        // What is left, what to do to find it, and the question.
        EXPECT_GE(std::ranges::count_if(warning, [](char c) { return c == '.' || c == '?'; }), 3)
            << "it does not say how to find what is left before it asks: " << warning;
    }
}

TEST_F(Travel, RoundTripsLeaveNothingBehind) {
    const auto countAfterTrip = [this] {
        Land();
        Leave();
        const auto nodes = Scenes::FindComponents<Component>(Search::IncludeInactive);
        return std::ranges::count_if(nodes, [](const Component* component) {
            // Loot drifts in at random.
            return !component->GetNode().GetPath().starts_with("Dynamic");
        });
    };
    // The first trip's count is dropped, since things made once and then kept would look like
    // leftovers. The next two must match exactly, so a loss fails as well as a gain.
    countAfterTrip();
    const auto settled = countAfterTrip();
    EXPECT_EQ(countAfterTrip(), settled);
}

} // namespace tide
