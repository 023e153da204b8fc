/*
 * Registers the hero's shared assets and the template that assembles him. BuildHero makes his
 * nodes and gathers them in a HeroRig, a bundle of references that the helpers take to add their
 * own parts, filling in the installer on the way. The assets are authored first, since the build
 * fetches them by name. Entering the walk and water states moves his facing rays and his portrait
 * camera between their two heights.
 */
#include "content/templates/hero/Hero.h"

#include "content/models/hero/HeroAnimator.h"
#include "content/models/hero/HeroClips.h"
#include "content/models/hero/HeroModel.h"
#include "content/screens/items/ItemWindows.h"
#include "content/templates/hero/HeroAtSea.h"
#include "content/templates/hero/HeroCombat.h"
#include "content/templates/hero/HeroStates.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Template.h"
#include "game/core/InjectHelper.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/core/toolkit/events/ListenerAsset.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/AnimationTrigger.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/PlayerInstaller.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/player/interaction/PlayerInteractionDetector.h"
#include "game/player/movement/PlayerMoveBlendBeh.h"
#include "game/player/movement/RotationBeh.h"
#include "game/player/movement/StepSmoother.h"
#include "game/player/navigation/PlayerNavigateToHookPosition.h"
#include "game/player/navigation/PlayerNavigateToInteractable.h"
#include "game/player/navigation/WalkTowardsEnemy.h"
#include "game/player/picking/PlayerLineOfSightValidator.h"
#include "game/player/picking/PointerHandlers.h"

namespace tide {

namespace {

using Layer = LayerMaskStruct;

constexpr float BODY_HEIGHT = 1.8f;
constexpr float STEP_HEIGHT = 0.8f; ///< Enough to board the raft from the water.
constexpr float EYE_HEIGHT = 1.5f;

constexpr float ARM_REACH = 1.1f; ///< Short, because loot that drifts within it spoils a cast of the rod.
constexpr float HOOK_REACH = 10;
constexpr float FACING_REACH = 1.2f;
constexpr float FACING_RAY_HEIGHT = 0.4f;
/// A swimmer reaches up over the deck's edge: at his chest's height, which lies below the water, his rays
/// would pass under all that stands on the deck, and find it only as a wave lifts him.
constexpr float SWIMMING_RAY_HEIGHT = 0.9f;

void RegisterVariable(const char* name, float value = 0) {
    Assets::Author<FloatVariable>(name, [value](FloatVariable& variable) { variable.SetValue(value); });
}

void RegisterHeroAssets() {
    // The speeds come from the design data.
    RegisterVariable("HeroRotationSpeed");
    RegisterVariable("HeroRunSpeed");
    RegisterVariable("HeroSwimSpeed");
    // Hook and bobber both wait for the same RELEASE_SECONDS, yet each delay is an asset of its
    // own, so one can be changed without the other.
    RegisterVariable("DelayBeforeThrow", hero_animation::RELEASE_SECONDS);
    RegisterVariable("DelayBeforeShootBobber", hero_animation::RELEASE_SECONDS);

    Assets::Author<FloatingLootTakeByHandHandler>(hero_asset::TAKE_BY_HAND);
    Assets::Author<PlayerLineOfSightValidator>(
        hero_asset::LINE_OF_SIGHT, [](PlayerLineOfSightValidator& sight) {
            // The mask holds a single layer, so what stands on other layers does not block his
            // sight. The offset is measured from the root at his feet, which starts the ray 0.3
            // below the top of his 1.8 high collider.
            sight.shouldNotBeCollisionsWith = MaskOfLayer(Layer::Fence);
            sight.rayOriginOffset = {0, EYE_HEIGHT, 0};
        });
    Assets::Author<DebrisStatusChangedListenerAsset>(
        hero_asset::LOOT_NEAR_CHANNEL,
        [](CollisionListenerAsset& channel) { channel.detectorFilter = MaskOfLayer(Layer::Player_FOV); });
}

// The asset names must match those in RegisterHeroAssets letter for letter. The installer is not
// complete on return: AddLocomotion, BuildHero and AddSeaSkills still fill in the movement, the
// outfit and the hook.
PlayerInstaller& AddInstaller(SceneNode& root) {
    root.AddComponent<Context>();
    auto& installer = root.AddComponent<PlayerInstaller>();
    installer.playerTransform = root;
    installer.rotationSpeed = Assets::Get<FloatVariable>("HeroRotationSpeed");
    installer.playerSpeed = Assets::Get<FloatVariable>("HeroRunSpeed");
    installer.playerSwimSpeed = Assets::Get<FloatVariable>("HeroSwimSpeed");
    installer.delayBeforeThrow = Assets::Get<FloatVariable>("DelayBeforeThrow");
    installer.delayBeforeShootBobber = Assets::Get<FloatVariable>("DelayBeforeShootBobber");
    installer.playerLineOfSightValidator = Assets::Get<PlayerLineOfSightValidator>(hero_asset::LINE_OF_SIGHT);
    return installer;
}

void AddLocomotion(const HeroRig& hero) {
    auto& controller = hero.root.AddComponent<CharacterController>(HERO_BODY_RADIUS, BODY_HEIGHT);
    controller.stepOffset = STEP_HEIGHT;
    hero.installer.characterController = controller;
    hero.installer.movementBehaviour = hero.root.AddComponent<MovementBehaviour>();
    hero.root.AddComponent<RotationBeh>().rootTransform = hero.root;

    auto& blend = hero.root.AddComponent<PlayerMoveBlendBeh>();
    blend.paramName = "MoveSpeed";
    blend.animatorHolder = hero.animatorHolder;
}

/// A fan of rays, straight ahead first, so that a thing need not be faced exactly.
void AddFacingDetector(const HeroRig& hero) {
    SceneNode& node = hero.root.AddChild("InteractionDetector", {0, FACING_RAY_HEIGHT, 0});
    auto& detector = node.AddComponent<PlayerInteractionDetector>();
    detector.layerMask = MaskOfLayer(Layer::Info);
    // The fan spans 110 degrees, and each ray is FACING_REACH long: one turned by 55 degrees gets
    // about 0.69 ahead and 0.98 to the side.
    for (const float yaw : {0.0f, -25.0f, 25.0f, -55.0f, 55.0f}) {
        detector.raysInfo.push_back({node.AddChild("Ray").SetLocalEuler({0, yaw, 0}), FACING_REACH});
    }
    // Moving the parent shifts all the rays together. Neither state undoes its height on leaving,
    // so a state entered from the walk, such as Hooking, keeps the walking height of 0.4.
    hero.water.enterEvent.Add({&hero.root, [&node] { node.SetLocalPosition({0, SWIMMING_RAY_HEIGHT, 0}); }});
    hero.walk.enterEvent.Add({&hero.root, [&node] { node.SetLocalPosition({0, FACING_RAY_HEIGHT, 0}); }});
}

void AddNavigation(const HeroRig& hero) {
    SceneNode& node = hero.root.AddChild("Navigation");
    node.AddComponent<PlayerNavigateToHookPosition>().playerLineOfSightValidator =
        Assets::Get<Validator>(hero_asset::LINE_OF_SIGHT);
    node.AddComponent<PlayerNavigateToInteractable>();
    node.AddComponent<WalkTowardsEnemy>();
}

/// The portrait's camera goes down with a swimmer's figure, which hangs below his origin at the surface.
void FramePortrait(const HeroRig& hero, SceneNode& camera) {
    hero.water.enterEvent.Add(
        {&hero.root,
         [&camera] { camera.SetLocalPosition(GetPortraitCameraPlace(hero_clips::TREADING_DEPTH)); }});
    hero.walk.enterEvent.Add({&hero.root, [&camera] { camera.SetLocalPosition(GetPortraitCameraPlace(0)); }});
}

State& AddStateUnder(SceneNode& states, std::string name) {
    // Switched off before anything is added, so that behaviours put on a state's node rest until
    // the state is entered.
    return states.AddChild(std::move(name)).SetActive(false).AddComponent<State>();
}

void BuildHero(SceneNode& root) {
    root.SetLayer(Layer::Player).SetTag("Player");
    root.AddComponent<TemplateSpawner>();
    root.AddComponent<ObjectId>(InjectHelper::PlayerObjectId);
    root.AddComponent<PlayerDamageHandler>();
    SceneNode& states = root.AddChild("States");
    const HeroFigure figure = AddHeroFigure(root);
    // The rig lasts only for this call: handlers that run later have to capture the nodes and
    // components it refers to, not the rig.
    const HeroRig hero{.root = root,
                       .rightHand = figure.rightHand,
                       .installer = AddInstaller(root),
                       .animatorHolder = root.AddComponent<AnimatorHolder>(),
                       .states = states,
                       .walk = AddStateUnder(states, "Walk"),
                       .water = AddStateUnder(states, "Water")};
    hero.installer.outfitSettings = figure.outfit;
    // Put on the drawn figure, not on the root, which carries the collider.
    figure.outfit.modelRoot->AddComponent<StepSmoother>();
    AddLocomotion(hero);
    AddFacingDetector(hero);
    // Player_FOV is the layer of the near sphere, and the one that the LOOT_NEAR_CHANNEL asset
    // filters for. The far sphere, on Player_Reach, does not match that filter.
    hero.AddLootDetector<DebrisCollisionManager>("LootWithinReach", Layer::Player_FOV, ARM_REACH);
    hero.AddLootDetector<FloatingLootBigSphereCollisionManager>("LootInView", Layer::Player_Reach,
                                                                HOOK_REACH);
    AddNavigation(hero);
    AddHeroStates(hero);
    AddCombat(hero);
    // Must come after the LootInView sphere is added: AddReach looks that detector up among the
    // root's children, to switch it off while he swims.
    AddSeaSkills(hero);
    FramePortrait(hero, AddPortraitCamera(root));
}

} // namespace

State& HeroRig::AddState(std::string name) const {
    return AddStateUnder(states, std::move(name));
}

void HeroRig::ShowAs(SceneNode& node, const std::string& flag) const {
    auto& trigger = node.AddComponent<AnimationTrigger>();
    trigger.animatorHolder = animatorHolder;
    // onDisable leaves parameterBoolValue at its default, which has to be false for the flag to
    // drop again. It is copied before onEnable's value is set, so the two differ in that value
    // alone.
    trigger.onDisable.parameterType = AnimationTrigger::ParameterType::Bool;
    trigger.onDisable.parameterName = flag;
    trigger.onEnable = trigger.onDisable;
    trigger.onEnable.parameterBoolValue = true;
}

// The collider is a trigger, so it notices loot without pushing it. The listener's mask says what
// the sphere meets, Debris; `layer` says what the sphere itself counts as, which keeps the near
// one, the far one and the hook apart.
SceneNode& HeroRig::AddLootSphere(std::string name, int layer, float radius) const {
    SceneNode& node = root.AddChild(std::move(name)).SetLayer(layer);
    node.AddComponent<SphereCollider>(radius).SetTrigger(true);
    node.AddComponent<CollisionListener>().Listen({.mask = MaskOfLayer(Layer::Debris)});
    return node;
}

void RegisterHero() {
    RegisterHeroAssets();
    Template::Register(HERO_TEMPLATE, BuildHero);
}

} // namespace tide
