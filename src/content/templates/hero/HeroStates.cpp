/*
 * Builds the hero's main state machine, which starts in walking. Walking is the hub: water, tool
 * work and flinching branch off from it and lead back to it, while death is wired as global
 * transitions that need no link from the single states. One Footing is made for the whole machine,
 * and the handlers for walking, water and drowning switch its gravity and bobbing as he passes
 * from one to another.
 */
#include "content/templates/hero/HeroStates.h"

#include "content/templates/hero/Hero.h"
#include "engine/render/Sea.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/core/toolkit/movement/Gravity.h"
#include "game/core/toolkit/states/DelayCondition.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/PlayerInstaller.h"
#include "game/player/damage/DeathCondition.h"
#include "game/player/movement/MovementInput.h"
#include "game/player/movement/StepBackAboard.h"
#include "game/player/states/PlayerConditions.h"
#include "game/player/states/PlayerHitCondition.h"
#include "game/player/states/PlayerInWaterState.h"
#include "game/sea/BobbingOnWavesBeh.h"

namespace tide {

namespace {

constexpr float FLINCH_SECONDS = 0.3f;

/// What holds the hero up: the ground that gravity presses him to, or the waves.
struct Footing {
    // Both members are references, so a lambda that copies a Footing still works on the hero's own
    // components, and these must live as long as the events that use them.
    GravityBehaviour& gravity;
    BobbingOnWavesBeh& bobbing;
};

Footing AddFooting(SceneNode& root) {
    auto& bobbing = root.AddComponent<BobbingOnWavesBeh>();
    bobbing.heightScale = 0.2f;
    bobbing.minY = -0.66f;
    bobbing.maxY = -0.52f;
    // Bobbing starts disabled because the machine starts in walking, where gravity holds him.
    bobbing.SetEnabled(false);
    return {root.AddComponent<GravityBehaviour>(), bobbing};
}

void LetMove(State& state, const Ref<FloatVariable>& speed) {
    state.GetNode().AddComponent<PlainMovementWithInputBeh>().speed = speed;
}

void WireWalk(const HeroRig& hero, Footing footing) {
    LetMove(hero.walk, hero.installer.playerSpeed);
    // Runs on each entry to walking, whichever state came before, so that none of them has to
    // restore the footing. Drowned, for one, turns gravity off and relies on this to turn it on
    // again.
    hero.walk.enterEvent.Add({&hero.root, [footing] {
                                  footing.bobbing.SetEnabled(false);
                                  footing.gravity.SetEnabled(true);
                              }});
    AddTransition<PlayerInWaterCondition>(hero.walk, hero.water);
}

void WireWater(const HeroRig& hero, Footing footing) {
    LetMove(hero.water, hero.installer.playerSwimSpeed);
    hero.ShowAs(hero.water, "Swimming");
    hero.water.GetNode().AddComponent<FoamMark>(FoamMark::Shape{.size = {}, .radius = 0.2f, .shallows = 1});
    hero.water.GetNode().AddComponent<StepBackAboard>();
    auto& afloat = hero.water.GetNode().AddComponent<PlayerInWaterState>();
    afloat.rootTransform = hero.root;
    afloat.bobbing = footing.bobbing;
    afloat.gravityBehaviour = footing.gravity;
    // The same condition as on the way in, but awaited as false, so that the two transitions
    // cannot both hold at once.
    AddTransition<PlayerInWaterCondition>(hero.water, hero.walk, false);
}

// One condition drives both ways: he starts work when it becomes true and is back to walking when
// it turns false. The name serves both the state and what the hero is shown as, so it has to be
// one that ShowAs can use.
template <class InProgress> void AddToolState(const HeroRig& hero, const std::string& name) {
    State& work = hero.AddState(name);
    hero.ShowAs(work, name);
    AddTransition<InProgress>(hero.walk, work, true);
    AddTransition<InProgress>(work, hero.walk, false);
}

/// He flinches without losing a step, so that he can always run.
void AddHitState(const HeroRig& hero) {
    State& hit = hero.AddState("Hit");
    LetMove(hit, hero.installer.playerSpeed);
    hit.enterEvent.Add({&hero.root, [&animator = hero.animatorHolder] { animator.SetTrigger("Hit"); }});
    AddTransition<PlayerHitCondition>(hero.walk, hit);
    // If he falls in during a flinch he goes straight to swimming, without waiting for the 0.3
    // seconds to pass and walking to take over.
    AddTransition<PlayerInWaterCondition>(hit, hero.water);
    AddTransition<DelayCondition>(hit, hero.walk, FLINCH_SECONDS);
}

State& AddDeadState(const HeroRig& hero, const std::string& name) {
    State& dead = hero.AddState(name);
    hero.ShowAs(dead, name);
    // Death is left when its condition no longer holds. The way out leads to walking, whose enter
    // handler gives a revived hero his gravity back.
    AddTransition<DeathCondition>(dead, hero.walk, hero.root.GetComponent<DamageHandler>(), false);
    return dead;
}

/// Death ends any state. In the water the body floats where it is.
void AddDeath(const HeroRig& hero, StateMachineBeh& machine, Footing footing) {
    State& drowned = AddDeadState(hero, "Drowned");
    drowned.enterEvent.Add({&hero.root, [footing] { footing.gravity.SetEnabled(false); }});

    auto& isDead = hero.states.AddComponent<DeathCondition>(hero.root.GetComponent<DamageHandler>());
    auto& isInWater = hero.states.AddComponent<PlayerInWaterCondition>();
    auto& anyState = hero.states.AddComponent<GlobalStateBeh>();
    anyState.fsm = machine;
    // A hero who dies in the water meets both entries, so the narrower one is listed first. On
    // deck isInWater fails, and the entry for Dead is the one that fits.
    anyState.transitions = {{drowned, {isDead, isInWater}}, {AddDeadState(hero, "Dead"), {isDead}}};
}

} // namespace

void AddHeroStates(const HeroRig& hero) {
    auto& machine = hero.states.AddComponent<StateMachineBeh>();
    machine.startingState = hero.walk;

    // Made before the wiring, because the handlers for walking, water and death take their copies
    // of it as they are added.
    const Footing footing = AddFooting(hero.root);
    WireWalk(hero, footing);
    WireWater(hero, footing);
    AddToolState<StartChoppingCondition>(hero, "Chopping");
    AddToolState<StartMiningCondition>(hero, "Mining");
    AddToolState<StartDiggingCondition>(hero, "Digging");
    AddToolState<StartHummeringCondition>(hero, "Hammering");
    AddToolState<StartMathettingCondition>(hero, "Slashing");
    AddHitState(hero);
    AddDeath(hero, machine, footing);
}

} // namespace tide
