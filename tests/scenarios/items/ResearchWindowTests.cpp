/*
 * Plays the research of blueprints through the interface, from a locked recipe to a crafted item,
 * by taps, waits and time spent away. Each test builds the research table before it opens a
 * window, because the HUD button that leads to research is absent until then. Results are checked
 * on two sides: the texts and nodes on the screen, and the state behind them, such as gold, the
 * production controller's current research and the claim messages. A research ends here by a paid
 * skip, by an advertisement or by the clock, and the tests follow each of these to what the
 * windows then show.
 */
#include "game/core/messages/ProductionMessages.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/production/ProductionExtension.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/windows/research/BlueprintItemBeh.h"
#include "scenarios/items/WindowScenario.h"
#include "scenarios/ui/ScreenRules.h"

namespace tide {

namespace {

constexpr const char* RESEARCH_TABLE = "1222";
constexpr const char* LEAF_PACK_RECIPE = "1746";
// A recipe and the research that unlocks it are separate models with their own ids: windows are
// opened with the recipe, while the running research is compared with this one.
constexpr const char* LEAF_PACK_RESEARCH = "1913";
constexpr const char* SMELTER_RECIPE = "1713";
constexpr const char* IRONCLAD_DECK_RECIPE = "1714";

class ResearchWindow : public WindowScenario {
protected:
    static const models::RecipeModel* Recipe(const char* id) { return Find<models::RecipeModel>(id); }
    static ProductionController& Production() { return *InjectHelper::GetProductionController(); }
    /// The texts that the screen lists under a node.
    static std::vector<std::string> ListedUnder(std::string_view path) {
        std::vector<std::string> texts;
        for (const UiItem& item : ListUi()) {
            // The path is matched anywhere inside the node's full path, so a fragment from the
            // middle of the tree is enough. It is a plain text match: "Panel/Selected" would also
            // accept a node named "Panel/SelectedRow".
            if (!item.text.empty() && item.node && item.node->GetPath().find(path) != std::string::npos) {
                texts.push_back(item.text);
            }
        }
        return texts;
    }
};

TEST_F(ResearchWindow, ALockedRecipeIsResearchedHurriedClaimedAndCrafted) {
    EXPECT_FALSE(Has("ResearchButton"));
    Build(RESEARCH_TABLE);
    EXPECT_TRUE(Has("ResearchButton/Badge"));
    Inspect("research-hud");
    InspectInBothLanguages("research", WindowType::Research);

    // The recipe is still locked, so its craft page leads on to the research window, where the
    // research can be started.
    Open(WindowType::Craft, Recipe(LEAF_PACK_RECIPE));
    driver->TapNode("Research");
    driver->TapText("Start research");
    EXPECT_EQ(Production().GetCurrentResearch(), Find<models::ResearchModel>(LEAF_PACK_RESEARCH));
    InspectInBothLanguages("research-running", WindowType::Research, Recipe(LEAF_PACK_RECIPE));

    const int gold = Profile().GetGold();
    driver->TapNode("SkipResearch");
    driver->Wait(0.2);
    // Only a fall in gold is checked, because the price of a skip drops as the clock runs.
    EXPECT_LT(Profile().GetGold(), gold);
    // The skip both finishes and claims the research: this text appears with no further tap.
    EXPECT_TRUE(Shows("Research complete"));
    Inspect("research-claimed");
    driver->TapText("Great!");
    driver->Wait(0.5);
    EXPECT_TRUE(Shows("Pick a blueprint")) << "it was the one selected";
    EXPECT_THAT(ScreenRules().FindFaults(), testing::IsEmpty()) << "nothing of it is left under the hint";
    driver->Tap(PlaceIn("Blueprints", 0));
    // The name comes from the list entry itself, so the check holds whichever blueprint has moved
    // up to first place.
    const auto* first = NodeAt("Blueprints").GetChild(0).GetComponent<BlueprintItemBeh>();
    EXPECT_THAT(ListedUnder("WinResearch/Frame/Row/Panel/Selected"), testing::Contains(first->GetName()));
    EXPECT_FALSE(Shows("Pick a blueprint"));

    // The ingredients are given only now, so the craft below depends on the recipe unlocked by the
    // skip.
    Give("1003", 2);
    Give(ROPE, 3);
    Open(WindowType::Craft, Recipe(LEAF_PACK_RECIPE));
    driver->TapNode("Row/Craft");
    EXPECT_EQ(Carried("1059"), 1);
}

// With the last blueprint researched the list is empty, and the window says why, in both languages.
TEST_F(ResearchWindow, AnEmptyListSaysThatEveryBlueprintIsResearched) {
    Build(RESEARCH_TABLE);
    // The recipes go straight into the profile, with no research run, and before the window opens.
    // A research without a recipe has nothing to add and is passed over.
    for (const models::ResearchModel* research : DataEditor::GetResearchModels()) {
        if (research->recipe) {
            ProductionExtension::AddNewRecipe(Profile().GetProduction(), research->recipe);
        }
    }
    Open(WindowType::Research);
    EXPECT_EQ(NodeAt("Blueprints").GetChildCount(), 0);
    EXPECT_TRUE(Shows("Every blueprint is researched"));
    EXPECT_FALSE(Shows("Pick a blueprint"));
    InspectInBothLanguages("research-all-done", WindowType::Research);
}

TEST_F(ResearchWindow, AFinishedResearchComesFirstAndIsClaimedOnceOnOpening) {
    Build(RESEARCH_TABLE);
    // The handler holds its own share of the list, so the list lives as long as either the test or
    // the handler needs it.
    const auto claimed = std::make_shared<std::vector<const models::RecipeModel*>>();
    const auto note = [claimed](const ResearchClaimed& claim) { claimed->push_back(claim.content->recipe); };
    [[maybe_unused]] const MessageToken token = MessageHub::Subscribe<ResearchClaimed>({this, note});

    Open(WindowType::Research, Recipe(SMELTER_RECIPE));
    const int listed = NodeAt("Blueprints").GetChildCount();
    driver->TapText("Start research");
    driver->Tap(PlaceIn("Blueprints", 0));
    // This second start, pressed on the first entry of the list, must not displace the smelter
    // research already running.
    driver->TapText("Start research");
    EXPECT_EQ(Production().GetCurrentResearch()->recipe.Get(), Recipe(SMELTER_RECIPE));
    GUIManager::CloseWindow();
    // The time passes with the window closed, so the claim can only come from opening it again
    // below.
    driver->Away(60);
    driver->RunFrames(2);

    driver->TapNode("ResearchButton");
    Inspect("research-finished");
    // Comparing the whole list catches a claim of the wrong recipe and also a second claim of the
    // right one.
    EXPECT_EQ(*claimed, std::vector{Recipe(SMELTER_RECIPE)});
    // The claimed blueprint leaves the list: with 8 entries before, 7 must remain.
    EXPECT_EQ(NodeAt("Blueprints").GetChildCount(), listed - 1);
    EXPECT_FALSE(Shows("Start research"));
}

TEST_F(ResearchWindow, TheHudButtonNamesTheWindowItOpens) {
    Build(RESEARCH_TABLE);
    const auto wordsAt = [](std::string_view path) {
        return FindNodesAt(path).at(0)->GetComponentInChildren<Text>()->GetText();
    };
    for (const std::string language : {"en", "es"}) {
        BackendLocalization::ChangeLanguage(language);
        driver->Wait(0.2);
        // The word is read before the tap, while the HUD button is in view, and then compared with
        // the title of the window it opens.
        const std::string button = wordsAt("ResearchButton");
        driver->TapNode("ResearchButton");
        EXPECT_EQ(wordsAt("Title"), button) << language;
        GUIManager::CloseWindow();
        driver->Wait(0.5);
    }
}

// The craft window says a finished research waits at the table from the moment its time runs out, with the
// window open and when it is opened again, until the research is claimed.
TEST_F(ResearchWindow, ACraftPageTellsOfItsResearchFinishedByTheClock) {
    Build(RESEARCH_TABLE);
    Open(WindowType::Craft, Recipe(LEAF_PACK_RECIPE));
    driver->TapNode("Research");
    driver->TapText("Start research");
    Open(WindowType::Craft, Recipe(LEAF_PACK_RECIPE));
    EXPECT_TRUE(Shows("Study it at a research table first"));
    // The wait follows the model's own duration, with one second more to pass its end: a research
    // of 30 seconds is waited on for 31.
    const int seconds = Find<models::ResearchModel>(LEAF_PACK_RESEARCH)->duration;
    driver->Wait(static_cast<float>(seconds) + 1);
    EXPECT_TRUE(Shows("Its study is finished")) << "with the window open";
    Open(WindowType::Craft, Recipe(LEAF_PACK_RECIPE));
    EXPECT_TRUE(Shows("Its study is finished")) << "opened again";
    driver->TapNode("Research");
    driver->Wait(0.5);
    EXPECT_TRUE(Shows("Research complete"));
}

TEST_F(ResearchWindow, WithoutGoldTheShopIsOfferedAndAnAdvertisementStillHelps) {
    Build(RESEARCH_TABLE);
    // Taking exactly the amount held leaves zero gold, so a priced skip can't be paid.
    Inventory().TakeItems(Item(GOLD), Profile().GetGold());
    Open(WindowType::Research, Recipe(LEAF_PACK_RECIPE));
    driver->TapText("Start research");
    driver->TapNode("SkipResearch");
    EXPECT_TRUE(Shows("Shop"));
    driver->TapText("Cancel");

    driver->TapNode("Watch");
    WatchAdvertisement();
    // One advertisement is enough to make this recipe available, with no gold spent and no
    // separate claim.
    EXPECT_TRUE(Production().IsRecipeAvailable(Recipe(LEAF_PACK_RECIPE)));
}

TEST_F(ResearchWindow, TheSkipShowsItsCoinAndTheAdvertisementBesideItOnlyWithAPrice) {
    Build(RESEARCH_TABLE);
    Open(WindowType::Research, Recipe(IRONCLAD_DECK_RECIPE));
    driver->TapText("Start research");
    EXPECT_TRUE(NodeAt("SkipResearch").FindDescendant("Icon")->IsActiveInHierarchy())
        << "a priced skip shows no coin";
    EXPECT_TRUE(Has("Running/Row/Watch")) << "a priced skip has no advertisement beside it";
    Production().SetResearchSkippingForFree(true);
    // The window is opened again after the switch to free skipping, and the nodes are looked up
    // afresh.
    Open(WindowType::Research, Recipe(IRONCLAD_DECK_RECIPE));
    EXPECT_EQ(NodeAt("SkipResearch").FindDescendant("Label")->GetComponent<Text>()->GetText(), "Free");
    // The icon must stay in the tree and only be inactive, since the lookup's result is used
    // without a check for null.
    EXPECT_FALSE(NodeAt("SkipResearch").FindDescendant("Icon")->IsActiveInHierarchy())
        << "a free skip shows a coin, as if it had a price";
    EXPECT_FALSE(Has("Running/Row/Watch")) << "an advertisement is offered for what is free";
}

} // namespace

} // namespace tide
