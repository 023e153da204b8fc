/*
 * Registers the island creatures, an ordinary one and a boss, as one state machine with two sets
 * of measures. A creature alternates between _patrol and _idle, and from either is drawn by a lure
 * or, failing that, by the hero. A chase leads to a strike, a pause and the chase again. One lure
 * target on the root serves all five states that test for a lure, and entering a calm state or
 * _lured ends the hunt.
 */
#include "content/models/enemies/Anatomy.h"
#include "content/models/enemies/EnemyFigures.h"
#include "content/templates/enemies/Enemies.h"
#include "content/templates/enemies/EnemyRig.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/movement/Gravity.h"
#include "game/core/toolkit/states/DelayCondition.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/AnimatorHolder.h"
#include "game/sea/enemies/attacks/EnemyLure.h"
#include "game/sea/enemies/conditions/PointFinders.h"
#include "game/sea/enemies/conditions/SenseConditions.h"
#include "game/sea/enemies/movement/Walking.h"
#include "game/world/enemies/EnemyDeathCondition.h"
#include "game/world/objects/BreakInConfig.h"

namespace tide {

namespace {

constexpr const char* SEARCH_BODY = "SearchCreature";

/// Wires an island creature's states: it walks its round, hunts the hero, and leaves both for a lure.
class WalkerRig : EnemyRig {
public:
    WalkerRig(SceneNode& node, const Build& measures) : EnemyRig(node, measures) {
        // On the enemies' layer its figure, alive or dead, shows through a canopy as the hero's does. A
        // shark's stays off it, lest its shape show through the raft it swims under.
        animator.GetNode().SetLayerRecursively(LayerMaskStruct::Enemy);
        root.AddComponent<GravityBehaviour>();
        machine.startingState = _patrol;
        logic.idleNode = _idle.GetNode();
        WireRound();
        WireHunt();
        WireLure();
        WireDeath();
    }

private:
    // The follow both moves the creature and, once it is within `reach`, leads to `next`. SPEED is
    // zeroed on exit, or the figure would go on walking on the spot through a pause or a strike.
    template <class Follow> Follow& AddWalk(State& state, State& next, float reach) {
        auto& follow = AddTransition<Follow>(state, next);
        follow.animatorHolder = animator;
        follow.minDistanceToReach = reach;
        StartOnEnter(follow, &Follow::StartFollowing);
        state.exitEvent.Add(
            {&animator, [&holder = animator] { holder.SetValue(enemy_animation::SPEED, 0.0f); }});
        return follow;
    }

    // The length of the wait is not set here: the wait is given a `source` node instead, which is
    // the round's, the striking state's or the root.
    static void AddWait(State& state, State& next, SceneNode& source) {
        auto& wait = AddTransition<WaitSomeTime>(state, next);
        wait.waitInterfaceNode = source;
        StartOnEnter(wait, &WaitSomeTime::StartWaiting);
    }

    void WireRound() {
        for (State* calm : {&_patrol, &_idle}) {
            SetAggro(*calm, false);
            AddTransition<EnemyLureCondition>(*calm, _lured, Ref(_lure));
            AddTransition<AnyPlayerCloseCondition>(*calm, _chase, Ref(radar));
        }
        auto& round = root.AddChild("Round").AddComponent<EnemyPatrolUsingWayPoints>();
        // Hung on the event before AddWalk adds StartFollowing, so that the point is picked before
        // the walk begins. Each entry asks for the next point, so a creature stopped by the 15
        // second limit moves on instead of retrying.
        _patrol.enterEvent.Add({&round, &EnemyPatrolUsingWayPoints::GetNextWayPoint});
        AddWalk<FollowThePointBeh>(_patrol, _idle, 0.3f).lookingForPointCondition = round;
        AddWait(_idle, _patrol, round.GetNode());
        // Creatures that share a round can stand in each other's way.
        AddTransition<DelayCondition>(_patrol, _idle, 15.0f);
    }

    // Recover goes back to _chase without a look at the hero. The conditions of _chase then
    // decide: the lure first, next whether he is still close, and last the strike.
    void WireHunt() {
        State& recover = AddState("Recover");
        State& melee = AddMelee(recover);
        SetAggro(_chase, true);
        AddTransition<EnemyLureCondition>(_chase, _lured, Ref(_lure));
        AddTransition<AnyPlayerCloseCondition>(_chase, _idle, Ref(radar), false);
        auto& chase = AddWalk<FollowTheTargetBeh>(_chase, melee, 0.2f);
        chase.playerRadar = radar;
        chase.isAttackMode = true;
        AddWait(recover, _chase, melee.GetNode());
    }

    // While the lure lasts, the creature goes back and forth between _lured and Feed, and plays
    // its attack on each entry to Feed. Neither state tests for the hero, so he goes unheeded
    // until the lure ends and _idle takes over.
    void WireLure() {
        State& feed = AddState("Feed");
        for (State* drawn : {&_lured, &feed}) {
            AddTransition<EnemyLureCondition>(*drawn, _idle, Ref(_lure), false);
        }
        SetAggro(_lured, false);
        auto& run = AddWalk<FollowThePointBeh>(_lured, feed, 0.6f);
        run.lookingForPointCondition = _lure;
        run.isAttackMode = true;
        AddWait(feed, _lured, root);
        PlayOnEnter(feed, enemy_animation::ATTACK);
    }

    void WireDeath() {
        root.AddComponent<EnemyDeathCondition>();
        // The message goes out on entering `gone`, not at death, so a kill alone does not send it.
        AddRemains(SEARCH_BODY).gone.enterEvent.Add({&root, [&node = root] {
                                                         MessageHub::Publish<EnemyLootWasPickedUp>(&node,
                                                                                                   node);
                                                     }});
    }

    EnemyLureTarget& _lure = root.AddComponent<EnemyLureTarget>();
    State& _patrol = AddState("Patrol");
    State& _idle = AddState("Idle");
    State& _chase = AddState("Chase");
    State& _lured = AddState("Lured");
};

void RegisterWalker(const char* name, const EnemyRig::Build& build) {
    // `build` is captured by copy, because the template is built later, when the caller's
    // temporary is gone.
    Template::Register(name, [build](SceneNode& root) {
        root.AddComponent<EnemyInstaller>();
        const WalkerRig rig(root, build);
    });
}

} // namespace

void RegisterWalkerControllers() {
    Assets::Author<BreakInConfig>(SEARCH_BODY, [](BreakInConfig& search) {
        search.actionDuration = 1.5f;
        search.charAnimation = BreakInConfig::Animations::Body;
    });
    RegisterWalker(enemy_controller::WALKER, {.radius = 0.45f, .height = 1, .reach = 0.9f});
    // The radius of 0.68 stays just inside the limit of 0.7 that Build gives for striking.
    RegisterWalker(enemy_controller::BOSS, {.radius = 0.68f,
                                            .height = 2,
                                            .reach = 1.8f,
                                            .circle = 2.3f,
                                            .middle = {0, 0, -2.3f},
                                            .top = 3.5f, // The wreck's mast, on its back.
                                            .markOver = WRECKBACK_HULL});
}

} // namespace tide
