/*
 * Tries the craft window from opening to closing: which recipe it shows, what locks it, how the
 * craft button follows the pockets, and what happens when the result is a construction to be
 * placed. Ingredients are written straight into the pockets, the window is opened at a recipe or
 * an item type, and the craft button is tapped by its node. What was paid is read from the
 * pockets, and what was made from the inventory controller or the pick-up feed. The window covers
 * that feed, so a test has to close it before reading the lines.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/enemies/attacks/RaftAttackConditions.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WinBase.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/feeds/LootViewBeh.h"
#include "game/ui/windows/craft/CraftItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/items/BelongingsScenario.h"

namespace tide {
namespace {

constexpr const char* PLANK = "4";
constexpr const char* SCRAP = "311";
constexpr const char* ROPE = "1001";
constexpr const char* PALM_LEAF = "233";
constexpr const char* SPEAR = "1046";
constexpr const char* ROPE_RECIPE = "1718";
constexpr const char* SPEAR_RECIPE = "1738";
constexpr const char* SCRAP_AXE = "1037";
constexpr const char* GARDEN_RECIPE = "1708";
constexpr const char* SHOVEL_RECIPE = "1731";
constexpr const char* GRAPNEL_RECIPE = "1737";
constexpr const char* RAILING_RECIPE = "1707";
constexpr const char* HARPOON_BOLT_RECIPE = "1739";

class CraftWindowTest : public BelongingsScenario {
protected:
    // Closes the window in front first, so that it can be called again and again with the window
    // still open. The setup may be a recipe or an item type.
    void OpenAt(const Value& setup) {
        GUIManager::CloseWindow();
        GUIManager::OpenWindow(WindowType::Craft, setup);
        driver->RunFrames(3);
    }

    void OpenAtRecipe(const char* id) { OpenAt(DataEditor::GetModelByBexelId<models::RecipeModel>(id)); }
    // A locked recipe has no craft button at all, unlike one that is merely short of ingredients,
    // whose button is there but pale.
    static bool OffersCraft() { return !FindNodesAt("Row/Craft").empty(); }
    static bool Owns(const char* id) {
        return InjectHelper::GetInventoryController()->GetItemById(id) != nullptr;
    }
    /// Pale, as a button that cannot be used, yet still answering a tap with what is short.
    static bool CraftLooksPale() {
        const SceneNode& craft = NodeAt("Row/Craft");
        const auto* group = craft.GetComponent<CanvasGroup>();
        // Both halves are needed: a grey button that ignored taps could not tell the player what
        // is missing.
        return group && group->greyscale && craft.GetComponent<MyButton>()->AcceptsInput();
    }
};

TEST_F(CraftWindowTest, AToolIsCraftedOnceItsIngredientsAreThere) {
    // The axe takes 3 planks and 2 scrap, so the planks suffice at 5/3 and the single scrap, at
    // 1/2, holds the craft up.
    Put(Pocket(0), PLANK, 5);
    Put(Pocket(1), SCRAP, 1);
    Put(Pocket(2), ROPE, 1);
    driver->HoldKey(Key::C, 0.05);
    driver->RunFrames(3);
    driver->Tap(FindMiddle(NodeAt("Categories").GetChild(1)).value()); // Tools, beside the weapons.
    driver->RunFrames(3);
    driver->Tap(FindMiddle(NodeAt("Recipes").GetChild(1)).value());
    EXPECT_TRUE(Shows("Scrap Axe") && Shows("5/3") && Shows("1/2"));
    EXPECT_TRUE(CraftLooksPale());
    driver->TapNode("Row/Craft");
    EXPECT_FALSE(Owns(SCRAP_AXE));
    EXPECT_TRUE(Shows("Not enough resources"));
    Inspect("craft-short");

    // The button follows the pockets while the window stays open, and again after the craft has paid.
    Put(Pocket(1), SCRAP, 2);
    EXPECT_TRUE(Shows("2/2"));
    EXPECT_FALSE(CraftLooksPale());
    driver->TapNode("Row/Craft");
    EXPECT_TRUE(Owns(SCRAP_AXE));
    // The craft paid 3 of the 5 planks; the 2 left are too few for another, so the button turns
    // pale again.
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_TRUE(CraftLooksPale());
}

TEST_F(CraftWindowTest, ItOpensAtWhatIsAskedForAndSaysWhatLocksIt) {
    // An item type in place of a recipe: the window has to find a fitting recipe by itself.
    OpenAt(ItemType::PickAxe);
    EXPECT_TRUE(Shows("Scrap Pickaxe") && OffersCraft());

    // Three recipes follow with three different locks: the hero's level, a blueprint to be found
    // and a piece of research. Each must name its own reason and offer no craft button.
    OpenAtRecipe(SHOVEL_RECIPE);
    EXPECT_TRUE(Shows("Level needed: 2") && !OffersCraft());
    Inspect("craft-level");

    OpenAtRecipe(GRAPNEL_RECIPE);
    EXPECT_TRUE(Shows("Find its blueprint") && !OffersCraft());
    Inspect("craft-blueprint");

    BackendLocalization::ChangeLanguage("es");
    OpenAtRecipe(GARDEN_RECIPE);
    EXPECT_TRUE(Shows("Estudio") && !OffersCraft());
    Inspect("craft-research-es");
}

TEST_F(CraftWindowTest, EveryRecipeFitsItsPanelInBothLanguages) {
    for (const char* language : {"en", "es"}) {
        BackendLocalization::ChangeLanguage(language);
        for (const models::RecipeModel* recipe : DataEditor::GetRecipeModels()) {
            // Recipes without a category are passed over and not opened.
            if (recipe->category) {
                OpenAt(recipe);
                ExpectTextsFit(recipe->displayName);
            }
        }
    }
}

TEST_F(CraftWindowTest, ALimitUnderAPictureSaysWhatItCounts) {
    const std::string caption = "Built / most allowed";
    OpenAtRecipe(GARDEN_RECIPE);
    EXPECT_TRUE(Shows("0/4"));
    EXPECT_TRUE(Shows(caption));
    // The shovel has no such limit, so the caption must go away with the garden's numbers.
    OpenAtRecipe(SHOVEL_RECIPE);
    EXPECT_FALSE(Shows(caption));
}

/// A recipe that makes more than one says so on its card, as a stack's count; one that makes one shows none.
TEST_F(CraftWindowTest, ARecipesCardCountsWhatOneCraftMakes) {
    OpenAtRecipe(HARPOON_BOLT_RECIPE);
    const std::vector<CraftItemBeh*> cards = Scenes::FindComponents<CraftItemBeh>();
    ASSERT_FALSE(cards.empty());
    // Keeps the loop honest: if every card in view made one piece, it would pass without testing a
    // single count.
    bool isAnyCounted = false;
    for (const CraftItemBeh* card : cards) {
        const int amount = card->GetData()->amount;
        isAnyCounted |= amount > 1;
        const Text& count = *card->GetComponent<BaseItem>()->text;
        // An amount of 1 wants an empty text, while an amount of 5 would want "5".
        EXPECT_EQ(count.GetPlainText(), amount > 1 ? std::to_string(amount) : "") << card->GetData()->bexelId;
    }
    EXPECT_TRUE(isAnyCounted);
    Inspect("craft-bolts");
}

/// The window hides the HUD and its pick-up feed: what was made is told as they come back.
TEST_F(CraftWindowTest, WhatWasMadeIsToldAsTheWindowCloses) {
    // These two stacks must do for both crafts, since nothing is added between them.
    Put(Pocket(0), PALM_LEAF, 2);
    Put(Pocket(1), PLANK, 4);
    OpenAtRecipe(ROPE_RECIPE);
    driver->TapNode("Row/Craft");
    OpenAtRecipe(SPEAR_RECIPE);
    driver->TapNode("Row/Craft");
    ASSERT_TRUE(Owns(SPEAR));
    // Both things are made by now, yet no line may appear while the window hides the feed.
    EXPECT_TRUE(Scenes::FindComponents<LootViewBeh>().empty());

    GUIManager::CloseWindow();
    driver->Wait(0.5);
    std::vector<std::string> told;
    for (const LootViewBeh* line : Scenes::FindComponents<LootViewBeh>()) {
        const BaseItem& texts = *line->GetComponent<BaseItem>();
        told.push_back(texts.text->GetText() + " " + texts.text2->GetText());
    }
    // The two lines may come in either order, but there may be no third.
    EXPECT_THAT(told, testing::UnorderedElementsAre("+ 1 Rope", "+ 1 Spear"));
}

TEST_F(CraftWindowTest, AConstructionClosesTheWindowWithoutBeingPaidFor) {
    Put(Pocket(0), PLANK, 5);
    Put(Pocket(1), ROPE, 1);
    OpenAtRecipe(RAILING_RECIPE);
    driver->TapNode("Row/Craft");
    EXPECT_TRUE(FindNodesAt("WinCraft").empty());
    // Starting to place a railing takes nothing: all 5 planks are still there after the window has
    // closed.
    EXPECT_EQ(Pocket(0).GetCount(), 5);
}

/// A shark's bite that begins while a piece is being placed ends the placing, unpaid, and the player is told
/// what is going on; once the bite is under way, the same taps place the piece.
TEST_F(CraftWindowTest, ABiteBeginningEndsThePlacingWithAWordAndOneGoingOnLetsItBe) {
    Put(Pocket(0), PLANK, 5);
    Put(Pocket(1), ROPE, 1);
    // A widget that was closed may still be returned, so being there is not enough; it must also
    // be open.
    const auto isPlacing = [] {
        const WinBase* widget = GUIManager::GetInstance()->GetConstructionWidget();
        return widget && !widget->IsClosed();
    };
    bool isBiting = false;
    const MessageToken token = MessageHub::Subscribe<BattleModeChanged>(
        {this, [&isBiting](const BattleModeChanged& battle) { isBiting = battle.content; }});
    OpenAtRecipe(RAILING_RECIPE);
    driver->TapNode("Row/Craft");
    ASSERT_TRUE(driver->WaitUntil(isPlacing, 1));
    // Sets off the attack's timed condition by hand instead of waiting for it. The search includes
    // inactive nodes, as the condition may not be active yet.
    Scenes::FindComponent<WaitForTimeCondition>(Search::IncludeInactive)->Activate();
    ASSERT_TRUE(driver->WaitUntil([&isBiting] { return isBiting; }, 30));
    // The start of the bite is all that was needed; the flag is not read after this.
    MessageHub::Unsubscribe(token);
    driver->RunFrames(2);
    EXPECT_FALSE(isPlacing());
    EXPECT_TRUE(FindText("A shark is biting the raft!").has_value());
    EXPECT_EQ(Pocket(0).GetCount(), 5);

    // No new bite begins now, because the first is still going on, so the placing must be left
    // alone.
    OpenAtRecipe(RAILING_RECIPE);
    driver->TapNode("Row/Craft");
    EXPECT_TRUE(driver->WaitUntil(isPlacing, 1));
}

} // namespace
} // namespace tide
