/*
 * Leads the hero to things he can use and checks what the one action button of the HUD shows and
 * does. Approach creates a target and raises the collision event that puts it within reach, and
 * Leave raises the opposite event. From the targets in reach the button chooses one, which the
 * tests tell by its icon, and a press is a real tap on its node. The hook and the rain catcher are
 * tested with real objects of the world instead.
 */
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/hud/actions/InteractionButtonBeh.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "scenarios/hud/HudScenario.h"

namespace tide {

namespace {

constexpr const char* AXE = "1037";
constexpr const char* RAIN_CATCHER = "1210";

/// Asks for one kind of tool, and counts its uses.
class Target final : public Component, public ISearchableSceneObject {
public:
    ItemType tool{};
    SceneObjectState state{};
    // The answer to whether the target can be used now. None lets a press through, while NoItem
    // makes the button mark itself and lead to crafting.
    InventoryError refusal = InventoryError::None;
    int uses = 0;

    InventoryError Interact() override {
        ++uses;
        return InventoryError::None;
    }
    InventoryError CanInteract() const override { return refusal; }
    SceneObjectState GetState() const override { return state; }
    ItemType GetInteractionItemType() const override { return tool; }
    SceneNode& GetSceneNode() const override { return GetNode(); }
    bool IsActive() const override { return GetNode().IsActiveSelf(); }
    const BreakInConfig& GetBreakInConfig() const override { return BreakInConfig::OrDefault({}); }
    // Called when a search has run its course. The listeners have to be told, since that is how
    // the button learns that the target is now Opened and can be used by hand.
    void HandleSearch() override {
        state = SceneObjectState::Opened;
        onStateChanged.Invoke(*this, true);
    }
};

class Interacting : public HudScenario {
protected:
    static InteractionButtonBeh& Button() { return Find<InteractionButtonBeh>(); }
    static Target& Approach(ItemType tool) {
        // A child of the hero moves along with him, so walking never takes the target out of
        // reach; only Leave does.
        auto& target = Hero().AddChild("Target", {0, 0, 1}).AddComponent<Target>();
        target.tool = tool;
        GlobalEvents::Collisions().InvokeIntersectionDetected(Hero(), target.GetNode(), true);
        return target;
    }
    static void Leave(Target& target) {
        GlobalEvents::Collisions().InvokeIntersectionDetected(Hero(), target.GetNode(), false);
    }

    std::string Icon() {
        // The button needs a few frames to settle on a target after an approach or a leave.
        driver->RunFrames(3);
        return Button().buttonImage->GetSprite()->GetName();
    }
    void Press() { driver->TapNode("InteractionButtonBeh"); }
};

TEST_F(Interacting, TheMostUrgentTargetComesFirstAndEqualOnesKeepTheirOrder) {
    // With nothing in reach the button throws the hook.
    EXPECT_EQ(Icon(), "hook_icon");
    Target& firstTree = Approach(ItemType::FellingAxe);
    Target& secondTree = Approach(ItemType::FellingAxe);
    Target& rock = Approach(ItemType::PickAxe);
    Target& chest = Approach(ItemType::QuickHands);
    // The chest came last and still goes first, so the kind of tool counts for more than the order
    // of arrival.
    EXPECT_EQ(Icon(), "magnifier_icon");
    Leave(chest);
    Leave(firstTree);
    // The second tree came before the rock, and it stays ahead of it after the first tree has
    // left.
    EXPECT_EQ(Icon(), "scrap_axe_icon");
    Leave(secondTree);
    EXPECT_EQ(Icon(), "scrap_pickaxe_icon");
    // Destroyed without a Leave, so no event reports it. The update by hand makes the button look
    // at its targets again and drop the one that is gone.
    rock.GetNode().Destroy();
    Button().UpdateState();
    EXPECT_EQ(Icon(), "hook_icon");
}

TEST_F(Interacting, AMissingToolLeadsToCraftingAndADoubleTapStrikesOnce) {
    const auto isMarked = [] { return Button().questionMark->IsActiveInHierarchy(); };
    Target& tree = Approach(ItemType::FellingAxe);
    tree.refusal = InventoryError::NoItem;
    EXPECT_EQ(Button().progress->GetFillAmount(), 0);
    EXPECT_TRUE(isMarked()) << "a tool not held is marked as a lock's missing item is";
    Press();
    EXPECT_EQ(GUIManager::GetInstance()->GetOpenedWindowTypes(), std::vector{WindowType::Craft});

    Give(AXE, 10);
    // Set by hand because the target does not look into the bag: the axe given above does not
    // change its answer.
    tree.refusal = InventoryError::None;
    GUIManager::CloseWindow();
    driver->Wait(0.5);
    EXPECT_FALSE(isMarked());
    Press();
    // The second tap falls within the strike that the first began, and must not add another.
    Press();
    driver->Wait(1.2);
    EXPECT_EQ(tree.uses, 1);
}

TEST_F(Interacting, WithoutEnergyAnAdvertisementPaysForTheNextThrowOfTheHook) {
    Drop(PLANK, -4, 0);
    driver->Wait(0.2);
    // The hook costs energy, so with none left the press opens the window that offers the
    // advertisement.
    SpendAll(ENERGY);
    Press();
    Inspect("no_energy");
    driver->TapNode("WatchAd");
    // Covers the whole advertisement, after which the window closes by itself.
    driver->Wait(3.3);
    EXPECT_FALSE(GUIManager::GetInstance()->IsAnyOpened());
    EXPECT_GT(Count(ENERGY), 5);

    Drop(PLANK, -4, 0);
    driver->Wait(0.2);
    Press();
    EXPECT_TRUE(driver->WaitUntil([] { return Shows("Plank"); }, 8));
    Inspect("hooked");
    EXPECT_GT(Profile().GetPlayerInfo().GetExperience(), 0);
}

TEST_F(Interacting, AFinishedSearchUnlocksTheButtonAndWalkingOffAbandonsOne) {
    Target& chest = Approach(ItemType::QuickHands);
    const ButtonView& view = *Button().GetComponent<ButtonView>();
    Press();
    EXPECT_FALSE(view.IsInteractable());
    // A short step is enough to abandon the search. The target is still in reach, so it is the
    // walking that ends it and unlocks the button.
    driver->HoldKey(Key::A, 0.15);
    driver->Wait(0.4);
    EXPECT_TRUE(view.IsInteractable());

    Press();
    Inspect("searching");
    // This time the search runs to its end. The target is then Opened, and the icon turns from the
    // magnifier to the hand.
    driver->Wait(3);
    EXPECT_EQ(Icon(), "hand_icon");
    // Only the difference counts, so a use made by the search itself would not disturb the check.
    const int uses = chest.uses;
    Press();
    EXPECT_EQ(chest.uses, uses + 1);
}

TEST_F(Interacting, AConstructionThatTheHeroWalksUpToIsUsedByHand) {
    const auto* model = DataEditor::GetModelByBexelId<models::ConstructionModel>(RAIN_CATCHER);
    // A real construction, placed next to the cell where the hero stands, so the contact comes
    // from walking into it and not from an event raised here.
    InjectHelper::GetGameRaft()->TryToPlaceConstruction(GameConstruction::Instantiate(*model, {1, 0}), true);
    Hero().SetPosition({0, 0.1f, 0});
    driver->HoldKey(Key::D, 0.7);
    EXPECT_EQ(Icon(), "hand_icon");

    int warnings = 0;
    MessageHub::Subscribe<GameWarningMessage>({this, [&] { ++warnings; }});
    Press();
    Inspect("dry_rain_catcher");
    // The rain catcher has no water to give yet, so using it ends in one warning.
    EXPECT_EQ(warnings, 1);
}

} // namespace

} // namespace tide
