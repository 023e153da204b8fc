/*
 * Plays the raft's stations through their windows as a player would and checks both the screen and
 * the records behind it. The fixture lays a floor, and its helpers place constructions, hand out
 * items, open a station by a tap on its place in the world and then tap nodes by path. Most tests
 * follow that order: place, give, open, act, then compare carried amounts, window contents or the
 * marks over the station. Time passes by waiting, going away or restarting, after which views are
 * looked up afresh from the model's id. Every test runs once per language.
 */
#include "content/screens/kit/Kit.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/FormatText.h"
#include "game/core/InjectHelper.h"
#include "game/core/ProductionStatus.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/raft/rendering/WorkingEffects.h"
#include "game/raft/special/RainCatcherBeh.h"
#include "game/raft/special/RainCatcherManager.h"
#include "game/ui/billboards/ClearOfHud.h"
#include "game/ui/billboards/FloatingCraftProgressView.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/craft/CraftItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeHeader.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeProgressByLevels.h"
#include "game/ui/windows/workbench/WorkbenchCraftProcessView.h"
#include "game/ui/windows/workbench/WorkbenchItemsDivider.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/items/BelongingsScenario.h"

namespace tide {

namespace {

// Ids of models in the game's data. The enum is unscoped so that a value converts to a number by
// itself, which std::to_string needs for the lookup in Model and for picture names.
enum Id {
    PLANK = 4,
    GOLD = 134,
    FLOOR = 184,
    PALM_LEAF = 233,
    BROKEN_ENGINE = 293,
    SCRAP = 311,
    COAL = 428,
    ROPE = 1001,
    NAILS = 1002,
    CLOTH = 1003,
    STONE = 1004,
    IRON_ORE = 1009,
    IRON_INGOT = 1011,
    GEAR = 1014,
    POTATO = 1026,
    RAW_FISH = 1029,
    BOILER = 1064,
    PISTON = 1065,
    PROPELLER = 1066,
    RAIN_CATCHER = 1210,
    BOX = 1206,
    CHEST = 1207,
    GRILL = 1212,
    GARDEN = 1214,
    WORKBENCH = 1217,
    STURDY_WORKBENCH = 1218,
    SMELTER = 1220,
    NAILS_RECIPE = 1719,
    ENGINE = 3316,
    HARPOON = 3572,
};

/// A new game in each language, on a raft of four floors by three, with the hero near the corner (0, 0).
class StationTest : public BelongingsScenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BelongingsScenario::SetUp();
        BackendLocalization::ChangeLanguage(GetParam());
        // Cell 7, for example, gives x = 7 % 4 = 3 and y = 7 / 4 = 1. Cells that already have a
        // basement are skipped, so the floor the raft starts with stays as it is. Place uses the
        // driver, so the base SetUp has to come first.
        for (int cell = 0; cell < 12; ++cell) {
            if (const Vector2i place{cell % 4, cell / 4}; !Raft().GetBasementAtPosition(place)) {
                Place(FLOOR, place);
            }
        }
    }

    static GameRaft& Raft() { return *InjectHelper::GetGameRaft(); }
    static ProductionController& Production() { return *InjectHelper::GetProductionController(); }
    static bool IsShown(std::string_view path) { return !FindNodesAt(path).empty(); }
    // The node must be there and carry the MyButton itself. For a button that may have gone, ask
    // IsShown first.
    static bool CanTap(std::string_view path) {
        return NodeAt(path).GetComponent<MyButton>()->IsInteractable();
    }
    static std::string TextAt(std::string_view path) { return NodeAt(path).GetComponent<Text>()->GetText(); }

    // The default type is enough for carrying and comparing; name ConstructionModel or RecipeModel
    // where a call needs that type.
    template <class T = models::ItemModel> static const T* Model(Id id) {
        return DataEditor::GetModelByBexelId<T>(std::to_string(id));
    }
    static void Give(std::initializer_list<std::pair<Id, int>> items) {
        for (auto [item, amount] : items) {
            InjectHelper::GetInventoryController()->PickUpItem(Model(item), amount);
        }
    }
    static int Carried(Id item) {
        return InjectHelper::GetInventoryController()->GetCarriedCount(Model(item));
    }
    static int Gold() { return InjectHelper::GetInventoryController()->GetItemAmount(Model(GOLD)); }

    /// Any grade of the model's family.
    static GameRaft::Construction Find(Id model) {
        return Raft().GetGameConstruction(Model<models::ConstructionModel>(model));
    }
    static SceneNode& NodeOf(Id model) {
        return RaftRenderer::GetConstructionBeh(Find(model).get())->GetNode();
    }
    // Expects a ring to be there. Where its absence is the point, a test looks for the descendant
    // itself and compares it with null.
    static float RingOver(Id model) {
        return Ref(NodeOf(model).FindDescendant("Ring"))->GetComponent<Image>()->GetFillAmount();
    }
    static records::Inventory& Contents(Id model) {
        return Production().GetExternalStorage(*Find(model))->GetInventory();
    }

    // The rotation is set before the construction joins the raft. The frames run afterwards give
    // its view time to appear, so callers can use NodeOf or Open straight away.
    void Place(Id model, Vector2i cell, RotationType rotation = {}) {
        const auto construction =
            GameConstruction::Instantiate(*Model<models::ConstructionModel>(model), cell);
        construction->SetRotation(rotation);
        Raft().PlaceConstruction(construction, /*force=*/true);
        driver->RunFrames(3);
    }

    // A tap may set off more than a window at once, so this waits up to the limit of 10 for one to
    // open. On a timeout the ASSERT leaves this helper alone, and the test goes on.
    void OpenBy(Vec2 point) {
        driver->Tap(point);
        ASSERT_TRUE(driver->WaitUntil([] { return !ListOpenWindows().empty(); }, 10));
        driver->RunFrames(3);
    }
    // Aims a little above the construction's origin, at its body. The camera's screen points and
    // the driver's taps count y from opposite edges, hence the flip.
    void Open(Id model) {
        const Vec3 middle = Find(model)->GetWorldPosition() + axis::UP * 0.4f;
        OpenBy(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle))));
    }
    void Tap(std::string_view path) {
        driver->TapNode(path);
        driver->RunFrames(3);
    }
    // Nodes and constructions found before this call belong to the closed game and must be looked
    // up again. The wait covers both the HUD and the hero, as tests use both next, and the
    // language is set anew for the relaunched game.
    void Restart(double secondsClosed) {
        driver->Restart(secondsClosed);
        ASSERT_TRUE(driver->WaitUntil([] { return IsShown("Hud") && InjectHelper::GetPlayerTrm(); }));
        BackendLocalization::ChangeLanguage(GetParam());
        driver->Wait(2);
    }
    // Call it with the upgrade page open and the price at hand: it confirms the question but does
    // not check that the upgrade began.
    void StartUpgrade() {
        Tap("Row/Upgrade");
        Look("confirmation");
        // The question tells the price and the time in a whole sentence.
        const auto question = FindText(BackendLocalization::Get("ALERT_UPGRADE_START_DESCR"));
        ASSERT_TRUE(question);
        EXPECT_TRUE(question->text.ends_with('.')) << question->text;
        driver->TapText(BackendLocalization::Get("UPGRADE_START"));
        driver->RunFrames(3);
    }
    // The language ends the name, as in "billboard_en", so the runs of one test do not overwrite
    // each other's pictures.
    void Look(const std::string& name) { Inspect(name + "_" + GetParam()); }
};

TEST_P(StationTest, CraftsAreQueuedSkippedAndClaimedAfterARestart) {
    Place(WORKBENCH, {1, 2});
    Give({{PALM_LEAF, 16}});
    Open(WORKBENCH);
    EXPECT_FALSE(CanTap("Column/Craft")) << "there is no scrap for nails";
    // The recipes of a grade that this bench has not reached look as the ones still to be learned do.
    const auto grades = Scenes::FindComponents<WorkbenchItemsDivider>();
    // Dividers and recipe groups are matched by index, so their counts must agree before the loop.
    // At least two grades are needed, or no locked one would be looked at.
    const auto groups = FindNodesAt("GradeRecipes");
    ASSERT_GE(grades.size(), 2u);
    ASSERT_EQ(groups.size(), grades.size());
    for (std::size_t grade = 0; grade < groups.size(); ++grade) {
        const bool isAbove = grade > 0;
        EXPECT_EQ(groups[grade]->GetComponent<CanvasGroup>()->greyscale, isAbove) << grade;
        EXPECT_EQ(grades[grade]->lockMark->IsActiveSelf(), isAbove) << grade;
    }
    // Each row of stars, over the list beside the upgrade button as over each grade's recipes, says that it
    // counts the station's level.
    const std::string level = BackendLocalization::Get("LEVEL");
    std::vector<const SceneNode*> rows;
    for (const WorkbenchItemsDivider* divider : grades) {
        rows.push_back(&divider->GetNode());
    }
    const auto* header = Scenes::FindComponent<ConstructionUpgradeHeader>();
    ASSERT_TRUE(header);
    rows.push_back(&header->GetNode());
    for (const SceneNode* row : rows) {
        const SceneNode* word = row->FindDescendant("Grade");
        ASSERT_TRUE(word) << row->GetPath();
        EXPECT_TRUE(word->IsActiveInHierarchy()) << row->GetPath();
        EXPECT_EQ(word->GetComponent<Text>()->GetText(), level) << row->GetPath();
    }
    // The recipe at index 3 belongs to a grade the bench lacks, so the window shows the
    // requirement. The one at index 1, chosen next, is the cloth that the palm leaves pay for.
    driver->Tap(*FindMiddle(*FindNodesAt("GradeRecipes/RecipeView").at(3)));
    Look("workbench_grade");
    EXPECT_TRUE(IsShown("GradeRequired"));
    driver->Tap(*FindMiddle(*FindNodesAt("GradeRecipes/RecipeView").at(1)));
    Look("workbench_idle");
    for (int craft = 0; craft < 3; ++craft) {
        Tap("Column/Craft");
    }
    // Three crafts took 12 of the 16 leaves, 4 each, which shows that queued crafts are paid for
    // when they are queued.
    EXPECT_EQ(Carried(PALM_LEAF), 4);
    Tap("Close");

    const float earlier = RingOver(WORKBENCH);
    driver->Wait(3);
    EXPECT_GT(RingOver(WORKBENCH), earlier);
    Look("billboard");
    // Opens the window by the marks floating over the bench instead of the bench itself, so this
    // tap is covered as well.
    OpenBy(*FindMiddle(*NodeOf(WORKBENCH).FindDescendant("Marks")));
    const int gold = Gold();
    // Gold finishes the craft in progress and no more: one cloth is ready and two crafts are still
    // queued.
    Tap("Skip");
    EXPECT_LT(Gold(), gold);
    EXPECT_EQ(TextAt("Take/Count"), "1");
    Look("workbench_busy");

    // The minute with the game closed is enough for the two queued crafts. With the one skipped
    // before, a single Take then yields three cloths.
    Restart(60);
    Open(WORKBENCH);
    // The call to take what is ready hangs under the slot, clear of its frame and whole, whatever the
    // language makes of it.
    ASSERT_TRUE(driver->WaitUntil([] { return IsShown("Take/Hint"); }));
    const Rect slot = NodeAt("Take").GetParent()->GetComponent<RectTransform>()->GetScreenRect();
    const Rect hint = NodeAt("Take/Hint").GetComponent<RectTransform>()->GetScreenRect();
    // Screen rectangles count y upwards, so the hint lies below the slot when its top is no higher
    // than the slot's bottom.
    EXPECT_LE(hint.GetMax().y, slot.GetMin().y) << "on the slot's frame";
    EXPECT_NEAR(hint.GetCenter().x, slot.GetCenter().x, 1);
    EXPECT_FALSE(NodeAt("Take/Hint").GetComponent<Text>()->IsOverflowing());
    Tap("Take");
    EXPECT_EQ(Carried(CLOTH), 3);
    EXPECT_FALSE(CanTap("Column/Craft")) << "the button is for the nails shown, not for the cloth claimed";
    // With the queue empty the ring is removed, not merely emptied.
    EXPECT_EQ(NodeOf(WORKBENCH).FindDescendant("Ring"), nullptr);
}

/// Whether a mark of the world is drawn whole, and clear of what it gives way to.
::testing::AssertionResult IsWholeAndClearOf(const SceneNode& mark, const std::optional<Rect>& hidden) {
    // Opacity multiplies down the hierarchy: two groups at 0.5 draw the mark at 0.25. A node
    // without a group counts as 1, so any faded ancestor makes the result fall short.
    float alpha = 1;
    for (const SceneNode* node = &mark; node; node = node->GetParent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        alpha *= group ? group->alpha : 1;
    }
    const Rect drawn = RectTransform::Of(const_cast<SceneNode&>(mark)).GetScreenRect();
    // Nothing to avoid is a failure, not a success; otherwise a hero or bag out of the picture
    // would let the test pass without testing anything.
    if (!hidden) {
        return ::testing::AssertionFailure() << "what it gives way to is not in sight";
    }
    if (alpha < 1 || drawn.Overlaps(*hidden)) {
        return ::testing::AssertionFailure()
               << "drawn at " << alpha << ", over it: " << drawn.Overlaps(*hidden);
    }
    return ::testing::AssertionSuccess();
}

TEST_P(StationTest, ItsMarksStepOffTheHeroWhoStandsBehindTheStation) {
    Place(WORKBENCH, {1, 1});
    Give({{SCRAP, 1}});
    Open(WORKBENCH);
    Tap("Column/Craft");
    Tap("Close");
    const SceneNode& marks = *Ref(NodeOf(WORKBENCH).FindDescendant("Marks"));
    // A function, not a stored rectangle, because the hero is moved between the checks and his
    // outline must be measured anew.
    const auto figure = [] { return FindHeroOnScreen(*Camera::GetMain()); };
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    const Vec3 station = Find(WORKBENCH)->GetWorldPosition();
    const SceneNode& layer = *marks.GetParent(); // What steps aside.
    // Remembered while the hero is still away from the back of the station; the layer has to
    // return to exactly this place.
    const Vec3 atRest = layer.GetLocalPosition();
    // An offset along z puts him behind the station as the camera sees it, while the one along x
    // further down puts him beside it.
    hero.SetPosition(station + Vec3(0, 0.1f, 1.6f));
    driver->Wait(0.5);
    Look("billboard_hero_behind");
    EXPECT_TRUE(IsWholeAndClearOf(marks, figure())) << "the hero stands behind the station";
    hero.SetPosition(station + Vec3(2.5f, 0.1f, 0));
    driver->Wait(0.5);
    Look("billboard_hero_beside");
    EXPECT_EQ(layer.GetLocalPosition(), atRest) << "back over the station once he stands beside it";

    // The damage gives the bench something to repair, so that a repair mark has a reason to appear
    // in build mode.
    Find(WORKBENCH)->TakeDamage(10);
    hero.SetPosition(station + Vec3(0, 0.1f, 1.6f));
    Tap("BuildButton");
    Tap("InventoryTab");
    driver->Wait(0.5);
    Look("repair_hero_behind");
    // The repair mark hangs in another branch than the craft marks, so it is found by its own path
    // and checked separately.
    const SceneNode& repair =
        Ref(Ref(NodeOf(WORKBENCH).FindDescendant("Billboard"))->FindDescendant("Clearance"))->GetChild(0);
    ASSERT_TRUE(repair.IsActiveInHierarchy());
    EXPECT_TRUE(IsWholeAndClearOf(repair, figure())) << "the repair mark steps off him too";
}

TEST_P(StationTest, ItsMarksStepOffTheBagThatTheHeroLostBehindTheStation) {
    Place(WORKBENCH, {1, 1});
    // The scrap goes into the craft, so the planks are what the hero still carries when he dies.
    Give({{SCRAP, 1}, {PLANK, 5}});
    Open(WORKBENCH);
    Tap("Column/Craft");
    Tap("Close");
    // A loss far greater than his health kills him at once; the bag exists after that, which is
    // why it is looked up following the resurrection.
    InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Health, -1000, HeroStatType::Health);
    ASSERT_TRUE(driver->WaitUntil(
        [] { return FindText(BackendLocalization::Get("DEATH_RESURRECT")).has_value(); }, 10));
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    driver->Wait(1);
    SceneNode& bag = Ref(DeathBagBeh::FindCurrent())->GetNode();
    const SceneNode& marks = *Ref(NodeOf(WORKBENCH).FindDescendant("Marks"));
    const Vec3 station = Find(WORKBENCH)->GetWorldPosition();
    // The hero is moved to the side so that the bag alone is behind the station and the marks can
    // have no other cause to move.
    InjectHelper::GetPlayerTrm()->SetPosition(station + Vec3(2.5f, 0.1f, 0));
    bag.SetPosition(station + Vec3(0, 0, 1.2f));
    driver->Wait(0.5);
    Look("billboard_bag_behind");
    EXPECT_TRUE(IsWholeAndClearOf(marks, FindDrawnOnScreen(*Camera::GetMain(), bag)))
        << "the bag lies behind the station";
}

TEST_P(StationTest, ProductsGoIntoTheStorageOnThePageShown) {
    Place(WORKBENCH, {1, 2});
    Place(BOX, {3, 0});
    Give({{SCRAP, 1}});
    Open(WORKBENCH);
    Tap("Column/Craft");
    Tap("Skip");
    Tap("Store");
    Look("workbench_pockets");
    // The storage side opens on the pockets, and one page back is the box. Take follows the page
    // in view, so the nails land in the box and the carried count stays at zero.
    Tap("Previous");
    Tap("Take");
    EXPECT_EQ(StackIn(Contents(BOX), 0).GetItem(), Model(NAILS));
    EXPECT_EQ(Carried(NAILS), 0);
}

TEST_P(StationTest, AnUpgradeIsPaidForLocksTheStationAndIsFinishedByHand) {
    Place(WORKBENCH, {1, 2});
    Give({{PLANK, 12}, {NAILS, 6}, {STONE, 6}, {SCRAP, 1}});
    Open(WORKBENCH);
    Tap("OpenUpgrade");
    Look("upgrade_level");
    EXPECT_TRUE(IsShown("LevelRequired"));
    Tap("Close");
    // The level is changed with the window closed, so the page opened next is built with the new
    // value.
    GameData::GetGameProgress()->GetPlayerInfo().SetLevel(3);
    Open(WORKBENCH);
    Tap("OpenUpgrade");
    Look("upgrade_ready");

    Tap("Row/Upgrade");
    // One of the six stones disappears while the question is open. The price could be paid when
    // the question came up but not when it is confirmed, so the start has to be refused at that
    // moment.
    InjectHelper::GetInventoryController()->TryToTakeResources({Model(STONE), 1});
    driver->TapText(BackendLocalization::Get("UPGRADE_START"));
    driver->RunFrames(3);
    EXPECT_FALSE(CanTap("Row/Upgrade")) << "a start that was refused offers no free finish";
    Tap("Close");

    // With this stone the price is whole again only if the refused start took nothing. The planks,
    // still 12 until then, drop to zero once the upgrade begins.
    Give({{STONE, 1}});
    Open(WORKBENCH);
    Tap("OpenUpgrade");
    StartUpgrade();
    Look("upgrade_running");
    EXPECT_FALSE(IsShown("Back")) << "while the upgrade runs, its page is all that the station shows";
    EXPECT_EQ(Carried(PLANK), 0);
    Tap("GradeRecipes/RecipeView");
    EXPECT_FALSE(IsShown("Column/Craft"));
    // Goes past the window to the controller. The scrap for nails is still carried, so the refusal
    // comes from the running upgrade and not from the price.
    EXPECT_NE(Production().CraftRecipe(Model<models::RecipeModel>(NAILS_RECIPE), Find(WORKBENCH).get()),
              ProductionStatus::Started);
    Tap("Close");

    // The same button is first seen locked, on a station whose upgrade cannot be paid for.
    Place(GRILL, {3, 1});
    // A high level rules out the level as the reason for the locked button, leaving the missing
    // materials.
    GameData::GetGameProgress()->GetPlayerInfo().SetLevel(20);
    Open(GRILL);
    Tap("OpenUpgrade");
    EXPECT_FALSE(CanTap("Row/Upgrade"));
    Tap("Close");
    Open(WORKBENCH);
    // Gold ends the waiting, yet the bench keeps its old grade until the button in the row is
    // tapped.
    Tap("Progress/Gold");
    Look("upgrade_done");
    Tap("Row/Upgrade");
    // Find matches the whole family, so the old id still leads to the upgraded bench, and its
    // model tells which grade it now has.
    EXPECT_EQ(Find(WORKBENCH)->GetModel(), Model(STURDY_WORKBENCH));
    EXPECT_TRUE(CanTap("Column/Craft"));
}

/// The upgrade page shows the station, not a recipe: none is drawn as chosen there, and a tap on one, the one
/// chosen before too, or on the page's back arrow brings the recipes back.
TEST_P(StationTest, TheUpgradePageDrawsNoRecipeChosenAndLeadsBackToTheRecipes) {
    Place(WORKBENCH, {1, 2});
    Open(WORKBENCH);
    EXPECT_FALSE(IsShown("Back")) << "the recipes are no upgrade page";
    Tap("OpenUpgrade");
    Tap("Back");
    EXPECT_TRUE(IsShown("Column/Craft"));
    EXPECT_FALSE(IsShown("Back"));
    // A recipe counts as chosen when its background is the sprite kept for selected items, so this
    // measures what is drawn and not a stored flag.
    const auto countChosen = [] {
        return std::ranges::count_if(Scenes::FindComponents<CraftItemBeh>(), [](const CraftItemBeh* view) {
            const auto* selectable = view->GetNode().GetComponentInChildren<SelectableItemBeh>();
            return selectable->GetComponent<BaseItem>()->bg->GetSprite() == selectable->selectedBg;
        });
    };
    // This shows that the counter can see a choice at all; without it, the zero on the upgrade
    // page would prove little.
    ASSERT_EQ(countChosen(), 1);
    Tap("OpenUpgrade");
    EXPECT_EQ(countChosen(), 0);
    driver->Tap(*FindMiddle(*FindNodesAt("GradeRecipes/RecipeView").at(0)));
    driver->RunFrames(3);
    EXPECT_TRUE(IsShown("Column/Craft"));
    EXPECT_EQ(countChosen(), 1);
}

/// An upgrade page tells what the next grade brings: the grill the galley stove's crafts ready at once, which
/// it has none of, the sturdy workbench the next one's better chance, not its own.
TEST_P(StationTest, AnUpgradePageTellsTheChanceOfACraftReadyAtOnceThatTheNextGradeBrings) {
    GameData::GetGameProgress()->GetPlayerInfo().SetLevel(5);
    for (const auto [station, cell] : {std::pair{GRILL, Vector2i{1, 2}}, {STURDY_WORKBENCH, {3, 1}}}) {
        Place(station, cell);
        Open(station);
        Tap("OpenUpgrade");
        // The expected chance is read from the next grade's model, so the test follows changes in
        // the game's data and fails if the page shows the station's own chance.
        const models::ConstructionModel* next = Model<models::ConstructionModel>(station)->upgrade.next.Get();
        const auto* brought = ItemModelExtension::GetInstantCraftChanceAction(next);
        ASSERT_TRUE(brought) << station;
        EXPECT_EQ(TextAt("ConstructionUpgradeView/Effect"),
                  FormatText(BackendLocalization::Get("GIVE_CHANCE"), brought->chance))
            << station;
        Look(fmt::format("upgrade_brings_{}", station));
        Tap("Close");
    }
}

TEST_P(StationTest, WithoutGoldASkipLeadsToTheShopAndAnAdvertisementStillHelps) {
    Place(WORKBENCH, {1, 2});
    GameData::GetGameProgress()->GetPlayerInfo().SetLevel(3);
    // Takes the exact amount held, so that the skip and the finish for gold have nothing to be
    // paid with.
    InjectHelper::GetInventoryController()->TryToTakeResources({Model(GOLD), Gold()});
    Give({{PLANK, 12}, {NAILS, 6}, {STONE, 6}, {SCRAP, 1}});
    Open(WORKBENCH);
    Tap("Column/Craft");
    Tap("Skip");
    // The list must hold the shop alone: the station's window has given way to it and does not
    // stay open beneath.
    EXPECT_EQ(ListOpenWindows(), std::vector<std::string>{"Shop"});
    Tap("Close");

    // Time, not gold, finishes the craft here, and its product has to be taken before the upgrade
    // is tried.
    driver->Away(10);
    Open(WORKBENCH);
    Tap("Take");
    Tap("OpenUpgrade");
    StartUpgrade();
    Tap("Progress/Gold");
    // Turning down the offer that follows the tap on gold must neither end the upgrade nor close
    // its page, as the advertisement is tried from there.
    driver->TapText(BackendLocalization::Get("POPUP_CANCEL"));
    EXPECT_TRUE(IsShown("Progress"));
    Tap("Progress/Ad");
    EXPECT_TRUE(driver->WaitUntil([] { return IsShown("Done"); }, 6));
}

TEST_P(StationTest, AFilledAndTurnedStorageKeepsItsItemsThroughAnUpgrade) {
    Place(BOX, {1, 2}, RotationType::Right);
    const int places = Contents(BOX).GetItemSlots().GetCount();
    for (int place = 0; place < places; ++place) {
        // Slot 0 gets one palm leaf, slot 1 two, and so on. The different counts show a swapped or
        // merged stack that equal ones would hide.
        Put(StackIn(Contents(BOX), place), "233", place + 1);
    }
    GameData::GetGameProgress()->GetPlayerInfo().SetLevel(2);
    Give({{PLANK, 10}, {NAILS, 4}});
    Look("storage_upgradable");
    Open(BOX);
    Tap("OpenUpgrade");
    Look("storage_upgrade");
    StartUpgrade();

    Restart(30);
    Look("storage_upgraded");
    // A full ring means that the upgrade finished while the game was closed and waits to be taken
    // by hand.
    EXPECT_EQ(RingOver(BOX), 1);
    Open(BOX);
    Tap("Row/Upgrade");
    Look("storage_larger");
    EXPECT_EQ(Find(BOX)->GetModel(), Model(CHEST));
    EXPECT_EQ(Find(BOX)->GetRotation(), RotationType::Right);
    // The chest must have more slots than the box had, and the first ones must keep their stacks
    // in the old order.
    ASSERT_GT(Contents(BOX).GetItemSlots().GetCount(), places);
    for (int place = 0; place < places; ++place) {
        EXPECT_EQ(StackIn(Contents(BOX), place).GetCount(), place + 1);
    }
}

TEST_P(StationTest, ACraftIsOfferedOnlyWhereATapWouldQueueIt) {
    const auto roomShown = [] {
        return Scenes::FindComponent<WorkbenchCraftProcessView>()->craftPointsGauge->GetFillAmount();
    };
    const auto choose = [this](std::size_t recipe) {
        driver->Tap(*FindMiddle(*FindNodesAt("GradeRecipes/RecipeView").at(recipe)));
        driver->RunFrames(3);
    };
    Place(GRILL, {0, 2});
    Give({{RAW_FISH, 1}, {PLANK, 1}, {POTATO, 1}, {PALM_LEAF, 1}});
    Open(GRILL);
    Tap("Column/Craft");
    Tap("Close");
    // Long enough for the fish to be done, so that the held product, not a running craft, blocks
    // the other recipe.
    driver->Away(60);
    Open(GRILL);
    choose(1);
    // The first product waits to be taken, and no other recipe may start beside it: the window says so.
    EXPECT_FALSE(IsShown("Column/Craft"));
    EXPECT_EQ(TextAt("GradeRequired/Row/Paragraph"), BackendLocalization::Get("WORKBENCH_HELD"));
    Look("station_held");
    Tap("Take");
    EXPECT_TRUE(CanTap("Column/Craft"));
    EXPECT_GT(roomShown(), 0);
    Tap("Column/Craft");
    // The potato is gone, which proves that the tap queued the craft and did not merely meet an
    // active button.
    EXPECT_EQ(Carried(POTATO), 0);
}

/// Crafts of one recipe that fill the station leave no room for another until what is ready is taken out: the
/// window says so where Craft stood, not with a pale button beside a price that is all there.
TEST_P(StationTest, AStationFullOfOneCraftSaysSoWhereCraftStood) {
    Place(GRILL, {0, 2});
    Give({{RAW_FISH, 10}, {PLANK, 10}});
    Open(GRILL);
    // Ends as soon as the button disappears or turns pale; the limit of ten keeps a station that
    // never fills from looping forever. Materials for ten crafts are given so that the price is
    // not what stops it.
    for (int tap = 0; tap < 10 && IsShown("Column/Craft") && CanTap("Column/Craft"); ++tap) {
        Tap("Column/Craft");
    }
    EXPECT_FALSE(IsShown("Column/Craft"));
    EXPECT_EQ(TextAt("GradeRequired/Row/Paragraph"), BackendLocalization::Get("WORKBENCH_FULL"));
    Look("station_full");
}

TEST_P(StationTest, GrillSmelterAndGardenShowTheirWork) {
    Place(GRILL, {0, 2});
    Place(SMELTER, {1, 2});
    Place(GARDEN, {2, 2});
    Give({{RAW_FISH, 2}, {PLANK, 4}, {IRON_ORE, 4}, {POTATO, 1}, {PALM_LEAF, 1}});
    // The planks are shared between the grill and the smelter, and what is given covers one craft
    // at every station.
    for (const Id station : {GARDEN, SMELTER, GRILL}) {
        Open(station);
        Tap("Column/Craft");
        Look("station_" + std::to_string(station));
        Tap("Close");
    }
    for (const Id station : {GRILL, SMELTER}) {
        EXPECT_TRUE(NodeOf(station)
                        .GetComponent<ObjectActivationRenderer>()
                        ->objectsToActivate.at(0)
                        ->IsActiveSelf());
    }
    Look("stations_at_work");
    // The reference is kept while time passes, so the growth is measured on the same bed and not
    // on a rebuilt one.
    const SceneNode& bed = *NodeOf(GARDEN).GetComponent<GardenRenderer>()->spawnPoints.at(0);
    const float seedling = bed.GetLocalScale().y;
    driver->Away(60);
    Look("stations_done");
    EXPECT_EQ(bed.GetChildCount(), 1);
    EXPECT_GT(bed.GetLocalScale().y, seedling);
    Open(GRILL);
    Look("grill_done");

    // Food is lowered first, as a full hero could show no rise from the meal.
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Food, 20);
    Tap("Use");
    EXPECT_GT(GameData::GetGameProgress()->GetHeroStatByType(HeroStatType::Food), 20);
    EXPECT_FALSE(IsShown("Use")) << "the only fish was eaten off the grill";
}

// What a station made, or makes, still shows over it after the game is launched again (one batch ready,
// one finished while the game was shut), though the hero, back at his place, sees the station so far up the
// screen that its mark would stand under the HUD's top row: the mark steps down off it, whole.
TEST_P(StationTest, AStationsMarkShowsWhatItHoldsAfterARelaunch) {
    Place(SMELTER, {1, 2});
    // Pays for two batches: one made ready with gold now, one left to finish during the restart.
    Give({{PLANK, 4}, {IRON_ORE, 4}});
    Open(SMELTER);
    Tap("Column/Craft");
    Tap("Skip");
    ASSERT_EQ(TextAt("Take/Count"), "1");
    Tap("Column/Craft");
    Tap("Close");
    Restart(60);
    const SceneNode& marks = *NodeOf(SMELTER).FindDescendant("Marks");
    ASSERT_GT(marks.GetChildCount(), 0);
    // Fading by an ancestor also hides the mark, so the opacity is multiplied up to the root and
    // must come out as exactly 1.
    float alpha = 1;
    for (const SceneNode* node = &marks; node; node = node->GetParent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        alpha *= group ? group->alpha : 1;
    }
    EXPECT_EQ(alpha, 1) << "the mark over the smelter is hidden";
    const Rect drawn = RectTransform::Of(const_cast<SceneNode&>(marks)).GetScreenRect();
    for (const Rect& part : ClearOfHud::ListHudParts()) {
        EXPECT_FALSE(part.Overlaps(drawn)) << "the mark lies on the HUD";
    }
}

// The raft is switched off and on again, as when it is hidden, without being built anew: each station is
// still the one on the raft, a full catcher still shows its bottle, and a station's marks show what its
// record holds now, though that changed while it was off.
TEST_P(StationTest, StationsSwitchedOffAndOnShowWhatTheirRecordsHold) {
    Place(RAIN_CATCHER, {0, 0});
    Place(GRILL, {0, 2});
    Place(SMELTER, {1, 2});
    Place(GARDEN, {2, 2});
    Give({{RAW_FISH, 2}, {PLANK, 4}, {IRON_ORE, 4}, {POTATO, 1}, {PALM_LEAF, 1}});
    for (const Id station : {GARDEN, SMELTER, GRILL}) {
        Open(station);
        Tap("Column/Craft");
        Tap("Close");
    }
    // Fills the catcher through its manager, so the test need not wait for the bottle to appear by
    // itself.
    Context::GetProjectContainer().Resolve<RainCatcherManager>().Fill();
    driver->RunFrames(3);
    // Held across the switch on purpose: the check at the end then concerns this very object,
    // which is still there because the raft is not rebuilt.
    const auto& catcher = *NodeOf(RAIN_CATCHER).GetComponent<RainCatcherBeh>();
    ASSERT_TRUE(catcher.notificator->IsActiveSelf());
    const auto marksOver = [](Id station) {
        const auto* view = NodeOf(station).GetComponentInChildren<FloatingCraftProgressView>();
        return view->marks->GetChildCount();
    };
    ASSERT_GT(marksOver(GRILL), 0);

    // The constructions' common parent; switching it off makes their views inactive while the
    // records go on existing.
    SceneNode& raft = *NodeOf(GRILL).GetParent();
    raft.SetActive(false);
    // The record changes while the grill's view is inactive, so the view must read it again when
    // it is switched on to show no marks.
    WorkstationExtension::TakeAllOwed(*Production().GetWorkstation(*Find(GRILL)));
    raft.SetActive(true);
    driver->RunFrames(3);

    for (const Id station : {RAIN_CATCHER, GRILL, SMELTER, GARDEN}) {
        EXPECT_FALSE(RaftRenderer::GetConstructionBeh(Find(station).get())->IsNewConstruction()) << station;
    }
    EXPECT_TRUE(catcher.notificator->IsActiveSelf()) << "the full catcher's bottle is gone";
    EXPECT_EQ(marksOver(GRILL), 0) << "the grill still shows the fish taken off it";
    // The smelter's record was left alone, so its marks must remain: clearing everything on the
    // switch would not pass.
    EXPECT_GT(marksOver(SMELTER), 0);
}

TEST_P(StationTest, TheEngineIsAssembledFromDraggedPartsAndFuelled) {
    Place(BROKEN_ENGINE, {0, -1});
    // The order matters: the first five items fill pockets 0 to 4 in the order of the engine's
    // parts, so below a part is dragged from the pocket with its own index.
    Give({{BOILER, 1}, {PISTON, 1}, {PROPELLER, 1}, {GEAR, 6}, {IRON_INGOT, 6}, {COAL, 7}});
    Open(BROKEN_ENGINE);
    const auto drag = [this](int pocket, int part) {
        driver->Drag(
            *FindMiddle(NodeAt("SteamEngineCollectorView").FindDescendant("Pockets")->GetChild(pocket)),
            *FindMiddleAt("Part" + std::to_string(part)));
        driver->RunFrames(2);
    };
    // The parts on sale are the gears and iron: offered while they are missing, and not once they are in.
    Tap("Column/Buy");
    driver->Wait(1.5);
    EXPECT_EQ(ListOpenWindows(), std::vector<std::string>{"Offer"});
    Tap("Close");
    Open(BROKEN_ENGINE);
    // Drags the piston to the boiler's place, which must refuse it and leave it in the pocket.
    drag(1, 0);
    EXPECT_EQ(Carried(PISTON), 1) << "it is not a boiler";
    // Part 2, the propeller, is left out. Four parts of five give the 80% shown, and the gears
    // take 4 of the 6 carried.
    for (const int part : {0, 1, 3, 4}) {
        drag(part, part);
    }
    EXPECT_EQ(Carried(GEAR), 2);
    EXPECT_TRUE(Shows("80%"));
    Tap("Part2");
    Look("engine_parts");
    EXPECT_FALSE(IsShown("Column/Buy")) << "only the propeller is missing, which is not on sale";
    ASSERT_TRUE(IsShown("Assemble"));
    Tap("Assemble");
    EXPECT_EQ(Find(BROKEN_ENGINE)->GetModel(), Model(BROKEN_ENGINE)) << "not yet whole";
    Tap("Close");
    Open(BROKEN_ENGINE);
    EXPECT_TRUE(Shows("80%")) << "the parts stay in";
    // Emptied pockets keep their place, so the propeller is still found at index 2.
    drag(2, 2);
    Tap("Assemble");
    ASSERT_EQ(Find(BROKEN_ENGINE)->GetModel(), Model(ENGINE));
    Look("engine_empty");
    EXPECT_EQ(TextAt("Load/Face/Amount"), "7");
    Tap("Load");
    // Seven coals make 35%, so one is worth 5% and an empty engine holds 20.
    EXPECT_TRUE(Shows("35%"));
    EXPECT_EQ(Carried(COAL), 0);
    EXPECT_FALSE(IsShown("Load/Face/Amount")) << "with no coal left a press takes none";
    Look("engine_fuelled");
    Tap("Close");
    EXPECT_TRUE(ListOpenWindows().empty());

    // With more coal than fits, the button tells what a load takes, and takes that.
    Give({{COAL, 20}});
    Open(ENGINE);
    // With 7 of 20 already inside, 13 fit. Of the 20 coals now carried, 7 are left after the load.
    EXPECT_EQ(TextAt("Load/Face/Amount"), "13");
    Tap("Load");
    EXPECT_EQ(Carried(COAL), 7);
    EXPECT_TRUE(Shows("100%"));
    EXPECT_FALSE(CanTap("Load"));
    EXPECT_FALSE(IsShown("Load/Face/Amount"));
}

TEST_P(StationTest, AHarpoonUpgradeIsSoldOnceAndShowsOnTheModel) {
    Place(HARPOON, {1, 2});
    Give({{SCRAP, 12}, {ROPE, 4}});
    Open(HARPOON);
    Look("harpoon_new");
    const SceneNode& barbs = *NodeOf(HARPOON).FindDescendant("Barbs");
    EXPECT_FALSE(barbs.IsActiveSelf());
    // The place is measured once, before the first tap, so that the second lands on the same spot
    // even if the window has changed by then.
    const Vec2 buy = *FindMiddleAt("Column/Buy");
    driver->Tap(buy);
    driver->Tap(buy);
    // One sale costs 6 of the 12 scrap; a second would have left none.
    EXPECT_EQ(Carried(SCRAP), 6);
    EXPECT_EQ(Find(HARPOON)->GetHarpoonDamage(Production()), 15);
    EXPECT_TRUE(barbs.IsActiveSelf());
    Look("harpoon_fitted");

    for (const std::string upgrade : {"spyglass", "winch", "spring"}) {
        Tap("Upgrades/" + upgrade);
        Look("harpoon_" + upgrade);
    }
    // Acts on the spring, the last upgrade chosen in the loop. The unchanged damage shows that
    // nothing was fitted.
    Tap("Column/Buy");
    EXPECT_EQ(Find(HARPOON)->GetHarpoonDamage(Production()), 15) << "the spring cannot be paid for";
}

TEST_P(StationTest, TheGradeGaugeReachesToTheNextGrade) {
    Place(WORKBENCH, {1, 2});
    Ref<ConstructionUpgradeProgressByLevels> gauge;
    // Binds the two bars and two texts that the gauge works with, so it can be tried alone without
    // the upgrade window around it.
    const auto describe = [](ConstructionUpgradeProgressByLevels& view) {
        return kit::Widget("Bars").Add(
            {kit::Art().At({}).Bind(view.nextBar), kit::Art().At({}).Bind(view.currentBar),
             kit::Readout().At({}).Bind(view.currentText), kit::Readout().At({}).Bind(view.nextText)});
    };
    SceneNode& node = SceneNode::Create("Gauge");
    RectTransform::Of(node).SetSize({300, 20});
    kit::View<ConstructionUpgradeProgressByLevels>(describe).Bind(gauge).BuildOn(node);

    gauge->SetProgress(*Find(WORKBENCH));
    // On a gauge 300 wide the workbench's own grade reaches a third, 100, and the next grade two
    // thirds, 200. The next grade's text sits at 150, halfway between those ends.
    EXPECT_EQ(gauge->currentBar->GetSize(), Vec2(100, 20));
    EXPECT_EQ(gauge->nextBar->GetSize(), Vec2(200, 20));
    EXPECT_EQ(RectTransform::Of(gauge->nextText->GetNode()).GetAnchoredPosition().x, 150);
}

// The language also becomes the suffix of the test's name, which GoogleTest allows to hold just
// letters, digits and underscores; a code with a hyphen would need converting here.
INSTANTIATE_TEST_SUITE_P(Languages, StationTest, testing::Values("en", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

} // namespace tide
