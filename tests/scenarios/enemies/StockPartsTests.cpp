/*
 * Scenario tests that assemble single components in code, attach them to the running game's hero
 * or shark, and check what they report. A test typically adds an inactive child node, fills in its
 * parts' fields, and then wakes it, which injects dependencies, activates the node and lets a
 * moment pass. After that it drives the parts by raising global events, moving trigger spheres,
 * holding a key or calling a handler or action directly. The parts share the live scene and the
 * global events with the rest of the game, so waits separate a change from the check that depends
 * on it.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/WindowType.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/FollowPlayer.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/player/detection/IntersectionManagers.h"
#include "game/player/interaction/InteractionListeners.h"
#include "game/player/picking/DefaultHandlers.h"
#include "game/player/states/PlayerConditions.h"
#include "game/sea/enemies/conditions/ContactConditions.h"
#include "game/sea/enemies/conditions/GameConditions.h"
#include "game/sea/enemies/conditions/ListOfActionsCondition.h"
#include "game/sea/enemies/conditions/SenseConditions.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/sea/enemies/sensing/SharkSenses.h"
#include "game/sea/hook/HookManager.h"
#include "scenarios/enemies/CombatScenario.h"

namespace tide {

namespace {

/// Tries the conditions, actions and detectors that templates may use on the live hero and shark.
class StockParts : public CombatScenario {
protected:
    static EnemyLogic& Shark() { return *Ref(Scenes::FindComponent<EnemyLogic>()); }

    /// An inactive node to put parts on, until `Wake`.
    static SceneNode& AddPartsNode(SceneNode& parent) { return parent.AddChild("Parts").SetActive(false); }

    // Injection comes before activation, so the parts already have their dependencies when they
    // become active. The short wait gives the game frames in which to notice them, so fields must
    // be set before this call.
    void Wake(SceneNode& parts) {
        Context::FindContainerFor(&parts)->Inject(parts);
        parts.SetActive(true);
        driver->Wait(0.1);
    }

    /// A trigger that the hero's body meets.
    static SceneNode& AddZone(Vec3 position) {
        // The layer matters: tests that filter contacts by mask look for Info. A contact is ended
        // by moving the zone far away, which leaves the node itself usable.
        SceneNode& zone = SceneNode::Create("Zone").SetLayer(LayerMaskStruct::Info).SetPosition(position);
        zone.AddComponent<SphereCollider>(0.5f).SetTrigger(true);
        return zone;
    }
};

TEST_F(StockParts, TheHerosConditionsFollowHimIntoTheWater) {
    SceneNode& parts = AddPartsNode(Hero());
    auto& aboard = parts.AddComponent<ObjectOnRaftCondition>(true);
    auto& nothingToUse = parts.AddComponent<CanInteractCondition>(false);
    auto& goingSideways = parts.AddComponent<VelocityTransitionCondition>();
    goingSideways.valueComparision = ValueComparision::GREATER_THAN;
    goingSideways.value = 0.5f;
    Wake(parts);
    EXPECT_TRUE(aboard.IsMet());
    EXPECT_TRUE(nothingToUse.IsMet());
    EXPECT_FALSE(goingSideways.IsMet());

    const auto& follower = SceneNode::Create("Follower").AddComponent<FollowPlayer>();
    // Held long enough to carry the hero off the raft. The speed is checked straight after, with
    // no wait in which he could slow down.
    driver->HoldKey(Key::A, 1.5);
    EXPECT_TRUE(goingSideways.IsMet());
    EXPECT_FALSE(aboard.IsMet());
    EXPECT_EQ(follower.GetNode().GetPosition(), Hero().GetPosition());
}

TEST_F(StockParts, AModeIsHeardOnceAndOnlyWhileItIsTheLatest) {
    SceneNode& parts = AddPartsNode(Hero());
    auto& playing = parts.AddComponent<PlayModeSelectedCondition>();
    Wake(parts);
    const auto& changeMode = GlobalEvents::General().GameModeChanged;
    // The store replaces the main mode before anyone asks, so the first question gets no. Once the
    // main mode is the latest again the answer is yes, but asking uses it up, so a second question
    // gets no.
    changeMode.Invoke(GameMode::MainGamePlay);
    changeMode.Invoke(GameMode::ConstructionsStore);
    EXPECT_FALSE(playing.IsMet());
    changeMode.Invoke(GameMode::MainGamePlay);
    EXPECT_TRUE(playing.IsMet());
    EXPECT_FALSE(playing.IsMet());
}

TEST_F(StockParts, ATriggerAnnouncesTheNearestObjectAndCountsItsContacts) {
    SceneNode& parts = AddPartsNode(Hero()).SetLayer(LayerMaskStruct::Player);
    parts.AddComponent<SphereCollider>(3.0f).SetTrigger(true);
    auto& touching = parts.AddComponent<CollisionCondition>();
    touching.filterMask = MaskOfLayer(LayerMaskStruct::Info);
    touching.collisionListener = parts.AddComponent<CollisionListener>().Listen({});
    parts.AddComponent<IntersectionManager>().rootTransform = Hero();
    Wake(parts);
    std::vector<SceneNode*> announced;
    GlobalEvents::Collisions().IntersectionDetected.Add(
        {this, [&announced](const Contact& contact) {
             // A contact that ends is recorded as null, so the list shows entries and exits in
             // order.
             announced.push_back(contact->onEnter ? contact->other.Get() : nullptr);
         }});

    std::vector<SceneNode*> zones;
    // The hero's sphere of radius 3 and a zone of radius 0.5 touch up to 3.5 apart, so both
    // heights are in reach and the first zone stays the nearer.
    for (const float height : {2.5f, 3.0f}) {
        zones.push_back(&AddZone(Hero().GetPosition() + axis::UP * height));
        driver->Wait(0.1);
    }
    // Before the first removal two contacts remain, before the second one, so the condition must
    // still hold each time.
    for (SceneNode* zone : zones) {
        EXPECT_TRUE(touching.IsMet());
        zone->SetPosition(axis::UP * 20.0f);
        driver->Wait(0.1);
    }
    EXPECT_FALSE(touching.IsMet());
    // The second zone's arrival announces the first again, as it is still nearest. Each departure
    // then announces an exit.
    EXPECT_EQ(announced, (std::vector<SceneNode*>{zones[0], zones[0], nullptr, nullptr}));
    // The listener writes to a local vector, so it must be gone before the test body ends.
    GlobalEvents::Collisions().IntersectionDetected.Clear();
}

TEST_F(StockParts, AWaterTriggerListsTheHeroWhileHeIsInIt) {
    const auto& swimmers = Hero().AddComponent<PlayerInWaterTarget>();
    Hero().AddComponent<CollisionListener>().Listen(
        {.mask = MaskOfLayer(LayerMaskStruct::Info), .handlers = {Assets::Make<PlayerInWaterHandler>()}});
    SceneNode& water = AddZone(Hero().GetPosition());
    driver->Wait(0.1);
    EXPECT_EQ(swimmers.GetFirstTarget(), &Hero());
    water.SetPosition(axis::UP * 20.0f);
    driver->Wait(0.1);
    EXPECT_EQ(swimmers.GetFirstTarget(), nullptr);
}

TEST_F(StockParts, HandlersPassOnOnlyTheContactsThatAreMeantForThem) {
    SceneNode& zone = AddZone(Hero().GetPosition());
    auto& trigger = zone.AddComponent<
        InteractionObjectListener_do_not_use_me_ever_use_PlayerInteractionListener_instead>();
    int entries = 0;
    trigger.onEnter.Add({&zone, [&entries] { ++entries; }});
    int passedOn = 0;
    GlobalEvents::Collisions().IntersectionDetected.Add({&zone, [&passedOn] { ++passedOn; }});
    zone.AddComponent<CollisionListener>().Listen(
        {.mask = MaskOfLayer(LayerMaskStruct::Player),
         .handlers = {Assets::Make<PlayerCollisionHandler>(),
                      Assets::Make<PlayerConstructionCollisionHandler>()}});
    driver->Wait(0.1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(passedOn, 1) << "The hero is no construction";
    // Both listeners name the zone as owner and write to local counters, so it is destroyed while
    // those still exist.
    zone.Destroy();
}

TEST_F(StockParts, AHandlerThrowsTheHookAndAnotherOpensAWindow) {
    SceneNode& parts = AddPartsNode(Hero());
    auto& isTaken = parts.AddComponent<FloatingLootTakenCondition>();
    auto& isIdle = Hero().Find("States/Hooking")->AddComponent<FinishHookingCondition>();
    auto& isOpen = parts.AddComponent<AnyWndOpenedCondition>();
    GlobalEvents::Raft().ForceSpawnLoot.Invoke(ItemInSlotExtension::Create(Item(RAW_MEAT), 1), {-3, -0.5f, 2},
                                               {});
    Wake(parts);
    driver->Wait(0.2);

    Assets::Make<ThrowHookHandler>().Handle({});
    // Waiting for idle alone could succeed before the throw had begun, so the test first sees the
    // hook leave idle, then return to it.
    ASSERT_TRUE(driver->WaitUntil([&] { return !isIdle.IsMet(); }, 1));
    EXPECT_FALSE(isTaken.IsMet());
    ASSERT_TRUE(driver->WaitUntil([&] { return isIdle.IsMet(); }, 5));
    EXPECT_TRUE(isTaken.IsMet());

    auto& opener = Assets::Make<OpenWindowDefaultHandler>();
    opener.windowType = WindowType::Inventory;
    EXPECT_FALSE(isOpen.IsMet());
    opener.Handle({});
    EXPECT_TRUE(driver->WaitUntil([&] { return isOpen.IsMet(); }, 1));
}

TEST_F(StockParts, OnlyBlowsFromInsideTheCounterCount) {
    SceneNode& parts = AddPartsNode(*Shark().controllerNode).SetLayer(LayerMaskStruct::EnemyRadar);
    auto& sphere = parts.AddComponent<SphereCollider>(0.0f);
    sphere.SetTrigger(true);
    auto& twoBlows = parts.AddComponent<AttacksCountCondition>();
    // Exactly two counted blows are needed. The first falls while the sphere has no radius and is
    // ignored; the next two count as one and two. Had the first counted, the second would already
    // have met the condition.
    twoBlows.countRange = {2, 2};
    twoBlows.attacksCounter = parts.AddComponent<AttacksCounter>();
    Wake(parts);
    // Raises the event directly, so no weapon, reach or cooldown affects the count.
    const auto isMetByAnotherBlow = [&twoBlows] {
        GlobalEvents::Battle().PlayerMadeDamage.Invoke(Hero().GetComponent<PlayerDamageHandler>(), Shark());
        return twoBlows.IsMet();
    };

    EXPECT_FALSE(isMetByAnotherBlow());
    sphere.SetRadius(50);
    driver->Wait(0.1);
    EXPECT_FALSE(isMetByAnotherBlow());
    EXPECT_TRUE(isMetByAnotherBlow());
    twoBlows.Reset();
    EXPECT_FALSE(twoBlows.IsMet());
}

TEST_F(StockParts, ActionsTurnTheEnemyToTheHeroAndPutAThingBeforeItForAWhile) {
    SceneNode& shark = *Shark().controllerNode;
    SceneNode& parts = AddPartsNode(shark);
    auto& turn = parts.AddComponent<ActionRotateToTarget>();
    turn.playerRadar = shark.GetComponentInChildren<PlayerRadar>();
    auto& spawn = parts.AddComponent<ActionInstantiateTemplate>();
    spawn.spawnTemplate = Template::Get("Arrow");
    spawn.translate = {0, 0, 2};
    spawn.lifeTime = 0.5f;
    shark.SetPosition(Hero().GetPosition() + Vec3(4, -0.6f, 0));
    Wake(parts);

    // The turn must come first, because the arrow is placed two units along the shark's facing.
    turn.Play();
    spawn.Play();
    // Positions are read again because the shark may have moved during the wake. The direction
    // keeps its upward slope: from an offset of (-4, 0.6, 0), the arrow belongs about (-1.98,
    // 0.30, 0) from the shark.
    const Vec3 toHero = Normalized(Hero().GetPosition() - shark.GetPosition());
    EXPECT_LT(Distance(Ref(Scenes::FindNode("Arrow"))->GetPosition(), shark.GetPosition() + toHero * 2.0f),
              0.01f);
    // Just outlasts the arrow's lifetime of 0.5 seconds.
    driver->Wait(0.6);
    EXPECT_EQ(Scenes::FindNode("Arrow"), nullptr);
}

} // namespace

} // namespace tide
