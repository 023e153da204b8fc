/*
 * Authors the hero's animator controller as a stack of layers, from locomotion at the bottom to
 * death at the top. Parameters choose the states: bools hold a state for as long as they are true,
 * and triggers play an action that then returns to a resting state. The speed and the swimming
 * flag are declared with the locomotion and read again by the fidgets, so those two layers depend
 * on the same values.
 */
#include "content/models/hero/HeroAnimator.h"

#include "content/models/hero/HeroClips.h"
#include "engine/animation/AnimatorController.h"
#include "game/player/states/PlayerAnimatorStates.h"

namespace tide {

using namespace hero_animation;

namespace {

// The speed that parts standing from moving. The locomotion and the fidgets share it, so a fidget
// is cut short at the same speed at which the legs start to run or swim.
constexpr float MOVING = 0.01f;
constexpr float SECONDS_BETWEEN_FIDGETS = 7;

/// A state that is entered from "Empty" while the bool of its name is true.
void AddWhileTrue(AnimatorController& hero, AnimatorLayer& layer, const char* name, AnimationClip clip) {
    // The one name serves as the bool, the state and the condition both ways. The layer needs an
    // "Empty" state of its own, which the callers add.
    hero.AddBool(name);
    layer.AddState(name, std::move(clip));
    layer.AddTransition("Empty", name).When(name).Over(0.1f);
    layer.AddTransition(name, "Empty").Unless(name);
}

void AddLocomotion(AnimatorController& hero) {
    hero.AddFloat(MOVE_SPEED).AddBool(SWIMMING);
    AnimatorLayer& layer = hero.AddLayer("Base");
    layer.AddState("Idle", hero_clips::Idle());
    layer.AddState("Run", hero_clips::Run());
    layer.AddState("Tread", hero_clips::TreadWater());
    layer.AddState("Swim", hero_clips::Swim());
    // The four transitions cover each pairing of dry or swimming with still or moving, and they
    // start from any state, so a hero who runs into the water goes straight from "Run" to "Swim".
    layer.AddTransitionFromAny("Idle").Unless(SWIMMING).WhenBelow(MOVE_SPEED, MOVING);
    layer.AddTransitionFromAny("Run").Unless(SWIMMING).WhenAbove(MOVE_SPEED, MOVING).Over(0.12f);
    layer.AddTransitionFromAny("Tread").When(SWIMMING).WhenBelow(MOVE_SPEED, MOVING).Over(0.3f);
    layer.AddTransitionFromAny("Swim").When(SWIMMING).WhenAbove(MOVE_SPEED, MOVING).Over(0.3f);
}

void AddFidget(AnimatorLayer& layer, const char* name, AnimationClip clip, float drawsBelow) {
    layer.AddState(name, std::move(clip));
    // The bounds are cumulative, so the fidgets must be added with rising bounds: a draw of 50
    // misses 45 and first fits 70, which is "Stretch". A draw of 100 or more would fit none.
    layer.AddTransition("Choose", name).WhenBelow("CurrCinematicAnim", drawsBelow).Over(0.35f);
    layer.AddTransition(name, "Wait").AtEnd().Over(0.35f);
}

/// Leaving "Wait" draws the next fidget, and asks whether the hero is free for it.
void AddFidgets(AnimatorController& hero) {
    hero.AddInt("CurrCinematicAnim").AddBool("StopCinematic");
    AnimatorLayer& layer = hero.AddLayer("Cinematic");
    // The clip has no poses and serves as a timer: its end leads on to "Choose".
    layer.AddState("Wait", AnimationClip::Once(SECONDS_BETWEEN_FIDGETS)).AddBehaviour<PlayerCinematicBeh>();
    layer.AddState("Choose");
    layer.AddTransitionFromAny("Wait").WhenAbove(MOVE_SPEED, MOVING);
    layer.AddTransitionFromAny("Wait").When(SWIMMING);
    layer.AddTransition("Wait", "Choose").AtEnd().Over(0);
    // Added ahead of the fidgets, so it comes first among the ways out of "Choose". "Choose" has
    // no clip, and the zero blends keep it from holding up the change.
    layer.AddTransition("Choose", "Wait").When("StopCinematic").Over(0);
    AddFidget(layer, "ScanHorizon", hero_clips::ScanHorizon(), 45);
    AddFidget(layer, "Stretch", hero_clips::Stretch(), 70);
    AddFidget(layer, "ScratchHead", hero_clips::ScratchHead(), 100);
}

void AddWeapons(AnimatorController& hero) {
    AnimatorLayer& layer = hero.AddLayer("Weapons", 0);
    layer.AddState("Empty");
    AddWhileTrue(hero, layer, "Has2Hand", hero_clips::CarryMusket());
}

void AddFishing(AnimatorController& hero) {
    hero.AddTrigger(CAST).AddBool(REEL);
    AnimatorLayer& layer = hero.AddLayer("Fishing", 0);
    // This layer has no "Empty": holding the rod is the rest to which both the cast and the
    // reeling return. All three states carry the fishing behaviour.
    layer.AddState("Fishing", hero_clips::HoldRod()).AddBehaviour<PlayerFishingBehaviour>();
    layer.AddAction(CAST, hero_clips::Cast(), "Fishing").AddBehaviour<PlayerFishingBehaviour>();
    layer.AddState(REEL, hero_clips::Reel()).AddBehaviour<PlayerFishingBehaviour>();
    layer.AddTransition("Fishing", REEL).When(REEL);
    layer.AddTransition(REEL, "Fishing").Unless(REEL);
}

void AddSearching(AnimatorController& hero) {
    AnimatorLayer& layer = hero.AddLayer("Interaction", 0);
    layer.AddState("Empty");
    // These bools are spelled out here and not taken from named constants, so a new spelling must
    // be matched wherever they are set.
    AddWhileTrue(hero, layer, "chest_loot", hero_clips::SearchChest());
    AddWhileTrue(hero, layer, "body_loot", hero_clips::SearchGround());
    AddWhileTrue(hero, layer, "door_hack", hero_clips::PickLock());
    AddWhileTrue(hero, layer, "swim_loot", hero_clips::SearchAfloat());
}

void AddWork(AnimatorController& hero) {
    AnimatorLayer& layer = hero.AddLayer("Work");
    layer.AddState("Empty");
    // Lets a throw pass straight into the pull without going through "Empty". It is added before
    // AddWhileTrue gives the throw its way back to "Empty", and it names states that are added
    // only below.
    layer.AddTransition(THROW, PULL).When(PULL);
    AddWhileTrue(hero, layer, PULL, hero_clips::PullRope());
    AddWhileTrue(hero, layer, THROW, hero_clips::Throw());
    AddWhileTrue(hero, layer, CHOP, hero_clips::Chop());
    AddWhileTrue(hero, layer, MINE, hero_clips::Mine());
    AddWhileTrue(hero, layer, DIG, hero_clips::Dig());
    AddWhileTrue(hero, layer, HAMMER, hero_clips::Mine());
    AddWhileTrue(hero, layer, SLASH, hero_clips::Slash());
    AddWhileTrue(hero, layer, GATHER, hero_clips::Gather());
}

/// These clips leave the hips and legs alone, so they serve on deck and in the water.
void AddFighting(AnimatorController& hero) {
    // AddAction works on the layer alone, so the triggers are declared on the controller here,
    // unlike the bools that AddWhileTrue declares for itself.
    hero.AddTrigger("Attack").AddTrigger("2HandAttack").AddTrigger("BowAttack").AddTrigger(HIT);
    AnimatorLayer& layer = hero.AddLayer("Fighting");
    layer.AddState("Empty");
    layer.AddAction("Attack", hero_clips::Strike(), "Empty");
    layer.AddAction("2HandAttack", hero_clips::FireMusket(), "Empty");
    layer.AddAction("BowAttack", hero_clips::ShootBow(), "Empty");
    layer.AddAction(HIT, hero_clips::Flinch(), "Empty");
}

// Must stay the last layer, so that no work, blow or flinch shows over a dead hero. Its states are
// held by bools and last until those are cleared.
void AddDeath(AnimatorController& hero) {
    AnimatorLayer& layer = hero.AddLayer("Death");
    layer.AddState("Empty");
    AddWhileTrue(hero, layer, DEAD, hero_clips::FallDead());
    AddWhileTrue(hero, layer, DROWNED, hero_clips::Drown());
}

} // namespace

void RegisterHeroAnimator() {
    Assets::Author<AnimatorController>(CONTROLLER, [](AnimatorController& hero) {
        // Each layer overrides those before it.
        AddLocomotion(hero);
        AddFidgets(hero);
        AddWeapons(hero);
        AddFishing(hero);
        AddSearching(hero);
        AddWork(hero);
        AddFighting(hero);
        AddDeath(hero);
    });
}

} // namespace tide
