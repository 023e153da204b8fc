/*
 * Checks how the hero reaches things and what happens on arrival: crates are used, loot in the sea
 * is selected from the deck. AddCrate and AddLoot place a Thing, which counts its uses, and Pick
 * or a tap on its screen point sends the hero to it. The fixture replaces the listeners of
 * FloatingLootSelected with one that records into selected, so the tests judge a walk by that list
 * and by the Thing's count. Further tests cover walks that are replaced, stalled or called off,
 * and interactions that are cut short.
 */
#include "engine/base/Disposable.h"
#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/detection/ItemData.h"
#include "game/player/interaction/InteractionListeners.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/picking/PointerHandlers.h"
#include "game/raft/inventory/InventoryController.h"
#include "scenarios/player/HeroScenario.h"
#include "support/Scenery.h"

namespace tide {

namespace {

/// Stays where it is put, and counts what is done to it.
class Thing final : public Component, public IItemData, public IInteractableObject, public IDisposable {
public:
    int uses = 0;

    InventoryError Interact() override {
        ++uses;
        return InventoryError::None;
    }
    InventoryError CanInteract() const override { return InventoryError::None; }
    SceneObjectState GetState() const override { return {}; }
    ItemType GetInteractionItemType() const override { return ItemType::FellingAxe; }
    SceneNode& GetSceneNode() const override { return GetNode(); }
    bool IsActive() const override { return GetNode().IsActiveSelf(); }
    std::shared_ptr<records::ItemInSlot> GetItemData() const override {
        return ItemInSlotExtension::Create(InventoryController::GOLD_ITEM(), 1);
    }
    SceneNode* GetOwner() const override { return &GetNode(); }
    void Dispose() override { GetNode().SetActive(false); }
};

class Reaching : public HeroScenario {
protected:
    // The box is a trigger, so the hero can be noticed near it without being stopped by it.
    static Thing& AddThing(Vec3 position, int layer) {
        BoxCollider& box = AddBox(position, Vec3(0.8f));
        box.SetTrigger(true);
        box.GetNode().SetLayer(layer).AddComponent<PlayerInteractionListener>();
        return box.GetNode().AddComponent<Thing>();
    }
    // Loot spans heights from -0.9 to -0.1, wholly below the deck at 0; a crate's box, centred at
    // 0.4, rests on the deck. The layer is the other difference between the two.
    static Thing& AddLoot(float x, float z) { return AddThing({x, -0.5f, z}, LayerMaskStruct::Debris); }
    static Thing& AddCrate(float x, float z) { return AddThing({x, 0.4f, z}, LayerMaskStruct::Info); }

    static void Pick(Thing& thing) { GlobalEvents::General().SceneNodeWasPicked.Invoke(&thing); }
    // The projected point has its y flipped, because the driver's taps count y from the opposite
    // edge of the screen.
    static Vec2 PointAt(const Thing& thing) {
        return FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(thing.GetNode().GetPosition())));
    }

    void SetUp() override {
        HeroScenario::SetUp();
        // Clearing has to follow the base SetUp, which launches the game: it takes away the
        // listeners added by then, so a selection is recorded here and they do not act on it.
        GlobalEvents::Inventory().FloatingLootSelected.Clear();
        GlobalEvents::Inventory().FloatingLootSelected.Add(
            {this, [this](const FloatingLootSelectedPayload& loot) { selected.push_back(loot.sceneNode); }});
    }

    std::vector<Ref<SceneNode>> selected;
};

TEST_F(Reaching, TappedLootIsSelectedFromTheNearestEdgeAndADragCallsTheWalkOff) {
    Thing& loot = AddLoot(6, 2);
    driver->Tap(PointAt(loot));
    // A drag of 50 to the right while he is on his way: it must end the walk, and the loot must
    // not be selected later either.
    driver->Down(0, {900, 200});
    driver->Move(0, {950, 200});
    driver->Up(0);
    driver->Wait(1);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(Monitor().IsPlayerMoving());

    driver->Tap(PointAt(loot));
    driver->Wait(1.5);
    // The loot lies at x = 6 and the floors end at 3, so he stops on the deck level with it, at z
    // = 2.
    EXPECT_TRUE(IsNear(Hero().GetPosition(), {2, 0, 2}, 0.3f));
    EXPECT_EQ(selected, std::vector{Ref(loot.GetNode())});
    EXPECT_EQ(loot.uses, 0);
    EXPECT_TRUE(Monitor().CanHook());

    driver->Tap(PointAt(loot));
    EXPECT_EQ(selected.size(), 2u) << "from the edge he needs no walk";
}

TEST_F(Reaching, HeWalksRoundAWallToUseAnObject) {
    // The wall covers z from -1 to 1 and the floors begin at z = -1, so the dry way round leads
    // past its other end, over z = 1.
    SceneNode& wall = AddBox({1, 0.5f, 0}, {0.2f, 1, 2}).GetNode().SetLayer(LayerMaskStruct::Fence);
    wall.AddComponent<NavMeshObstacle>(Vec3(0.2f, 1, 2));
    Thing& crate = AddCrate(2.5f, -0.5f);

    Pick(crate);
    bool gotWet = false;
    EXPECT_TRUE(driver->WaitUntil(
        [&] {
            // Noted at each poll, because a short swim could be over by the time the crate is
            // used.
            gotWet = gotWet || Monitor().IsPlayerInWater();
            return crate.uses > 0;
        },
        3));
    EXPECT_FALSE(gotWet);
    EXPECT_GT(Hero().GetPosition().x, 1);
    EXPECT_TRUE(Monitor().IsInteractionObjectNear());

    // Destroyed while he stands beside it: the monitor has to drop it although he never walked
    // away.
    crate.GetNode().Destroy();
    driver->RunFrames(3);
    EXPECT_FALSE(Monitor().IsInteractionObjectNear());
}

TEST_F(Reaching, AWalkThatCanGoNoNearerEndsWhereItStalls) {
    // The end of the path lies inside a solid thing, as it does when he walks on to use a station.
    SceneNode& block =
        AddBox({2.4f, 0.5f, 1}, {1.2f, 1, 1}).GetNode().SetLayer(LayerMaskStruct::Construction);
    auto& remote = Context::GetProjectContainer().Resolve<PlayerRemote>();
    int arrivals = 0;
    remote.TargetReached.Add({this, [&arrivals] { ++arrivals; }});
    // The block covers x from 1.8 to 3 and z from 0.5 to 1.5. He starts 1.1 from its far side in
    // z, then 1.4 from its left side, so both approaches have some way to go before they stall.
    for (const Vec3 beside : {Vec3(2.4f, 0, 2.6f), Vec3(0.4f, 0, 0.6f)}) {
        Hero().SetPosition(beside);
        driver->Wait(0.5);
        // Reset after the wait, so that what is counted belongs to the walk that starts next.
        arrivals = 0;
        remote.MoveTo(Hero(), block, beside, {this, [] { return false; }}, false, true);
        EXPECT_TRUE(driver->WaitUntil([&arrivals] { return arrivals > 0; }, 1.5));
        EXPECT_FALSE(remote.IsWalking());
        EXPECT_GT(Distance(Flattened(Hero().GetPosition()), Flattened(block.GetPosition())), 0.5f);
    }
}

TEST_F(Reaching, AReplacedWalkLeavesNothingBehind) {
    Thing& crate = AddCrate(2.5f, 0);
    Thing& loot = AddLoot(2, 7);
    Pick(crate);
    // The second pick comes before the first walk can end: the crate must stay unused, and the
    // loot alone is reached.
    Pick(loot);
    driver->Wait(1.5);
    EXPECT_EQ(crate.uses, 0);
    EXPECT_EQ(selected.size(), 1u);

    Thing& abandoned = AddLoot(-5, 0);
    Pick(abandoned);
    Pick(crate);
    // The loot he no longer walks to reports a change of state. If the old walk were still
    // listening, this could call off the walk to the crate.
    abandoned.onStateChanged.Invoke(abandoned, false);
    driver->Wait(1.5);
    EXPECT_EQ(crate.uses, 1);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(Reaching, AnObjectIsNotUsedWhileHeIsBusyNorOnceItIsGone) {
    Thing& crate = AddCrate(0, 1);
    // The pickaxe puts him in the Mining state, and a pick made in that state must be dropped, not
    // kept for later.
    Monitor().Interact(ItemType::PickAxe);
    Pick(crate);
    driver->Wait(0.5);
    EXPECT_EQ(StateName(), "Mining");
    EXPECT_EQ(crate.uses, 0);

    Monitor().FinishInteract();
    Pick(crate);
    // Gone straight after the pick, before he can use it; he must come back to Walk and not wait
    // for it.
    crate.GetNode().Destroy();
    driver->Wait(0.5);
    EXPECT_EQ(StateName(), "Walk");
}

TEST_F(Reaching, AnInteractionTakesEffectOnceAndAlwaysEnds) {
    auto& config = Assets::Make<InteractionConfig>();
    config.startInteractionDelay = 0.6f;
    config.stopInteractionDelay = 0.3f;
    Thing& tree = AddCrate(0, 1);
    const auto chop = [&] { MessageHub::Publish<InteractionStarted>(this, {tree, config}); };

    // Two requests in a row must give a single use: the second arrives while the first is still
    // running.
    chop();
    chop();
    // The checks fall at 0.45 and 0.75 seconds. At the first the use has happened and he still
    // chops; at the second he is done, sooner than the 0.9 that both delays would add up to.
    driver->Wait(0.45);
    EXPECT_EQ(tree.uses, 1);
    EXPECT_EQ(StateName(), "Chopping");
    driver->Wait(0.3);
    EXPECT_EQ(StateName(), "Walk");

    chop();
    // The target vanishes in mid-chop, and the interaction has to end all the same, or he could
    // not start another.
    tree.GetNode().Destroy();
    driver->Wait(0.7);
    EXPECT_TRUE(Monitor().CanInteract());
}

TEST_F(Reaching, LeavingTheSceneEndsWhateverHeWasDoing) {
    Monitor().Interact(ItemType::Shovel);
    Scenes::Load("Raft");
    driver->Wait(1);
    ASSERT_TRUE(Monitor().GetPlayerTrm());
    EXPECT_TRUE(Monitor().CanInteract());
    // A short walk shows that the controls work again too, not just that the monitor reports him
    // free.
    driver->HoldKey(Key::D, 0.3);
    EXPECT_GT(Hero().GetPosition().x, 0.5f);
}

TEST_F(Reaching, LootAtArmsLengthPaysOnceAndIsForgottenWhenItGoes) {
    int payments = 0;
    MessageHub::Subscribe<FloatingLootGrabbed>({this, [&payments] { ++payments; }});
    // Just 0.1 beyond the floors' edge at -1, near enough to be taken without a walk.
    Thing& taken = AddLoot(-1.1f, 0);
    driver->Wait(0.3);
    EXPECT_TRUE(Monitor().CanTakeLoot());

    auto& takeByHand = Assets::Make<FloatingLootTakeByHandHandler>();
    takeByHand.Handle(taken.GetNode());
    // Handled twice with no frame in between: the second call must find the loot already taken and
    // pay nothing.
    takeByHand.Handle(taken.GetNode());
    EXPECT_EQ(payments, 1);
    EXPECT_FALSE(Monitor().IsLootNear());

    Thing& sunk = AddLoot(-1.1f, 0);
    driver->Wait(0.3);
    // Dispose switches the node off and does not destroy it, so the monitor has to forget loot
    // that is merely inactive as well.
    sunk.Dispose();
    driver->Wait(0.3);
    EXPECT_FALSE(Monitor().IsLootNear());
}

} // namespace

} // namespace tide
