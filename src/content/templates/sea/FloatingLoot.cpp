/*
 * Assembles the template for one piece of drifting loot and the spawner that hands such pieces
 * out. RegisterFloatingLoot files the rocking animation and the template under fixed names; it has
 * to run before AddLootSpawner, which looks the template up by name. BuildLoot puts touch, bobbing
 * and logic on the root and leaves the visible model to a ModelHolder child, so that rocking turns
 * the model alone. Two states, floating and hooked, switch bobbing and interaction on and off
 * together.
 */
#include "content/templates/sea/FloatingLoot.h"

#include "content/models/sea/Flotsam.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/SeaAndSky.h"
#include "content/templates/hero/Hero.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sea.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/states/DisableCondition.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/interaction/InteractionListeners.h"
#include "game/sea/BobbingOnWavesBeh.h"
#include "game/sea/loot/DippingUnderRaft.h"
#include "game/sea/loot/LootSpawnerBeh.h"

namespace tide {

namespace {

constexpr const char* LOOT_TEMPLATE = "FloatingLoot";
constexpr const char* ROCKING = "FloatingLootRocking";
/// Generous, because it is what a finger has to hit.
constexpr float TOUCH_RADIUS = 0.85f;
constexpr float FOAM_RADIUS = 0.3f;

void AuthorRocking(AnimatorController& controller) {
    // Both swings land on the same rotation track and are summed. The pitch goes round twice in
    // 5.5 seconds, once every 2.75, while yaw and roll go round once and start 0.3 of a cycle
    // late. Whole cycles let the loop close without a jump.
    controller.AddLayer("Base").AddState("Rock", AnimationClip::Looping(5.5f)
                                                     .Swing("ModelHolder", {7, 0, 0}, 0, 2)
                                                     .Swing("ModelHolder", {0, 12, 6}, 0.3f, 1));
}

BobbingOnWavesBeh& AddBobbing(SceneNode& root) {
    auto& bobbing = root.AddComponent<BobbingOnWavesBeh>();
    bobbing.heightScale = 0.25f;
    bobbing.xScale = 1.5f;
    // The band is 0.12 high and reaches twice as far above the water line as below it.
    bobbing.minY = WATER_LINE - 0.04f;
    bobbing.maxY = WATER_LINE + 0.08f;
    return bobbing;
}

/// Afloat until it is hooked, and afloat again when the pool next hands it out.
void AddStates(FloatingLootBeh& loot, BobbingOnWavesBeh& bobbing) {
    SceneNode& root = loot.GetNode();
    auto& floating = root.AddChild("Floating").SetActive(false).AddComponent<State>();
    auto& hooked = root.AddChild("Hooked").SetActive(false).AddComponent<State>();
    floating.GetNode().AddComponent<FoamMark>(
        FoamMark::Shape{.size = {}, .radius = FOAM_RADIUS, .shallows = 0.7f});
    // Copies modelHolder as it is now, so BuildLoot has to create that child before it calls
    // AddStates.
    floating.GetNode().AddComponent<DippingUnderRaft>().body = loot.modelHolder;

    // The captured references are to components, not to locals, and the handlers copy the lambda,
    // so it may be called after this function returns.
    const auto setAfloat = [&loot, &bobbing](bool isAfloat) {
        bobbing.SetEnabled(isAfloat);
        loot.SetInteractable(isAfloat);
    };
    floating.enterEvent.Add({&loot, [setAfloat] { setAfloat(true); }});
    hooked.enterEvent.Add({&loot, [setAfloat] { setAfloat(false); }});
    hooked.enterEvent.Add({&loot, &FloatingLootBeh::OnStopFloating});

    AddTransition<FloatingLootHookedCondition>(floating, hooked).beh = loot;
    AddTransition<DisableCondition>(hooked, floating);
    AddTransition<FloatingLootLetGoCondition>(hooked, floating).beh = loot;
    root.AddComponent<StateMachineBeh>().startingState = floating;
}

void BuildLoot(SceneNode& root) {
    auto& loot = root.AddComponent<FloatingLootBeh>();
    loot.modelHolder = root.AddChild("ModelHolder");
    root.AddComponent<Animator>(ROCKING);
    root.AddComponent<DebrisCollisionListener>();
    AddStates(loot, AddBobbing(root));

    root.SetLayer(LayerMaskStruct::Debris);
    root.AddComponent<SphereCollider>(TOUCH_RADIUS).SetTrigger(true);
    root.AddComponent<ObjectDataHolder>();
}

} // namespace

void RegisterFloatingLoot() {
    RegisterFlotsam();
    RegisterParcels();
    Assets::Author<AnimatorController>(ROCKING, AuthorRocking);
    Template::Register(LOOT_TEMPLATE, BuildLoot);
}

void AddLootSpawner(const GameplayScene& gameplay) {
    SceneNode& spawner =
        gameplay.dynamicFolder.AddChild("LootSpawner", {0, WATER_LINE, LootSpawnerBeh::Z_OFFSET});
    spawner.AddComponent<Context>();
    auto& installer = spawner.AddComponent<LootSpawnerInstaller>();
    installer.debrisTemplate = Template::Get(LOOT_TEMPLATE);
    // Loot goes into a folder beside the spawner, not below it, so its place does not hang on the
    // spawner's node.
    installer.spawnFolder = gameplay.dynamicFolder.AddChild("Loot");
    spawner.AddComponent<LootSpawnerBeh>();
}

} // namespace tide
