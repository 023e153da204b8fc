/*
 * Gives the hero's scene tree what fighting needs: enemy logic on the node that walks towards
 * enemies, a small state machine for the arms, and weapon components on the models he holds.
 * ArmHeldModel picks the weapon by template name, and the bow and the musket then fetch their
 * projectiles under the same constants that RegisterProjectiles registers them with. AddCombat
 * needs a WalkTowardsEnemy somewhere under the hero's root beforehand, since it uses what the
 * search returns without a check.
 */
#include "content/templates/hero/HeroCombat.h"

#include "content/models/MeshKit.h"
#include "content/models/Particles.h"
#include "content/templates/hero/Hero.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/states/DelayCondition.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/combat/AttackEnemyLogicBeh.h"
#include "game/player/combat/EquippedWeaponBeh.h"
#include "game/player/combat/PlayerAttackBeh.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/player/navigation/WalkTowardsEnemy.h"
#include "game/sea/enemies/conditions/GameConditions.h"

namespace tide {

using namespace palette;

namespace {

constexpr const char* ARROW = "Arrow";
constexpr const char* MUSKET_BALL = "MusketBall";
constexpr float STRIKE_SECONDS = 0.75f; ///< Less than the quickest weapon's cooldown.
constexpr float HIT_HEIGHT = 0.45f;

/// It flies along +z.
void Arrow(MeshKit& kit) {
    kit.Rod({0, 0, -0.8f}, {}, 0.02f, WOOD_LIGHT, 4);
    kit.Cone(0.055f, 0.17f, STEEL, 4).Turn(90, 0, 0);
    // The vane is drawn upright, repeated around the axis, laid along the flight and moved last to
    // the tail at -0.8, where the shaft begins. Moved before the turn, it would end up elsewhere.
    kit.Sheet({{0, 0, 0}, {0.1f, -0.06f, 0}, {0.1f, 0.1f, 0}, {0, 0.22f, 0}}, CORAL)
        .Around(3)
        .Turn(90, 0, 0)
        .At(0, 0, -0.8f);
}

void MusketBall(MeshKit& kit) {
    // One radius goes with each point: 0.005 at the tail, 0.05 at the origin and 0.02 at the tip,
    // which makes a thin streak behind a thicker head.
    kit.Tube({{0, 0, -0.35f}, {}, {0, 0, 0.06f}}, {0.005f, 0.05f, 0.02f}, GOLD, 5).Glow();
}

// Flame and smoke sit on one node that starts inactive, so that showing the node shows both. The
// flame lasts 0.16 seconds and the smoke 0.9, so smoke still hangs there once the flame is gone.
SceneNode& AddMuzzleFlash(SceneNode& muzzle) {
    SceneNode& flash = muzzle.AddChild("Flash").SetActive(false);
    flash.AddComponent<ParticleSystem>(ParticleSettings{.shape = particles::Flames().shape,
                                                        .burst = 8,
                                                        .lifetime = 0.16f,
                                                        .scatter = 2.5f,
                                                        .startSize = 0.5f,
                                                        .endSize = 0.15f,
                                                        .startColor = GOLD,
                                                        .endColor = FLAME.WithAlpha(0),
                                                        .glows = true});
    flash.AddComponent<ParticleSystem>(ParticleSettings{.shape = particles::Smoke().shape,
                                                        .burst = 6,
                                                        .lifetime = 0.9f,
                                                        .velocity = {0, 0.6f, 0},
                                                        .scatter = 0.6f,
                                                        .startSize = 0.3f,
                                                        .endSize = 0.8f,
                                                        .startColor = CLOTH.WithAlpha(0.7f)});
    return flash;
}

// The part that all weapons share. Spear and club need no more; the bow and the musket go on to
// set a bullet, its mount and a delay on the returned component.
EquippedWeaponBeh& AddWeapon(SceneNode& root, AttackAnimationId animation) {
    auto& weapon = root.AddComponent<EquippedWeaponBeh>();
    weapon.animationId = animation;
    weapon.attackHeight = HIT_HEIGHT;
    return weapon;
}

void MakeBow(SceneNode& root) {
    EquippedWeaponBeh& bow = AddWeapon(root, AttackAnimationId::Bow);
    bow.bullet = Template::Get(ARROW);
    // The mount hangs under the root's first child, so the model must have that child before it is
    // armed.
    bow.bulletMount = root.GetChild(0).AddChild("Nock", {0, 0.04f, 0.45f});
    bow.shootDelay = 0.36f;
}

/// The ball waits out of sight in the barrel.
void MakeMusket(SceneNode& root) {
    EquippedWeaponBeh& musket = AddWeapon(root, AttackAnimationId::ShotRifle);
    // The turn by -90 about x swings the muzzle's +z to the model's +y, the way the muzzle lies
    // 0.82 out, so that a ball drawn along +z points out of the barrel.
    SceneNode& muzzle = root.GetChild(0).AddChild("Muzzle", {0, 0.82f, -0.065f}).SetLocalEuler({-90, 0, 0});
    musket.bullet = Template::Get(MUSKET_BALL);
    musket.bulletMount = muzzle;
    musket.shootEffect = AddMuzzleFlash(muzzle);
    // Shot and flash share one delay, so that they come together.
    musket.shootDelay = musket.shootEffectDelay = 0.38f;
}

} // namespace

/// The arms have a state machine of their own, so that he can strike while he walks, swims or flinches.
void AddCombat(const HeroRig& hero) {
    SceneNode& navigation = hero.root.GetComponentInChildren<WalkTowardsEnemy>()->GetNode();
    navigation.AddComponent<AttackEnemyLogicBeh>().playerDamageHandler =
        hero.root.GetComponent<PlayerDamageHandler>();

    SceneNode& arms = hero.root.AddChild("Arms");
    auto& ready = arms.AddChild("Ready").SetActive(false).AddComponent<State>();
    auto& striking = arms.AddChild("Striking").SetActive(false).AddComponent<State>();
    striking.GetNode().AddComponent<PlayerAttackBeh>().animatorHolder = hero.animatorHolder;
    AddTransition<PlayerAttackCondition>(ready, striking);
    // The way back depends on time alone: 0.75 seconds after the strike began the arms are ready
    // again.
    AddTransition<DelayCondition>(striking, ready, STRIKE_SECONDS);
    arms.AddComponent<StateMachineBeh>().startingState = ready;
}

void ArmHeldModel(SceneNode& root, std::string_view name) {
    if (name == "ItemBow") {
        MakeBow(root);
    } else if (name == "ItemMusket") {
        MakeMusket(root);
    } else if (name == "ItemSpear") {
        AddWeapon(root, AttackAnimationId::Spear);
    } else if (name == "ItemToothClub" || name == "ItemCutlass") {
        // Club and cutlass share one animation. A name that matches no branch leaves the model as
        // it is.
        AddWeapon(root, AttackAnimationId::Club);
    }
}

void RegisterProjectiles() {
    Template::Register(ARROW, [](SceneNode& root) { AddModel(root, ARROW, Arrow); });
    Template::Register(MUSKET_BALL, [](SceneNode& root) { AddModel(root, MUSKET_BALL, MusketBall); });
}

} // namespace tide
