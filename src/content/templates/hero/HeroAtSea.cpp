#include "content/templates/hero/HeroAtSea.h"

#include "content/models/hero/HeroAnimator.h"
#include "content/templates/hero/Hero.h"
#include "content/templates/sea/Tackle.h"
#include "engine/physics/Collider.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/AnimationTrigger.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/PlayerInstaller.h"
#include "game/player/states/PlayerConditions.h"
#include "game/sea/fishing/FishingManager.h"
#include "game/sea/hook/HookManager.h"
#include "game/sea/hook/LootListeners.h"

#include <algorithm>

namespace tide {

namespace {

/// A node that is switched on for one part of an action, and holds a flag of the animator up meanwhile.
SceneNode& AddPose(const HeroRig& hero, State& state, const char* flag) {
    SceneNode& pose = state.GetNode().AddChild(flag).SetActive(false);
    hero.ShowAs(pose, flag);
    return pose;
}

/// The controls are paused already when the condition turns true, so its transition goes before all others.
template <class InProgress> State& AddAction(const HeroRig& hero, std::string name) {
    State& action = hero.AddState(std::move(name));
    AddTransition<InProgress>(hero.walk, action, true);
    std::ranges::rotate(hero.walk.transitions, hero.walk.transitions.end() - 1);
    AddTransition<InProgress>(action, hero.walk, false);
    return action;
}

void AddHook(const HeroRig& hero) {
    SceneNode& node = hero.AddLootSphere("Hook", LayerMaskStruct::Hook, 1);
    auto& hook = node.AddComponent<HookBeh>();
    hook.rootTransform = node;
    hook.modelHolder = node.AddChild("Model");
    hook.container = node.AddChild("Haul", {0, 0, 0.2f});
    hook.onImpact.Add({&node, [&node] { SplashAt(node); }});

    hero.installer.hookBeh = hook;
    hero.installer.hookSettings = {GetHookThrow(), hero.rightHand, node};
}

/// The arm stays out after the wind-up, and follows through until the pull takes over.
SceneNode& AddWindUp(const HeroRig& hero, State& hooking) {
    SceneNode& windUp = AddPose(hero, hooking, hero_animation::THROW);
    windUp.GetComponent<AnimationTrigger>()->onDisable = {};
    hooking.exitEvent.Add(
        {&windUp, [&animator = hero.animatorHolder] { animator.SetValue(hero_animation::THROW, false); }});
    return windUp;
}

void AddHooking(const HeroRig& hero) {
    State& hooking = AddAction<StartHookingCondition>(hero, "Hooking");
    auto& manager = hooking.GetNode().AddComponent<HookManager>();
    manager.heroTransform = hero.root;
    manager.throwHookState = AddWindUp(hero, hooking);
    manager.pullState = AddPose(hero, hooking, hero_animation::PULL);
    manager.ropeHolder = hero.rightHand.AddChild("RopeHolder");
    manager.takeLootHandler = Assets::Get<PointerHandler>(hero_asset::TAKE_BY_HAND);
    hero.installer.hookManager = manager;
}

SceneNode& AddCast(const HeroRig& hero, State& fishing) {
    SceneNode& cast = fishing.GetNode().AddChild("Cast").SetActive(false);
    auto& trigger = cast.AddComponent<AnimationTrigger>();
    trigger.animatorHolder = hero.animatorHolder;
    trigger.onEnable.parameterType = AnimationTrigger::ParameterType::Trigger;
    trigger.onEnable.parameterName = hero_animation::CAST;
    return cast;
}

void AddFishing(const HeroRig& hero) {
    State& fishing = AddAction<StartFishingCondition>(hero, "Fishing");
    auto& manager = fishing.GetNode().AddComponent<FishingManager>();
    manager.startState = AddCast(hero, fishing);
    manager.finishState = AddPose(hero, fishing, hero_animation::REEL);
    manager.launchPoint = hero.root.AddChild("CastFrom", {0.2f, 1.9f, 0.7f});
    manager.returnTarget = hero.root.AddChild("ReelTo", {0.15f, 1.1f, 1.2f});
}

/// Requests are heard only while he walks, because the actions can be reached from no other state.
void AddRequests(const HeroRig& hero) {
    auto& listener = hero.states.AddComponent<PlayerActionsListener>();
    hero.walk.enterEvent.Add({&listener, [&listener] { listener.SetEnabled(true); }});
    hero.walk.exitEvent.Add({&listener, [&listener] { listener.SetEnabled(false); }});
}

/// Every detector answers a request for loot, so the far one rests while he swims, or he would reach too far.
void AddReach(const HeroRig& hero) {
    hero.water.GetNode().AddComponent<TakeFloatingLootByHand>().handler =
        Assets::Get<PointerHandler>(hero_asset::TAKE_BY_HAND);
    SceneNode& far = hero.root.GetComponentInChildren<FloatingLootBigSphereCollisionManager>()->GetNode();
    far.AddComponent<HookingDetectorEnlarger>();
    hero.water.enterEvent.Add({&far, [&far] { far.SetActive(false); }});
    hero.water.exitEvent.Add({&far, [&far] { far.SetActive(true); }});
}

} // namespace

void AddSeaSkills(const HeroRig& hero) {
    AddHook(hero);
    AddHooking(hero);
    AddFishing(hero);
    AddRequests(hero);
    AddReach(hero);
}

} // namespace tide
