/*
 * Tests the bag window as a player uses it: dragging stacks between pockets, bag and equipment,
 * reading the item panel, and using or discarding what is chosen. Stacks are written into the
 * hero's slots before or while the window is open, taps and drags go through the driver, and the
 * outcome is read from the slots and from the window's nodes. The chosen pocket ties much of this
 * together, as the panel, its buttons and the hint shown in its absence all have to follow
 * whatever lies there. Several tests also change a slot behind an open panel or prompt to see that
 * neither acts on old contents.
 */
#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/InjectHelper.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/statuses/StatusController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"
#include "game/ui/windows/items/slots/IItem.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/items/BelongingsScenario.h"

#include <limits>

namespace tide {
namespace {

constexpr const char* PLANK = "4";
constexpr const char* SCRAP = "311";
constexpr const char* BEANS = "1025";
constexpr const char* FRESH_WATER = "1022";
constexpr const char* EMPTY_BOTTLE = "1018";
constexpr const char* SPEAR = "1046";
constexpr const char* TOOTH_CLUB = "1047";
constexpr const char* CUTLASS = "1048";
constexpr const char* VEST = "1053";
constexpr const char* LEAF_PACK = "1059";
constexpr const char* RUSTY_KEY = "1062";
// An index into the hero's equipped items, not into his pockets; the same goes for the chest slot
// below.
constexpr int WEAPON_SLOT = 0;
/// Told in the panel's place while no item is chosen.
constexpr const char* HINT = "Tap an item to look at it.";
constexpr int CHEST_SLOT = 5;

class InventoryWindowTest : public BelongingsScenario {
protected:
    void Open() {
        driver->TapText("Bag");
        driver->RunFrames(3);
    }

    static SceneNode& PocketView(int index) { return NodeAt("Pockets").GetChild(index); }
    static Vec2 MiddleOf(const SceneNode& node) { return FindMiddle(node).value(); }
    void TapPocket(int index) { driver->Tap(MiddleOf(PocketView(index))); }
    // Aims at the middle of both nodes, so both have to be on screen.
    void Drag(const SceneNode& from, const SceneNode& to) { driver->Drag(MiddleOf(from), MiddleOf(to), 0.1); }

    static bool IsUnlocked(std::string_view button) {
        return NodeAt(button).GetComponent<MyButton>()->IsInteractable();
    }

    // The sprite's name tells whether a slot is marked as a place where the touched item fits.
    static std::string BackgroundOf(std::string_view slot) {
        return NodeAt(slot).GetComponentInChildren<BaseItem>()->bg->GetSprite()->GetName();
    }
};

TEST_F(InventoryWindowTest, ArmourIsDraggedOnAndOnlyWhereItFits) {
    Put(Pocket(0), VEST, 50);
    driver->HoldKey(Key::I, 0.05);
    driver->RunFrames(3);
    const Camera& camera = *NodeAt("PortraitCamera").GetComponent<Camera>();
    // The picture shows the very texture that the camera draws into, so the sizes compared below
    // belong to what the player sees.
    EXPECT_EQ(NodeAt("Figure/Picture").GetComponent<Image>()->GetTexture(), camera.targetTexture);
    // The hero is drawn no coarser than shown, and with at most two pixels along each shown one.
    const Vec2 shown = RectTransform::Of(NodeAt("Figure/Picture")).GetSize() * Canvas::GetScaleFactor();
    const Vec2 drawn(camera.targetTexture->GetWidth(), camera.targetTexture->GetHeight());
    // A picture 200.5 pixels wide may be drawn with 200 to 401 pixels: rounded down for the lower
    // bound, doubled and rounded up for the upper.
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(drawn, glm::floor(shown)))) << drawn.x << " for " << shown.x;
    EXPECT_TRUE(glm::all(glm::lessThanEqual(drawn, glm::ceil(2.0f * shown))))
        << drawn.x << " for " << shown.x;

    // A touch is enough to mark the slot that would take the vest; the head slot must keep its
    // plain look.
    TapPocket(0);
    EXPECT_EQ(BackgroundOf("Equipment/Column/Chest"), "ui_slot_accepting");
    EXPECT_EQ(BackgroundOf("Equipment/Column/Head"), "ui_slot");
    Inspect("inventory-touched");

    // The wrong slot has to refuse the vest and leave it in its pocket, or the next drag would
    // have nothing to carry.
    Drag(PocketView(0), NodeAt("Equipment/Column/Head"));
    EXPECT_EQ(IdOf(Pocket(0)), VEST);
    Drag(PocketView(0), NodeAt("Equipment/Column/Chest"));
    EXPECT_EQ(IdOf(StackIn(GetHero().GetEquippedItems(), CHEST_SLOT)), VEST);

    driver->TapNode("Equipment/Column/Chest");
    // Something worn must be taken off before it can be thrown away.
    EXPECT_FALSE(IsUnlocked("Discard"));
    Inspect("inventory-worn");
    Drag(NodeAt("Equipment/Column/Chest"), PocketView(3));
    EXPECT_EQ(IdOf(Pocket(3)), VEST);

    GUIManager::CloseWindow();
    // The portrait's camera has to stop with the window, or the hero would go on being drawn for a
    // picture nobody sees.
    EXPECT_FALSE(camera.IsActiveAndEnabled());
}

// The portrait shows the hero whole on its deck wherever he is: a swimmer's figure hangs below his origin at
// the surface, and was drawn sunk to the chest into the picture's planks.
TEST_F(InventoryWindowTest, ThePortraitShowsASwimmerWholeOnItsDeckAsItShowsHimAshore) {
    SceneNode& hero = *Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>().GetPlayerTrm();
    // Of his figure as the portrait frames it, from 0 at the picture's foot to 1 at its top.
    const auto framed = [&hero] {
        const Camera& camera = *NodeAt("PortraitCamera").GetComponent<Camera>();
        // The two extremes give way to the first part measured, so no part needs special
        // treatment.
        float foot = std::numeric_limits<float>::max();
        float crown = std::numeric_limits<float>::lowest();
        for (const MeshRenderer* part : hero.GetComponentsInChildren<MeshRenderer>()) {
            // Meshes on other layers hang under the hero as well, and would stretch the measured
            // figure if they counted.
            if (part->GetNode().GetLayer() != LayerMaskStruct::Player) {
                continue;
            }
            const Bounds drawn = part->GetBounds();
            foot = std::min(foot, camera.WorldToViewportPoint(drawn.GetMin()).y);
            crown = std::max(crown, camera.WorldToViewportPoint(drawn.GetMax()).y);
        }
        return std::pair{foot, crown};
    };
    Open();
    // Measured on the raft first, as the standard that the swimmer is held against.
    const auto [footAshore, crownAshore] = framed();
    GUIManager::CloseWindow();
    hero.SetPosition({0, 0.3f, -3.5f}); // Off the raft's edge, into the sea.
    driver->Wait(2);
    // Without this check the test could pass with the hero still standing on the deck.
    ASSERT_TRUE(Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>().IsPlayerInWater());
    Open();
    const auto [footAfloat, crownAfloat] = framed();
    EXPECT_GT(footAfloat, 0) << "his feet are below the picture";
    // The tolerance is a tenth of the picture's height.
    EXPECT_NEAR(footAfloat, footAshore, 0.1f) << "he stands as high in the picture as ashore";
    EXPECT_LT(crownAfloat, 1) << "his head is above the picture";
}

TEST_F(InventoryWindowTest, DropsMergeAndObeyTheirLocks) {
    Put(Pocket(0), PLANK, 30);
    Put(Pocket(1), PLANK, 35);
    Put(Pocket(2), LEAF_PACK, 1);
    Open();
    Drag(PocketView(0), PocketView(1));
    // 30 dropped on 35 makes 65. A stack of planks holds 50, so the target fills up and 15 stay
    // behind.
    EXPECT_EQ(Pocket(0).GetCount(), 15);
    EXPECT_EQ(Pocket(1).GetCount(), 50);

    // Two separate locks. The item may not trade places with another, which rules out the pack in
    // pocket 2, and pocket 4 takes no drops at all. Moving into the free pocket 5 is still
    // allowed.
    PocketView(0).GetComponentInChildren<IItem>()->SetLockedForExchange(true);
    PocketView(4).GetComponent<DropHandlerBeh>()->SetEnabled(false);
    Drag(PocketView(0), PocketView(2));
    Drag(PocketView(0), PocketView(4));
    EXPECT_EQ(IdOf(Pocket(0)), PLANK);
    Drag(PocketView(0), PocketView(5));
    EXPECT_EQ(IdOf(Pocket(5)), PLANK);

    Drag(PocketView(2), NodeAt("Equipment/Column/Bag"));
    // The leaf pack opens 5 places of the 15 that are drawn; the others are there to be seen but
    // take no drop.
    EXPECT_EQ(NodeAt("Backpack").GetComponentsInChildren<DropHandlerBeh>().size(), 5u);
    EXPECT_EQ(NodeAt("Backpack").GetChildCount(), 15);
}

TEST_F(InventoryWindowTest, NoDragOutlivesItsWindowOrLiftsASilhouette) {
    Put(Pocket(0), PLANK, 3);
    Open();
    const auto lift = [this](const SceneNode& slot) {
        // The item is fetched before the drag starts, because a lifted item leaves its slot and
        // could not be found there afterwards. The finger stays down, so the caller decides how
        // the drag ends.
        const SceneNode& item = slot.GetChild(0);
        driver->Down(0, MiddleOf(slot));
        driver->Move(0, MiddleOf(slot) + Vec2(60, 60));
        return &item;
    };
    const SceneNode& boots = NodeAt("Equipment/Column/Boots");
    // An empty equipment slot holds just a silhouette of what belongs there, which must stay put
    // under the finger.
    EXPECT_EQ(lift(boots)->GetParent(), &boots);
    // Lets finger 0 go, as the next lift presses with it again.
    driver->Up(0);

    const SceneNode& pocket = PocketView(0);
    const SceneNode* item = lift(pocket);
    EXPECT_NE(item->GetParent(), &pocket);
    // The finger is still down here: closing the window alone has to bring the item home to its
    // pocket.
    GUIManager::CloseWindow();
    driver->RunFrames(2);
    EXPECT_EQ(item->GetParent(), &pocket);
}

TEST_F(InventoryWindowTest, AWeaponIsComparedWithTheOneInHand) {
    // The weapon in hand is the measure for both others: the spear must show its damage in red,
    // the cutlass in green.
    Put(StackIn(GetHero().GetEquippedItems(), WEAPON_SLOT), TOOTH_CLUB, 40);
    Put(Pocket(0), SPEAR, 50);
    Put(Pocket(1), CUTLASS, 30);
    Open();
    // Looks the text up again at each call, so that every check reads what the panel shows at that
    // moment.
    const auto damage = [] { return NodeAt("Stats/Damage").GetComponentInChildren<Text>(); };
    TapPocket(0);
    EXPECT_EQ(damage()->GetText(), "10-14");
    EXPECT_EQ(damage()->GetColor(), (Color{1, 0, 0, 1}));
    TapPocket(1);
    EXPECT_EQ(damage()->GetColor(), (Color{0, 1, 0, 1}));
    BackendLocalization::ChangeLanguage("es");
    TapPocket(1);
    Inspect("inventory-compared-es");

    // Pocket 9 is empty, so choosing it hides the panel and leaves nothing to tell about.
    TapPocket(9);
    EXPECT_TRUE(FindNodesAt("ItemDescriptionView").empty());
    EXPECT_FALSE(IsUnlocked("Info"));
}

TEST_F(InventoryWindowTest, EatingTheLastTinLeavesScrapAndLocksTheButton) {
    // Starts low so that the tin has something to fill and the rise can be measured.
    GameData::GetGameProgress()->GetStatus().GetStatuses().Set(static_cast<int>(HeroStatType::Food), 40);
    Put(Pocket(0), BEANS, 1);
    Open();
    TapPocket(0);
    EXPECT_EQ(NodeAt("Outputs").GetComponentInChildren<Text>()->GetText(), "1");
    Inspect("inventory-food");
    driver->TapText("Use");
    // The last tin frees its own pocket, and the scrap takes that place.
    EXPECT_EQ(IdOf(Pocket(0)), SCRAP);
    EXPECT_GT(GameData::GetGameProgress()->GetHeroStatByType(HeroStatType::Food), 40);
    // The pocket is still the chosen one but now holds scrap, so the button has to follow the new
    // contents.
    EXPECT_FALSE(IsUnlocked("Use"));
}

/// A garment cannot be used, so its grey use button says how to put it on, in both languages; a tin touched
/// next is used again.
TEST_F(InventoryWindowTest, AGarmentsUseButtonSaysToDragItOn) {
    Put(Pocket(0), VEST, 50);
    Put(Pocket(1), BEANS, 1);
    Open();
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        BackendLocalization::ChangeLanguage(language);
        // The garment is chosen again after the change of language and after the tin of the round
        // before, so the button has to switch over each time.
        TapPocket(0);
        EXPECT_FALSE(IsUnlocked("Use"));
        EXPECT_TRUE(Shows(BackendLocalization::Get("INVENTORY_WEAR_BY_DRAGGING")));
        Inspect(std::string("inventory-garment-") + language);
        TapPocket(1);
        EXPECT_TRUE(IsUnlocked("Use"));
        EXPECT_TRUE(Shows(BackendLocalization::Get("INVENTORY_USE")));
    }
}

TEST_F(InventoryWindowTest, TheLastDrinkOfAFullBagKeepsItsBottleWithoutAWarning) {
    GameData::GetGameProgress()->GetStatus().GetStatuses().Set(static_cast<int>(HeroStatType::Water), 40);
    const int slots = GetHero().GetInventory().GetItemSlots().GetCount();
    // Fills every pocket but the first, so the drink's own place is the one that the bottle can
    // take.
    for (int slot = 1; slot < slots; ++slot) {
        Put(Pocket(slot), PLANK, 30);
    }
    Put(Pocket(0), FRESH_WATER, 1);
    Open();
    TapPocket(0);
    driver->TapText("Use");
    driver->RunFrames(3);
    EXPECT_FALSE(Shows("will be lost")) << "the bottle takes the drink's own place";
    EXPECT_EQ(IdOf(Pocket(0)), EMPTY_BOTTLE);
    EXPECT_GT(GameData::GetGameProgress()->GetHeroStatByType(HeroStatType::Water), 40);
}

/// A tin or a drink used with the pockets and the bag full asks first, naming what will be lost, and takes
/// nothing when the player thinks better of it.
TEST_F(InventoryWindowTest, AUseWhoseLeftoverFindsNoRoomAsksFirst) {
    // Pairs what is used with what it leaves behind, whose name the prompt must give.
    struct Use {
        const char* item;
        const char* leftover;
    };
    for (const Use use : {Use{BEANS, SCRAP}, Use{FRESH_WATER, EMPTY_BOTTLE}}) {
        SCOPED_TRACE(use.item);
        // Pockets and bag are both filled, as a leftover could otherwise slip into the bag and no
        // question would be due.
        for (const records::Inventory* inventory : {&GetHero().GetInventory(), &GetHero().GetBag()}) {
            for (const auto& slot : inventory->GetItemSlots()) {
                Put(slot->GetItemInSlot(), PLANK, 1);
            }
        }
        // Three and not one: using one leaves two, so the pocket does not come free for the
        // leftover.
        Put(Pocket(0), use.item, 3);
        Open();
        TapPocket(0);
        driver->TapText("Use");
        driver->RunFrames(2);
        EXPECT_TRUE(Shows("will be lost"));
        EXPECT_TRUE(Shows(DataEditor::GetModelByBexelId<models::ItemModel>(use.leftover)->name.GetValue()));
        driver->TapText(BackendLocalization::Get("POPUP_CANCEL"));
        driver->RunFrames(3);
        EXPECT_EQ(Pocket(0).GetCount(), 3);
        GUIManager::GetInstance()->CloseAll(true);
        // Gives the closed windows time to go before the next round opens the bag again.
        driver->Wait(1);
    }
}

// Four pockets for four cases: a stack of three, a stack to be swapped under the prompt, a spear
// whose 40 is wear, and a single plank.
TEST_F(InventoryWindowTest, DiscardingAsksFirstAndSparesImportantItems) {
    Put(Pocket(0), PLANK, 3);
    Put(Pocket(1), PLANK, 4);
    Put(Pocket(2), SPEAR, 40);
    Put(Pocket(3), PLANK, 1);
    Open();
    const auto askToDiscard = [this](int pocket) {
        TapPocket(pocket);
        driver->TapNode("Discard");
    };
    const std::string confirm = BackendLocalization::Get("POPUP_DISCARD");
    askToDiscard(0);
    Inspect("inventory-discard");
    // All three go at once, and the prompt says so; one thing alone is no stack, and a spear's wear no count.
    EXPECT_TRUE(Shows("Throw away Plank × 3?"));
    driver->TapText("Cancel");
    for (const int single : {2, 3}) {
        askToDiscard(single);
        const std::string name = single == 2 ? "Spear" : "Plank";
        EXPECT_TRUE(Shows("Throw away the " + name + "? You will not get it back.")) << name;
        EXPECT_FALSE(Shows("×")) << name;
        driver->TapText("Cancel");
    }
    // Three prompts were cancelled by now, and the stack that the first one asked about must still
    // be there.
    EXPECT_EQ(IdOf(Pocket(0)), PLANK);
    askToDiscard(0);
    driver->TapText(confirm);
    EXPECT_EQ(IdOf(Pocket(0)), "");

    askToDiscard(1);
    // The pocket changes while the prompt is open. The answer was meant for the planks, so the key
    // must survive it.
    Put(Pocket(1), RUSTY_KEY, 1);
    driver->TapText(confirm);
    EXPECT_EQ(IdOf(Pocket(1)), RUSTY_KEY);
    // The key is too important to throw away, so its button stays locked.
    EXPECT_FALSE(IsUnlocked("Discard"));

    TapPocket(1);
    driver->TapNode("Info");
    // The details open over the bag and do not replace it.
    EXPECT_EQ(ListOpenWindows().size(), 2u);
    Inspect("inventory-info");
}

/// Every text of the item panel, or nothing while it is hidden.
std::vector<std::string> ReadPanel() {
    const std::vector<SceneNode*> panels = FindNodesAt("ItemDescriptionView");
    std::vector<std::string> texts;
    for (const SceneNode* panel : panels) {
        for (const Text* text : panel->GetComponentsInChildren<Text>()) {
            texts.push_back(text->GetText());
        }
    }
    return texts;
}

TEST_F(InventoryWindowTest, ThePanelFollowsItsPocketAsTheStackShrinksAndGoes) {
    GameData::GetGameProgress()->GetStatus().GetStatuses().Set(static_cast<int>(HeroStatType::Food), 10);
    Put(Pocket(0), BEANS, 2);
    Put(Pocket(1), PLANK, 3);
    Open();
    EXPECT_TRUE(Shows(HINT));
    TapPocket(0);
    EXPECT_FALSE(Shows(HINT)) << "the panel lies over it";
    // Kept for comparison: with one tin gone, the panel has to read differently.
    const std::vector<std::string> before = ReadPanel();
    driver->TapText("Use");
    ASSERT_EQ(IdOf(Pocket(0)), BEANS);
    const std::vector<std::string> panel = ReadPanel();
    EXPECT_NE(panel, before);
    // Choosing the pocket afresh must change nothing; if it did, the panel had been showing
    // something stale.
    TapPocket(0);
    EXPECT_EQ(panel, ReadPanel()) << "the panel shows what a fresh look at the pocket shows";

    // Chooses a pocket, spends the whole of it by the given step, and expects the panel gone, the
    // hint back and the details locked. The panel must be up beforehand, or its absence would
    // prove nothing.
    const auto expectGone = [this](int pocket, const std::function<void()>& spend) {
        TapPocket(pocket);
        ASSERT_FALSE(ReadPanel().empty());
        spend();
        EXPECT_EQ(IdOf(Pocket(pocket)), "");
        EXPECT_TRUE(ReadPanel().empty()) << pocket;
        EXPECT_TRUE(Shows(HINT)) << pocket;
        EXPECT_FALSE(IsUnlocked("Info")) << pocket;
    };
    // A lone tin leaves its scrap in its own pocket, but here the first tin's scrap already lies
    // elsewhere, so the pocket ends up empty.
    expectGone(0, [this] { driver->TapText("Use"); });
    expectGone(1, [this] {
        driver->TapNode("Discard");
        driver->TapText(BackendLocalization::Get("POPUP_DISCARD"));
    });
}

TEST_F(InventoryWindowTest, ThePanelSaysThatTheNumberOfAnItemThatWearsIsItsWear) {
    Put(Pocket(0), SPEAR, 40);
    Put(Pocket(1), PLANK, 3);
    Open();
    const auto caption = [] { return NodeAt("ItemDescriptionView").FindDescendant("WearCaption"); };
    TapPocket(0);
    // The spear's number is its wear and gets the caption; the planks chosen next also show a
    // number, but as a count without one.
    EXPECT_TRUE(Shows("40"));
    EXPECT_TRUE(caption()->IsActiveInHierarchy());
    TapPocket(1);
    EXPECT_FALSE(caption()->IsActiveInHierarchy()) << "three planks are a count";
}

TEST_F(InventoryWindowTest, ThePanelsButtonsFollowAStackThatTakesThePlaceOfTheChosenOne) {
    GameData::GetGameProgress()->GetStatus().GetStatuses().Set(static_cast<int>(HeroStatType::Food), 10);
    Put(Pocket(0), BEANS, 2);
    Open();
    TapPocket(0);
    // Makes sure that the button was usable for the beans, so that its locking below is a real
    // change.
    ASSERT_TRUE(IsUnlocked("Use"));
    Put(Pocket(0), PLANK, 3); // As a drag from another slot swaps them.
    driver->RunFrames(2);
    EXPECT_FALSE(IsUnlocked("Use")) << "a plank is not to be used";
    // The panel has not simply shut down: a plank can still be thrown away.
    EXPECT_TRUE(IsUnlocked("Discard"));
}

/// The choice goes with the stack that a drag carries: its frame and the panel leave the pocket it left,
/// whether it lands in an empty pocket, swaps with another stack or was not the one chosen before.
TEST_F(InventoryWindowTest, ADraggedStackIsChosenWhereItLands) {
    Put(Pocket(0), BEANS, 2);
    Put(Pocket(1), PLANK, 3);
    Put(Pocket(2), SPEAR, 40);
    Open();
    // Collects every framed pocket among the first six, so a frame left behind at the start of a
    // drag shows up beside the right one.
    const auto framed = [] {
        std::vector<int> pockets;
        for (int index = 0; index < 6; ++index) {
            if (PocketView(index).GetComponentInChildren<SelectableItemBeh>()->IsSelected()) {
                pockets.push_back(index);
            }
        }
        return pockets;
    };
    struct Drop {
        int chosen;
        int from;
        int to;
        const char* carried;
    };
    // The rounds build on one another. The beans go from 0 to the empty 3, then from 3 to 1, where
    // they swap with the planks; last the spear goes from 2 to 4 while pocket 1 is the chosen one.
    for (const Drop drop : {Drop{0, 0, 3, BEANS}, Drop{3, 3, 1, BEANS}, Drop{1, 2, 4, SPEAR}}) {
        SCOPED_TRACE(fmt::format("{} chosen, {} dragged to {}", drop.chosen, drop.from, drop.to));
        TapPocket(drop.chosen);
        Drag(PocketView(drop.from), PocketView(drop.to));
        ASSERT_EQ(IdOf(Pocket(drop.to)), drop.carried);
        EXPECT_EQ(framed(), std::vector{drop.to});
        // Read before the tap, which would refresh the panel and hide a stale one.
        const std::vector<std::string> panel = ReadPanel();
        TapPocket(drop.to);
        EXPECT_EQ(panel, ReadPanel()) << "the panel shows what a fresh look at the pocket it landed in shows";
    }
}

/// A popup over the window takes every tap of its own and of its dim; the window's own empty room still
/// lets go of the choice.
TEST_F(InventoryWindowTest, TapsOnAnItemsPopupOrItsDimLeaveTheChosenPocketBehindIt) {
    Put(Pocket(0), VEST, 50);
    Open();
    TapPocket(0);
    driver->TapNode("Info");
    // The popup's text must be on screen before its place can be measured.
    ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("PopupWnd/Frame/Paragraph").has_value(); }));
    const std::vector<std::string> chosen = ReadPanel();
    ASSERT_FALSE(chosen.empty());

    const std::vector<UiItem> shown = ListShown();
    const auto close = std::ranges::find_if(
        shown, [](const UiItem& item) { return item.node->GetPath().ends_with("PopupWnd/Frame/Close"); });
    ASSERT_NE(close, shown.end());
    const Vec2 paragraph = FindMiddleAt("PopupWnd/Frame/Paragraph").value();
    // A point 40 to the right of the close button's edge, level with the paragraph: with the edge
    // at 1000 that is 1040. It lies on the dim outside the popup.
    const Vec2 besideThePopup{close->rect.GetMax().x + 40, paragraph.y};
    for (const Vec2 point : {paragraph, besideThePopup}) {
        driver->Tap(point);
        EXPECT_EQ(ReadPanel(), chosen) << point.x << ", " << point.y;
        EXPECT_FALSE(Shows(HINT)) << point.x << ", " << point.y;
    }
    // Neither tap may have closed anything, so the bag and its popup are both still open.
    EXPECT_EQ(ListOpenWindows(), (std::vector<std::string>{"Inventory", "DefaultPopup"}));

    driver->TapNode("PopupWnd/Frame/Close");
    // The same point as before, but with the popup gone it hits the window's empty room, and the
    // choice is dropped.
    driver->Tap(besideThePopup);
    EXPECT_TRUE(Shows(HINT)) << "a tap on nothing of the window lets go";
}

/// A place that a bigger bag would give is not room in this one: it is drawn as a locked pocket is.
TEST_F(InventoryWindowTest, ThePlacesABiggerBagWouldGiveLookLocked) {
    Open();
    // Lists the sprite names in the order of the images, with an empty string for an image without
    // one, so two places are equal when they are drawn from the same sprites.
    const auto looks = [](const SceneNode& place) {
        std::vector<std::string> sprites;
        for (const Image* image : place.GetComponentsInChildren<Image>()) {
            sprites.push_back(image->GetSprite() ? image->GetSprite()->GetName() : "");
        }
        return sprites;
    };
    const SceneNode& pockets = NodeAt("Pockets");
    const SceneNode& backpack = NodeAt("Backpack");
    const int bagSlots = GetHero().GetBag().GetItemSlots().GetCount();
    // There must be places beyond the bag's slots, or the loop below would check nothing.
    ASSERT_LT(bagSlots, backpack.GetChildCount());
    // The last pocket serves as the pattern, and the next line makes sure that it really wears a
    // lock.
    const std::vector<std::string> locked = looks(pockets.GetChild(pockets.GetChildCount() - 1));
    ASSERT_NE(std::ranges::find(locked, "ui_lock"), locked.end());
    // With 5 slots among 15 places this would look at places 5 to 14.
    for (int place = bagSlots; place < backpack.GetChildCount(); ++place) {
        EXPECT_EQ(looks(backpack.GetChild(place)), locked) << place;
    }
}

TEST_F(InventoryWindowTest, AnAdvertisementGivesAPocket) {
    const auto& slots = GetHero().GetInventory().GetItemSlots();
    const int before = slots.GetCount();
    Open();
    // Counted from 0, the place with this number is the first one past the hero's slots. With 8
    // slots they are 0 to 7, and the tap goes to place 8.
    TapPocket(before);
    ASSERT_TRUE(driver->WaitUntil([&] { return slots.GetCount() == before + 1; }));
    // The place just won takes drops now, and the one after it has become the button for the next
    // advert.
    EXPECT_TRUE(PocketView(before).GetComponent<DropHandlerBeh>());
    EXPECT_TRUE(PocketView(before + 1).GetComponent<MyButton>());
    // The row of places does not grow: a locked one was turned into a pocket.
    EXPECT_EQ(NodeAt("Pockets").GetChildCount(), 20);
}

TEST_F(InventoryWindowTest, AnIconThatIsStillLoadingNeverFillsAnEmptiedView) {
    Open();
    BaseItem& item = *PocketView(0).GetComponentInChildren<BaseItem>();
    Sprite::Register("late_icon", R"(<svg width="8" height="8"/>)");
    item.SetImage("late_icon");
    // Emptied before a frame has passed, while the icon is still on its way; its arrival must not
    // bring the picture back.
    item.SetEmpty();
    driver->RunFrames(3);
    EXPECT_FALSE(item.bg->GetNode().IsActiveSelf());
    // The same icon without the emptying, to show that it does load and that the first check did
    // not pass for lack of a sprite.
    item.SetImage("late_icon");
    driver->RunFrames(3);
    EXPECT_EQ(item.GetSprite(), Sprite::Get("late_icon"));
}

TEST_F(InventoryWindowTest, DrinkingWithNoRoomForTheBottleAsksFirst) {
    // A plank in each pocket blocks the bottle, although no stack is full, since a bottle cannot
    // join planks.
    for (const auto& slot : GetHero().GetInventory().GetItemSlots()) {
        Put(slot->GetItemInSlot(), PLANK, 1);
    }
    Put(Pocket(0), FRESH_WATER, 3);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Water, 20);
    Open();
    TapPocket(0);
    driver->TapNode("Use");
    driver->TapText(BackendLocalization::Get("POPUP_CANCEL"));
    EXPECT_EQ(Pocket(0).GetCount(), 3);

    // The pocket is still chosen after the refusal, so the button can be tapped again at once.
    driver->TapNode("Use");
    Inspect("inventory-bottle-warning");
    driver->TapText(BackendLocalization::Get("POPUP_USE_ANYWAY"));
    EXPECT_EQ(Pocket(0).GetCount(), 2);
    // The prompt is gone and the bag stays open behind it.
    EXPECT_EQ(ListOpenWindows(), std::vector<std::string>{"Inventory"});
}

/// The quick pocket on the HUD drank at once and lost the bottle that found no room, without a word.
TEST_F(InventoryWindowTest, TheHudPocketAsksAsTheBagDoesBeforeLosingTheBottle) {
    for (const records::Inventory* inventory : {&GetHero().GetInventory(), &GetHero().GetBag()}) {
        for (const auto& slot : inventory->GetItemSlots()) {
            Put(slot->GetItemInSlot(), PLANK, 1);
        }
    }
    // Slot 2 of the equipped items is the quick pocket that the HUD shows.
    records::ItemInSlot& quickPocket = StackIn(GetHero().GetEquippedItems(), 2);
    Put(quickPocket, FRESH_WATER, 3);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Water, 20);
    driver->TapNode("PocketPlace/Pocket");
    driver->TapText(BackendLocalization::Get("POPUP_CANCEL"));
    EXPECT_EQ(quickPocket.GetCount(), 3);

    driver->TapNode("PocketPlace/Pocket");
    driver->TapText(BackendLocalization::Get("POPUP_USE_ANYWAY"));
    EXPECT_EQ(quickPocket.GetCount(), 2);
    // The prompt came up over the bare HUD, so no window may remain once it is answered.
    EXPECT_TRUE(ListOpenWindows().empty());
}

} // namespace
} // namespace tide
