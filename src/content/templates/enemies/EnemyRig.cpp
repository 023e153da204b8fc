#include "content/templates/enemies/EnemyRig.h"

#include "content/models/enemies/Anatomy.h"
#include "content/templates/ImportanceMarker.h"
#include "engine/physics/CharacterController.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/AnimatorHolder.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/damage/DeathCondition.h"
#include "game/player/interaction/InteractionListeners.h"
#include "game/sea/enemies/EnemyAggroWatcher.h"
#include "game/sea/enemies/EnemyModelSpawner.h"
#include "game/sea/enemies/attacks/AttackEnemyBeh.h"
#include "game/sea/enemies/conditions/BodyEmptiedCondition.h"
#include "game/sea/enemies/conditions/ListOfActionsCondition.h"
#include "game/sea/enemies/sensing/SharkSenses.h"
#include "game/world/objects/BreakInConfig.h"

#include <algorithm>

namespace tide {

namespace {

using Layer = LayerMaskStruct;

/// Between the top of a body and the foot of the mark over its remains, with room for the mark's bob.
constexpr float MARK_CLEARANCE = 0.3f;
constexpr const char* MODEL = "Model";

/// The holder's node carries the selection circle, so it sits at the figure's middle and has the circle's
/// scale.
AnimatorHolder& AddLook(SceneNode& root, const EnemyRig::Build& build) {
    SceneNode& look = root.AddChild("Look", build.middle).SetLocalScale(build.circle);
    look.AddChild(MODEL, -build.middle / build.circle)
        .SetLocalScale(1 / build.circle)
        .AddComponent<EnemyModelSpawner>();
    return look.AddComponent<AnimatorHolder>();
}

PlayerRadar& AddRadar(SceneNode& root) {
    SceneNode& node = root.AddChild("Radar").SetLayer(Layer::EnemyRadar);
    node.AddComponent<SphereCollider>().SetTrigger(true);
    return node.AddComponent<PlayerRadar>();
}

EnemyLogic& AddLogic(SceneNode& radar, const EnemyRig::Build& build) {
    SceneNode& node = radar.AddChild("Logic").SetLayer(Layer::Enemy_near);
    node.AddComponent<SphereCollider>(build.reach, build.middle).SetTrigger(true);
    return node.AddComponent<EnemyLogic>();
}

/// The hero's rays ignore a collider that they start in, and he may stand on the body: hence a ring of small
/// ones.
void AddSearchTriggers(SceneNode& node, float reach) {
    constexpr int COUNT = 6;
    constexpr float RADIUS = 0.5f;
    node.AddComponent<SphereCollider>(reach, axis::UP * 0.3f).SetTrigger(true);
    for (int i = 0; i < COUNT; ++i) {
        const Vec3 outward = Euler(0, 360.0f * static_cast<float>(i) / COUNT, 0) * axis::FORWARD;
        node.AddComponent<SphereCollider>(RADIUS, outward * (reach - RADIUS) + axis::UP * 0.3f)
            .SetTrigger(true);
    }
}

/// The mark over the remains is hung as the level loads, over the body standing as it was made. As the body
/// falls, the checker on the remains then, a stand-in as often as not, lowers it to just over the body as it
/// lies, where a hero beside it sees it.
void SettleMarkAsItFalls(State& dead, const SceneNode& look, SceneNode& remains) {
    dead.enterEvent.Add({&remains, [&look, &remains] {
                             if (auto* chest = remains.GetComponent<ChestSceneObject>()) {
                                 chest->SettleMarkerAsItFalls(Ref(look.GetComponentInChildren<Animator>()),
                                                              DEAD_STATE);
                             }
                         }});
}

/// A body that has fallen is no longer in the hero's way, as its controller is not.
void LayDownBulk(const SceneNode& root) {
    for (Collider* solid : root.GetComponentsInChildren<Collider>()) {
        if (solid->GetNode().GetName() == BULK) {
            solid->SetEnabled(false);
        }
    }
}

} // namespace

EnemyRig::EnemyRig(SceneNode& node, const Build& measures)
    : root(node), build(measures), animator(AddLook(root, build)), radar(AddRadar(root)),
      logic(AddLogic(radar.GetNode(), build)),
      machine(root.AddChild("States").AddComponent<StateMachineBeh>()),
      aggro(root.AddChild("Aggro").SetActive(false)) {
    root.SetLayer(Layer::Enemy);
    root.AddComponent<Context>().runsOnDemand = true;
    root.AddComponent<TemplateSpawner>();
    root.AddComponent<CharacterController>(build.radius, build.height);
    root.AddComponent<MovementBehaviour>();
    root.AddComponent<RadiusShrinker>().playerRadar = radar;
    root.AddComponent<OutlineBeh>();

    logic.animatorHolder = animator;
    logic.controllerNode = root;
    aggro.AddComponent<EnemyAggroWatcher>().enemyLogic = logic;
}

State& EnemyRig::AddState(std::string name) const {
    return machine.GetNode().AddChild(std::move(name)).SetActive(false).AddComponent<State>();
}

void EnemyRig::SetAggro(State& state, bool isHunting) const {
    state.enterEvent.Add({&aggro, [&node = aggro, isHunting] { node.SetActive(isHunting); }});
}

void EnemyRig::ShowAs(State& state, const char* flag) const {
    state.enterEvent.Add({&animator, [&holder = animator, flag] { holder.SetValue(flag, true); }});
    state.exitEvent.Add({&animator, [&holder = animator, flag] { holder.SetValue(flag, false); }});
}

void EnemyRig::PlayOnEnter(State& state, const char* trigger) const {
    state.GetNode().AddComponent<ListOfActionsCondition>();
    auto& action = state.GetNode().AddComponent<ActionTrigger>();
    action.animatorHolder = animator;
    action.triggerName = trigger;
}

State& EnemyRig::AddMelee(State& next) const {
    State& melee = AddState("Melee");
    auto& attack = AddTransition<AttackEnemyBeh>(melee, next);
    attack.playerRadar = radar;
    StartOnEnter(attack, &AttackEnemyBeh::StartAttack);
    PlayOnEnter(melee, enemy_animation::ATTACK);
    // A blow is seen only where it can land: the figure breaks off its thrust at a hero who stepped away.
    melee.enterEvent.Add(
        {&animator, [&holder = animator] { holder.SetValue(enemy_animation::CALL_OFF, false); }});
    melee.exitEvent.Add({&animator, [&holder = animator, &attack] {
                             if (attack.IsMissed()) {
                                 holder.SetTrigger(enemy_animation::CALL_OFF);
                             }
                         }});
    return melee;
}

EnemyRig::Remains EnemyRig::AddRemains(const char* breakInConfig, bool liesOnTheGround) const {
    State& dead = AddState("Dead");
    State& gone = AddState("Gone");
    SetAggro(dead, false);
    ShowAs(gone, enemy_animation::GONE);
    // Sinking, it goes under the ground as any prop would, rather than show its shape through it.
    gone.enterEvent.Add(
        {&animator, [&figure = animator.GetNode()] { figure.SetLayerRecursively(Layer::Default); }});
    AddTransition<BodyEmptiedCondition>(dead, gone);

    auto& anyState = machine.GetNode().AddComponent<GlobalStateBeh>();
    anyState.fsm = machine;
    anyState.transitions = {{dead, {machine.GetNode().AddComponent<DeathCondition>(logic)}}};
    dead.enterEvent.Add({&anyState, [&anyState, &holder = animator, &node = root] {
                             anyState.SetEnabled(false);
                             holder.SetValue(enemy_animation::DEAD, true);
                             LayDownBulk(node);
                         }});

    SceneNode& body = dead.GetNode().AddChild("Remains", build.middle).SetLayer(Layer::Info);
    AddSearchTriggers(body, build.reach);
    // Fitted round the body as it falls, so that it is searched from beside any part of it as it lies.
    BoxCollider* lying = liesOnTheGround ? &body.AddComponent<BoxCollider>(Vec3(build.reach)) : nullptr;
    if (lying) {
        lying->SetTrigger(true);
    }
    body.AddComponent<PlayerInteractionListener>();
    auto& chest = body.AddComponent<ChestSceneObject>();
    chest.figureReach = lying;
    chest.objectName = "ENEMY_REMAINS";
    chest.resetType = SceneObjectBeh::ResetType::AlwaysReset;
    chest.breakInConfig = Assets::Get<BreakInConfig>(breakInConfig);
    chest.markPlace = axis::UP * std::max(0.0f, build.top + MARK_CLEARANCE - IMPORTANCE_MARK_FOOT);
    chest.markFigure = Ref(animator.GetNode().FindDescendant(MODEL));
    chest.markOver = build.markOver;
    SettleMarkAsItFalls(dead, animator.GetNode(), body);
    return {dead, gone, chest};
}

} // namespace tide
