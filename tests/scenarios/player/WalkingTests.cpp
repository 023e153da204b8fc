/*
 * Checks the hero's movement on and around the deck, which spans -1 to 3 along x and z. The first
 * tests steer him by finger, mouse and keys; others set him down under the deck, over the sea or
 * on the rim and watch where he settles. Walks ordered through PlayerRemote have to end on the
 * floors, also when he makes no headway. The results are read from his position, the name of his
 * state and the Monitor, mostly after a short wait in which he comes to rest.
 */
#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "engine/render/Camera.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/PointerMessages.h"
#include "game/core/processes/ProcessFlag.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/player/damage/DamageHandler.h"
#include "game/player/death/DeathController.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/statuses/StatusController.h"
#include "game/sea/BobbingOnWavesBeh.h"
#include "scenarios/player/HeroScenario.h"
#include "support/Scenery.h"

namespace tide {

namespace {

constexpr Vec2 LEFT_HALF{420, 400};
constexpr Vec2 RIGHT_HALF{800, 250};

using Walking = HeroScenario;

TEST_F(Walking, AFingerOrTheMouseSteersAtAnEvenPaceAndReleaseStops) {
    for (const int pointer : {0, Driver::MOUSE}) {
        Hero().SetPosition({0, 0, 0});
        driver->Down(pointer, LEFT_HALF);
        driver->Move(pointer, LEFT_HALF + Vec2(90, 0));
        // A few frames for him to get up to pace, since the stride measured next is the yardstick
        // for all later frames.
        driver->RunFrames(4);

        const Vec3 start = Hero().GetPosition();
        driver->RunFrames();
        const Vec3 stride = Hero().GetPosition() - start;
        EXPECT_GT(stride.x, 0.05f);
        // Across the seam between two floors.
        for (int frame = 2; frame <= 20; ++frame) {
            driver->RunFrames();
            EXPECT_TRUE(
                IsNear(Hero().GetPosition(), start + Vec3(stride.x, 0, 0) * static_cast<float>(frame)));
        }
        driver->Up(pointer);
        driver->RunFrames(4);
        const Vec3 rest = Hero().GetPosition();
        driver->Wait(1.5);
        EXPECT_TRUE(IsNear(Hero().GetPosition(), rest));
        EXPECT_TRUE(IsNear(Hero().GetForward(), axis::RIGHT));
        EXPECT_NEAR(Camera::GetMain()->WorldToViewportPoint(rest).x, 0.5f, 0.01f);
    }
}

TEST_F(Walking, ATrembleIsATapButLettingGoOfTheJoystickIsNot) {
    int taps = 0;
    MessageHub::Subscribe<PointerUp>({this, [&taps] { ++taps; }});
    const Vec3 start = Hero().GetPosition();

    driver->Down(0, LEFT_HALF);
    // A finger that slips by 4 still counts as a tap, while a pull of 90 makes it a joystick and
    // its release adds no tap.
    driver->Move(0, LEFT_HALF + Vec2(4, 0));
    driver->Up(0);
    driver->Tap(RIGHT_HALF);
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(IsNear(Hero().GetPosition(), start));

    driver->Down(0, LEFT_HALF);
    driver->Move(0, LEFT_HALF + Vec2(90, 0));
    // The second finger goes down and up while the first holds the joystick, and this is not
    // counted as a tap either: taps stays at 2.
    driver->Down(1, RIGHT_HALF);
    driver->Up(1);
    driver->RunFrames(5);
    EXPECT_TRUE(Monitor().IsPlayerMoving()) << "a second finger must not stop the first";
    driver->Up(0);
    EXPECT_EQ(taps, 2);

    driver->Wait(0.2);
    driver->Tap(RIGHT_HALF);
    EXPECT_EQ(taps, 3);
}

TEST_F(Walking, SqueezedUnderTheDeckHeIsPutBackOnIt) {
    // Three below the deck's middle, where he cannot simply rise: he has to be set back on top.
    Hero().SetPosition({0, -3, 0});
    driver->Wait(1.5);
    EXPECT_EQ(StateName(), "Walk");
    EXPECT_NEAR(Hero().GetPosition().y, 0, 0.01f);
}

/// Off each side he swims, bobbing on the waves between the heights that they lift him to, and climbs back
/// onto the deck as soon as his middle is over the floors again.
TEST_F(Walking, HeFallsOffEverySideSwimsAndClimbsBack) {
    constexpr float SLACK = 0.01f;
    int splashes = 0;
    GlobalEvents::Hero().PlayerFellInWater.Add({this, [&splashes] { ++splashes; }});
    const auto& waves = *Hero().GetComponentInChildren<BobbingOnWavesBeh>(Search::IncludeInactive);

    // Letters and arrows are mixed, so that both sets of keys are tried on the way.
    const std::pair<Key, Key> trips[] = {
        {Key::W, Key::S}, {Key::A, Key::D}, {Key::DownArrow, Key::UpArrow}, {Key::D, Key::A}};
    for (const auto& [out, back] : trips) {
        // The middle of the floors, 2 from each edge, so the same hold takes him off on any side.
        Hero().SetPosition({1, 0, 1});
        driver->HoldKey(out, 1);
        driver->Wait(0.5);
        EXPECT_EQ(StateName(), "Water");
        EXPECT_GE(Hero().GetPosition().y, waves.minY - SLACK);
        EXPECT_LE(Hero().GetPosition().y, waves.maxY + SLACK);

        driver->SetKey(back, true);
        EXPECT_TRUE(driver->WaitUntil([] { return !Monitor().IsPlayerInWater(); }, 2));
        // The key is released as soon as he is out of the water, or he would walk on across the
        // deck.
        driver->SetKey(back, false);
        driver->Wait(0.3);
        EXPECT_EQ(StateName(), "Walk");
        EXPECT_NEAR(Hero().GetPosition().y, 0, 0.01f);
    }
    // One splash for each of the four trips: bobbing up and down must not count as falling in
    // again.
    EXPECT_EQ(splashes, 4);
}

TEST_F(Walking, APauseInMidAirStoresUpNoSpeedForHisFall) {
    const Vec3 overTheSea{1, 1, -3};
    Hero().SetPosition(overTheSea);
    driver->RunFrames(2);
    GlobalEvents::General().PauseGame.Invoke(ProcessFlag::MainGameplay, true);
    // If these ten seconds went into his fall, he would drop with far too much speed when play
    // resumes. The checks below want him afloat and still over the spot where he was let go.
    driver->Wait(10);
    GlobalEvents::General().PauseGame.Invoke(ProcessFlag::MainGameplay, false);
    driver->Wait(1);
    EXPECT_EQ(StateName(), "Water");
    EXPECT_TRUE(IsNear(Flattened(Hero().GetPosition()), Flattened(overTheSea), 0.1f));
}

TEST_F(Walking, StoppingOnTheRimHeStepsBackAboard) {
    // Each spot lies 0.1 to 0.2 outside the floors on at least one axis, as 3.2 does past the edge
    // at 3; the last is off a corner, beyond both edges at -1.
    for (const Vec3 rim : {Vec3(3.2f, 0, 0), Vec3(-1.2f, 0, 2), Vec3(2, 0, 3.2f), Vec3(0, 0, -1.2f),
                           Vec3(3.15f, 0, 1.1f), Vec3(-1.1f, 0, -1.1f)}) {
        Hero().SetPosition(rim);
        driver->Wait(0.6);
        EXPECT_EQ(StateName(), "Walk") << rim.x << ", " << rim.z;
        EXPECT_TRUE(IsNear(Hero().GetPosition(), rim, 0.5f));
    }
}

/// A walk sent to a spot on the rim of planks round the floors, as a walk to the deck's edge nearest some
/// loot is: he stops on the floors short of it, dry, and is not drawn back aboard after he has stopped.
TEST_F(Walking, AWalkToTheRimEndsOnTheFloors) {
    PlayerRemote& remote = Context::GetProjectContainer().Resolve<PlayerRemote>();
    for (const Vec3 rim : {Vec3(3.2f, 0, 0), Vec3(-1.2f, 0, 2), Vec3(2, 0, 3.2f), Vec3(0, 0, -1.2f),
                           Vec3(3.15f, 0, 1.1f), Vec3(-1.1f, 0, -1.1f)}) {
        SCOPED_TRACE(testing::Message() << "to " << rim.x << ", " << rim.z);
        const Vec3 start{1, 0, 1};
        Hero().SetPosition(start);
        driver->Wait(0.5);
        remote.MoveTo(Hero(), PlayerRemote::Goal(rim), start, {this, [] { return false; }});
        ASSERT_TRUE(driver->WaitUntil([&] { return !remote.IsWalking(); }, 5));
        // Taken the moment the walk ends, so that any drift in the second that follows can be
        // measured against it.
        const Vec3 stop = Hero().GetPosition();
        EXPECT_FALSE(Monitor().IsPlayerInWater()) << "stopped at " << stop.x << ", " << stop.z;
        driver->Wait(1);
        EXPECT_LT(Distance(Flattened(Hero().GetPosition()), Flattened(stop)), 0.1f)
            << "drawn from " << stop.x << ", " << stop.z;
    }
}

/// Shoved back each time he nears the same spot, as a hero who dithers on it, he gets no further along the
/// walk, though he never stands still: the walk ends, as one that is pressed against a wall does.
TEST_F(Walking, AWalkThatGetsNoFurtherForAllItsSteppingEnds) {
    PlayerRemote& remote = Context::GetProjectContainer().Resolve<PlayerRemote>();
    const Vec3 start{-0.5f, 0, 0.5f};
    Hero().SetPosition(start);
    driver->Wait(0.5);
    remote.MoveTo(Hero(), PlayerRemote::Goal(Vec3(2.5f, 0, 0.5f)), start, {this, [] { return false; }});
    const double shoveSeconds = 0.3;
    int shoves = 0;
    // The limit of 20 shoves, 6 seconds in all, makes a walk that does not end fail the test
    // instead of hanging it.
    while (remote.IsWalking() && shoves < 20) {
        driver->Wait(shoveSeconds);
        Hero().SetPosition(start);
        ++shoves;
    }
    EXPECT_FALSE(remote.IsWalking());
    // Time is counted in whole shoves of 0.3 seconds, so two of them are allowed on top of twice
    // the stall time.
    EXPECT_LE(shoves * shoveSeconds, 2 * PlayerRemote::STALL_SECONDS + 2 * shoveSeconds);
}

TEST_F(Walking, AHitDoesNotHaltHimAndDrowningEndsBackOnDeck) {
    // Held down through the hit, the swim and his death, so the key is still pressed when he
    // drowns.
    driver->SetKey(Key::A, true);
    driver->RunFrames(4);
    Hero().GetComponent<DamageHandler>()->TakeDamage(5);
    driver->RunFrames(3);
    EXPECT_EQ(StateName(), "Hit");
    EXPECT_TRUE(Monitor().IsPlayerMoving());

    // Long enough at a walk to the left to carry him off the deck, so the deadly blow finds him in
    // the water.
    driver->Wait(1);
    Hero().GetComponent<DamageHandler>()->TakeDamage(1000);
    driver->Wait(2.5);
    driver->SetKey(Key::A, false);
    EXPECT_EQ(StateName(), "Drowned");
    // His body must stay near the surface and not sink out of sight.
    EXPECT_GT(Hero().GetPosition().y, -1);
    EXPECT_FALSE(Monitor().CanInteract());

    Context::GetProjectContainer().Resolve<DeathController>().ResurrectPlayer();
    driver->Wait(0.5);
    EXPECT_EQ(StateName(), "Walk");
    // He rises at the middle of the first floor, not at the place in the sea where he died.
    EXPECT_TRUE(IsNear(Hero().GetPosition(), {0, 0, 0}, 0.01f));
    driver->HoldKey(Key::D, 0.3);
    EXPECT_GT(Hero().GetPosition().x, 0.5f);
}

} // namespace

} // namespace tide
