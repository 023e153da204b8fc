/*
 * Registers the shark's template and authors the settings for searching its body. The rig's
 * constructor hangs conditions on state nodes: _choose picks a point and _cruise swims to it,
 * unless the shark breaks off to chase a swimmer, to aim at the raft or, when hurt, to flee. Short
 * of death, each of these paths ends in _choose again. Because a state's conditions are tried in
 * the order they were added, the order of the wiring calls decides which reaction wins.
 */
#include "content/models/Particles.h"
#include "content/models/enemies/Anatomy.h"
#include "content/scenes/SeaAndSky.h"
#include "content/templates/enemies/Enemies.h"
#include "content/templates/enemies/EnemyRig.h"
#include "engine/scene/Template.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/SelfRemoval.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/core/toolkit/movement/FixedPosition.h"
#include "game/core/toolkit/states/DelayCondition.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/fx/AnimatorHolder.h"
#include "game/sea/SubmergeBeh.h"
#include "game/sea/enemies/attacks/AttackRaftCondition.h"
#include "game/sea/enemies/attacks/RaftAttackConditions.h"
#include "game/sea/enemies/conditions/BodyEmptiedCondition.h"
#include "game/sea/enemies/conditions/GameConditions.h"
#include "game/sea/enemies/conditions/PointFinders.h"
#include "game/sea/enemies/conditions/SenseConditions.h"
#include "game/sea/enemies/movement/Swimming.h"
#include "game/world/objects/BreakInConfig.h"

namespace tide {

namespace {

constexpr const char* SEARCH_SHARK = "SearchShark";

// Heights of the shark's root.
constexpr float SURFACE = WATER_LINE - 0.1f;
constexpr float UNDER_THE_RAFT = SURFACE - 1;

/// A new shark swims in from this much further out than it is put, so that it never appears beside the hero.
constexpr float RUN_IN = 12;

constexpr float TURN_SECONDS = 0.8f;
constexpr float FLOATING_SECONDS = 120;
constexpr float SINKING_SECONDS = 3;

/// Wires a shark's states: it circles, goes for the raft or for a swimmer, and flees when it is hurt.
class SharkRig : EnemyRig {
public:
    explicit SharkRig(SceneNode& node)
        : EnemyRig(
              node,
              {.radius = 0.4f, .height = 0.8f, .reach = 1.4f, .circle = 1.3f, .middle = {0, 0.2f, -0.9f}}) {
        machine.startingState = _choose;
        logic.idleNode = _cruise.GetNode();
        root.GetComponent<TemplateSpawner>()->Spawned.Add(
            {&root, [&node](TemplateSpawner&, Vec3 place) {
                 // The height of `place` is dropped for the surface: a shark put at (3, 5, 8)
                 // starts at (15, SURFACE, 8).
                 node.SetPosition({place.x + RUN_IN, SURFACE, place.z});
             }});
        WireCruise();
        WireFlight();
        WireHunt();
        WireRaftAttack();
        WireDeath();
    }

private:
    // The swim both moves the shark and is the condition that leads to `next`. `pace` goes to the
    // animator alone; the speed of the swim is not set here. The depth is SURFACE unless the
    // caller changes it on the result.
    template <class Swim> Swim& AddSwim(State& state, State& next, float pace) {
        auto& swim = AddTransition<Swim>(state, next);
        swim.moveTransform = root;
        swim.depth = SURFACE;
        StartOnEnter(swim, &Swim::StartFollowing);
        // The rig is gone once the template is built, so handlers hold on to the component itself
        // and must not capture `this`.
        state.enterEvent.Add(
            {&animator, [&holder = animator, pace] { holder.SetValue(enemy_animation::SPEED, pace); }});
        return swim;
    }

    void AddRoaming(State& choose, State& swim, float distance, float pace) {
        auto& finder = AddTransition<LookingForPointCondition>(choose, swim);
        finder.playerRadar = radar;
        finder.distance = distance;
        AddSwim<SharkFollowThePointBeh>(swim, _choose, pace).lookingForPointCondition = finder;
        SetAggro(choose, false);
        KeepLevel(swim);
    }

    /// It keeps to the surface, but for dipping under the raft.
    void KeepLevel(State& state) {
        // _level sits on the root, outside the states, so it has to be switched off on leaving.
        // States that take the shark down, _flee and Approach, must not be given this.
        state.enterEvent.Add({&_level, [&level = _level] { level.SetEnabled(true); }});
        state.exitEvent.Add({&_level, [&level = _level] { level.SetEnabled(false); }});
    }

    FastTurnAround& SetUpTurn(FastTurnAround& turn, float degrees, float depth) {
        turn.moveTransform = root;
        turn.turnAngle = degrees;
        turn.depth = depth;
        StartOnEnter(turn, &FastTurnAround::StartTurning);
        return turn;
    }

    // Unlike AddTurn, this does not make the turn a condition: it runs beside whatever else the
    // state does, and its end leads nowhere. With 0 degrees only the height changes.
    void ComeUp(State& state, float degrees) {
        SetUpTurn(state.GetNode().AddComponent<FastTurnAround>(), degrees, SURFACE);
    }

    void AddTurn(State& state, State& next, float degrees, float depth) {
        SetUpTurn(AddTransition<FastTurnAround>(state, next), degrees, depth).turnTime = TURN_SECONDS;
    }

    void WireCruise() {
        // Being hurt comes first, then a swimmer, then the raft. AddRoaming goes last, so that
        // reaching the point does not hide any of these.
        AddTransition<SharkReceiveDamageCondition>(_cruise, _flee, Ref(logic));
        AddTransition<AnyPlayerInWaterCondition>(_cruise, _chase, Ref(radar));
        AddTransition<WaitForTimeCondition>(_cruise, _aim);
        AddRoaming(_choose, _cruise, 0.7f, 1);
    }

    // _flee turns about and dives, ChooseRefuge picks a point with a distance of 1.5 against the
    // cruise's 0.7, and Retreat comes back to the surface. None of the three is given a condition
    // for damage or swimmers, so a flight runs its course unless the shark dies. A hunt ends on
    // entering ChooseRefuge, not _flee.
    void WireFlight() {
        State& chooseRefuge = AddState("ChooseRefuge");
        AddTurn(_flee, chooseRefuge, 180, UNDER_THE_RAFT);
        AddRoaming(chooseRefuge, AddState("Retreat"), 1.5f, 2);
    }

    void WireHunt() {
        State& veer = AddState("Veer");
        AddTurn(veer, _choose, 130, SURFACE);
        KeepLevel(veer);
        SetAggro(_chase, true);
        AddTransition<SharkReceiveDamageCondition>(_chase, _flee, Ref(logic));
        AddTransition<AnyPlayerInWaterCondition>(_chase, _choose, Ref(radar), false);
        KeepLevel(_chase);
        State& melee = AddMelee(veer);
        ComeUp(melee, 0);
        AddSwim<SharkFollowTheTargetBeh>(_chase, melee, 2).playerRadar = radar;
    }

    void WireRaftAttack() {
        State& approach = AddState("Approach");
        State& bite = AddState("Bite");
        auto& target = AddTransition<LookingForRaftCondition>(_aim, approach);
        AddTransition<DelayCondition>(_aim, _choose, 0.1f);
        // Both states watch the target that _aim found. These conditions are added before the swim
        // and the gnawing, so a target given up is noticed first.
        for (State* state : {&approach, &bite}) {
            AddTransition<CheckForRaftBaseCreation>(*state, _flee).lookingForRaftCondition = target;
            AddTransition<OnConstructionDestroyedCondition>(*state, _flee).lookingForRaftCondition = target;
        }
        auto& swim = AddSwim<SharkFollowTheRaftBeh>(approach, bite, 2);
        swim.lookingForPointCondition = target;
        // Has to follow AddSwim, which has just set the depth to SURFACE.
        swim.depth = UNDER_THE_RAFT;
        swim.attackDepth = SURFACE;
        WireBite(bite, target);
    }

    // The gnawing is itself a condition: it starts on entry, and the shark flees once it turns
    // true, as it does when hurt or when the target is given up. Short of death, a bite is thus
    // followed by a flight.
    void WireBite(State& bite, LookingForRaftCondition& target) {
        AddTransition<SharkReceiveDamageCondition>(bite, _flee, Ref(logic));
        auto& gnaw = AddTransition<AttackRaftCondition>(bite, _flee);
        gnaw.lookingForRaftCondition = target;
        gnaw.enemyLogic = logic;
        gnaw.animationHolder = AddSpray();
        StartOnEnter(gnaw, &AttackRaftCondition::StartAttack);
        ShowAs(bite, enemy_animation::BITING);
        SetAggro(bite, true); // Or loot that drifts by would take the strike button away.
    }

    SceneNode& AddSpray() {
        ParticleSettings spray = particles::Splash();
        spray.rate = 30;
        spray.duration = 0;
        spray.area = {0.9f, 0, 1.8f};
        SceneNode& node = root.AddChild("Spray", {0, 0.1f, -1.2f}).SetActive(false);
        node.AddComponent<ParticleSystem>(spray);
        return node;
    }

    void WireDeath() {
        const Remains remains = AddRemains(SEARCH_SHARK, false);
        ComeUp(remains.dead, 40);
        // An untouched body lasts at least 123 seconds: 120 afloat and 3 sinking.
        LeaveUnwatched(remains.dead, remains.gone, FLOATING_SECONDS);

        auto& sinking = remains.gone.GetNode().AddComponent<SubmergeBeh>();
        sinking.transform = root;
        sinking.depth = UNDER_THE_RAFT;
        sinking.submergeSpeedMult = 0.4f;
        State& removed = AddState("Removed");
        LeaveUnwatched(remains.gone, removed, SINKING_SECONDS);
        removed.enterEvent.Add({&root.AddComponent<DestroySelfBeh>(), &DestroySelfBeh::OnDestroySelf});
    }

    /// After so long, but not while the player may be looking into the body.
    static void LeaveUnwatched(State& state, State& next, float seconds) {
        SceneNode& node = state.GetNode();
        // Both conditions belong to one transition and must hold together, which AddTransition,
        // made for a single condition, cannot express. A window still open after 120 seconds holds
        // the body back until it is closed.
        state.transitions.push_back(
            {next,
             {node.AddComponent<DelayCondition>(seconds), node.AddComponent<AnyWndOpenedCondition>(false)}});
    }

    FixedPosition& _level = root.AddComponent<FixedPosition>();
    State& _choose = AddState("Choose");
    State& _cruise = AddState("Cruise");
    State& _chase = AddState("Chase");
    State& _aim = AddState("Aim");
    State& _flee = AddState("Flee");
};

void BuildShark(SceneNode& root) {
    root.AddComponent<RaftSharkInstaller>().enemyNavigationType = EnemyNavigationType::Shark;
    const SharkRig rig(root);
    // The tutorial knows the living shark by this name.
    auto& id = root.AddComponent<ObjectId>("Shark");
    // The path depends on the names of the states' parent node and of the dead state, so a rename
    // of either must be made here too. With the id off, the body no longer passes for the shark.
    root.Find("States/Dead")->GetComponent<State>()->enterEvent.Add({&id, [&id] { id.SetEnabled(false); }});
}

} // namespace

void RegisterSharkController() {
    Assets::Author<BreakInConfig>(SEARCH_SHARK, [](BreakInConfig& search) {
        search.actionDuration = 1.5f;
        search.charAnimation = BreakInConfig::Animations::Swim;
    });
    Template::Register(enemy_controller::SHARK, BuildShark);
}

} // namespace tide
