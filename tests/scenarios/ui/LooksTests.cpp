/*
 * Plays the game through a driver that taps, drags and waits, then checks what is drawn: tints,
 * mean colours, type sizes, and the places and overlaps of screen rectangles. The fixtures differ
 * in the game they prepare, and their tests act through the shared driver, which has to run frames
 * or wait after an action before anything is measured. Canvas rectangles count from the foot of
 * the screen, while the driver's taps and the UI list count from the top, so FlipY stands where
 * the two meet. Several tests measure once before a step and once after it and compare the two,
 * which needs no stored picture.
 */
#include "content/screens/kit/Theme.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/scene/ObjectId.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/services/offers/MyOffersExtension.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/offers/OfferNotificatorView.h"
#include "game/world/map/GlobalMapZoomer.h"
#include "game/world/map/ScenarioLocationView.h"
#include "platform/storage/Files.h"
#include "scenarios/items/BelongingsScenario.h"
#include "scenarios/items/WindowScenario.h"
#include "scenarios/tutorial/TutorialScenario.h"
#include "support/TutorialPupil.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

/// A new game on a raft of four floors by three, with a workbench and a box on it.
class LooksTest : public BelongingsScenario {
protected:
    static constexpr const char* FLOOR = "184";
    static constexpr const char* BOX = "1206";
    static constexpr const char* WORKBENCH = "1217";

    // Raft() dereferences the raft at once, so the base set-up has to run before the first cell is
    // looked at.
    void SetUp() override {
        BelongingsScenario::SetUp();
        // The cells are numbered row by row: cell 7 is column 7 % 4 = 3 of row 7 / 4 = 1. A cell
        // that already has a basement is skipped, so no second floor is put there.
        for (int cell = 0; cell < 12; ++cell) {
            if (const Vector2i place{cell % 4, cell / 4}; !Raft().GetBasementAtPosition(place)) {
                Place(FLOOR, place);
            }
        }
        // The stations come after the loop, when the cells under them have their floor: {1, 2} is
        // cell 9 and {3, 0} is cell 3.
        Place(WORKBENCH, {1, 2});
        Place(BOX, {3, 0});
    }

    static GameRaft& Raft() { return *InjectHelper::GetGameRaft(); }
    // Items are the default; a caller that wants a construction has to name its type, as Place and
    // Open do.
    template <class T = models::ItemModel> static const T* Model(const char* id) {
        return DataEditor::GetModelByBexelId<T>(id);
    }

    void Place(const char* model, Vector2i cell) {
        Raft().PlaceConstruction(
            GameConstruction::Instantiate(*Model<models::ConstructionModel>(model), cell),
            /*force=*/true);
        driver->RunFrames(3);
    }

    // The depth of the projected point is dropped, so the piece has to stand in front of the
    // camera. The flip turns a point 100 px above the foot of a 720 px screen into one 620 px
    // below its top, which is what the driver taps.
    static Vec2 ScreenPointOf(const GameConstruction& construction) {
        return FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(construction.GetWorldPosition())));
    }
    static bool Has(std::string_view path) { return !FindNodesAt(path).empty(); }

    // The raft has to hold a piece of this model, as the result of the search is dereferenced.
    // Whatever window is open ends the wait, so a test closes the last one before it opens the
    // next. A failed ASSERT leaves this method alone, and the calling test runs on, marked as
    // failed.
    void Open(const char* model) {
        driver->Tap(ScreenPointOf(*Raft().GetGameConstruction(Model<models::ConstructionModel>(model))));
        ASSERT_TRUE(driver->WaitUntil([] { return !ListOpenWindows().empty(); }, 10));
        driver->RunFrames(3);
    }

    void Tap(std::string_view path) {
        driver->TapNode(path);
        driver->RunFrames(3);
    }

    /// Every control of the open window that cannot be used now is drawn paler than one that can.
    static int ExpectLockedControlsLookLocked() {
        // The number is handed back so that a caller can demand at least one; with no locked
        // control in the window the loop would pass without having compared anything.
        int locked = 0;
        for (const Selectable* control : NodeAt("Windows").GetComponentsInChildren<Selectable>()) {
            // A control without a target graphic has no tint to read and is not counted.
            if (!control->IsInteractable() && control->targetGraphic) {
                ++locked;
                // White leaves a graphic's colours as they are, so a different tint is taken as
                // the locked look. How much paler it is goes unmeasured.
                EXPECT_NE(control->targetGraphic->GetStateTint(), Color::White())
                    << control->GetNode().GetPath() << " cannot be used but looks as if it could";
            }
        }
        return locked;
    }
};

TEST_F(LooksTest, AnUpgradeThatAWorkingStationRefusesLooksLockedAndTheStorageArrowsLookPrinted) {
    // The level and the items are given before the workbench opens, so its pages are opened with
    // them already in hand.
    GameData::GetGameProgress()->GetPlayerInfo().SetLevel(3);
    // The first pair alone names its type; the braces after it take theirs from it.
    for (auto [item, count] : {std::pair{"4", 12}, {"1002", 6}, {"1004", 6}, {"311", 1}}) {
        InjectHelper::GetInventoryController()->PickUpItem(Model(item), count);
    }
    Open(WORKBENCH);
    // The craft starts first and its window stays open, so that the upgrade page is reached while
    // the station is at work.
    Tap("Column/Craft");
    Tap("OpenUpgrade");
    Inspect("upgrade_while_working");
    EXPECT_GE(ExpectLockedControlsLookLocked(), 1) << "the upgrade waits for the craft";
    Tap("Close");

    Open(BOX);
    Inspect("storage");
    for (const Image* arrow : NodeAt("Arrows").GetComponentsInChildren<Image>()) {
        EXPECT_EQ(arrow->GetColor(), kit::FADED_INK) << "printed like the hint beside them, not a button";
    }
}

/// A station's grade stars stand where they stood as its upgrade page opens and as the player goes back, on
/// a workbench and on a storage box: where the way back came in beside them, they jumped 70 px sideways.
TEST_F(LooksTest, TheGradesStarsStayPutAsTheUpgradePageOpensAndCloses) {
    // Gives the middles in the order of the children, so that comparing two lists compares each
    // star with itself. A star without a middle is entered as (-1, -1): it keeps its place in the
    // list, and its loss shows as one difference without shifting the others.
    const auto stars = [] {
        std::vector<std::pair<float, float>> middles;
        for (const SceneNode* star : NodeAt("ConstructionUpgradeHeader/Stars").GetChildren()) {
            const Vec2 middle = FindMiddle(*star).value_or(Vec2{-1, -1});
            middles.emplace_back(middle.x, middle.y);
        }
        return middles;
    };
    for (const char* station : {WORKBENCH, BOX}) {
        Open(station);
        // Taken before anything is tapped. Both later lists are compared with this one exactly,
        // with no allowance for rounding.
        const auto onThePage = stars();
        // Two empty lists would be equal, so the first has to hold something for the comparisons
        // to mean anything.
        ASSERT_FALSE(onThePage.empty()) << station;
        Tap("OpenUpgrade");
        // The way back shows that the upgrade page is really there; if the tap had opened nothing,
        // the stars would have stayed put and the test would have passed.
        ASSERT_TRUE(Has("Back")) << station;
        EXPECT_EQ(stars(), onThePage) << station << ": as its upgrade page opens";
        Tap("Back");
        EXPECT_FALSE(Has("Back")) << station;
        EXPECT_EQ(stars(), onThePage) << station << ": back from its upgrade page";
        Tap("Close");
    }
}

TEST_F(LooksTest, TheDevelopersLogButtonLiesOverTheDeveloperWindowButUnderEveryOther) {
    constexpr Vec2 START{200, 200};
    // Searches the listed UI for a button whose path begins with the console's node. The test
    // reads a button missing from that list as one that a window covers.
    const auto reachesLog = [] {
        return std::ranges::any_of(ListUi(), [](const UiItem& item) {
            return item.isButton && item.node->GetPath().starts_with("DebugConsole/");
        });
    };
    driver->TapText("Bag");
    // Five strokes of 150 px, all from the same start: the first ends at (200, 350). Their order
    // matters, as the window named below has to be open after exactly this sequence.
    for (const Vec2 way : {Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)}) {
        driver->Drag(START, START + way * 150.0f, 0.05);
    }
    // With no window open, at(0) throws and the test fails there, where an index in brackets would
    // read past the end.
    ASSERT_EQ(ListOpenWindows().at(0), "Strange");
    EXPECT_TRUE(reachesLog()) << "what the developer window does is told in the log";
    // With every window closed, the log's button can no longer owe its place to the developer
    // window: it has to outlive it.
    GUIManager::GetInstance()->CloseAll(true);
    driver->RunFrames(3);
    EXPECT_TRUE(reachesLog()) << "it stays for the run";
    driver->TapText("Bag");
    Inspect("inventory_after_developer");
    EXPECT_FALSE(reachesLog()) << "the window's frame lies over it";
}

TEST_F(LooksTest, TheBuildStripShowsItsCountsBesideThePicturesNotOnThem) {
    driver->TapNode("BuildButton");
    driver->RunFrames(3);
    Inspect("build_strip");
    // Entries with an empty text have no count to misplace and are skipped; this counter makes
    // sure that at least one was compared.
    int counted = 0;
    for (SceneNode* entry : FindNodesAt("Entries/ConstructionEntry")) {
        // The component is dereferenced unchecked, so each node at this path has to carry a
        // BaseItem.
        const BaseItem& item = *entry->GetComponent<BaseItem>();
        if (!item.text->GetText().empty()) {
            ++counted;
            const Rect picture = RectTransform::Of(item.image->GetNode()).GetScreenRect();
            EXPECT_FALSE(picture.Overlaps(RectTransform::Of(item.text->GetNode()).GetScreenRect()))
                << item.text->GetText();
        }
    }
    EXPECT_GT(counted, 0);
}

/// The mean colour of what is drawn over the node's rectangle, in a picture whose top row comes first.
Color MeanColourOver(const Screenshot& frame, SceneNode& node) {
    // The bounds are cut to whole pixels and not clipped to the frame, so the node is expected to
    // lie on the screen.
    const Rect area = RectTransform::Of(node).GetScreenRect();
    Color sum{0, 0, 0, 0};
    int count = 0;
    for (int x = static_cast<int>(area.GetMin().x); x < static_cast<int>(area.GetMax().x); ++x) {
        for (int y = static_cast<int>(area.GetMin().y); y < static_cast<int>(area.GetMax().y); ++y) {
            // The rectangle counts rows from the foot and the picture from the top: at a height of
            // 720, y = 0 reads row 719.
            const Color pixel = frame.GetPixel(x, frame.height - 1 - y);
            sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, 0};
            ++count;
        }
    }
    // A rectangle that holds no whole pixel leaves the count at 0; dividing by 1 then gives black,
    // where dividing by 0 would give no number at all.
    const auto share = static_cast<float>(std::max(count, 1));
    return {sum.r / share, sum.g / share, sum.b / share, 1};
}

TEST_F(LooksTest, TheBuildStoresOpenTabLooksPlainlyOtherThanTheTabToChoose) {
    // Summed over the three channels: a shade of one colour stays well under it, two colours of the kit over.
    constexpr float PLAIN_DIFFERENCE = 0.3f;
    // Drawing is switched on before the store opens, since this test compares captured pixels and
    // not nodes alone.
    driver->SetDrawing(true);
    driver->TapNode("BuildButton");
    driver->Wait(0.5);
    const auto looks = [this] {
        // One capture serves both tabs, so that their colours belong to the same moment.
        const Screenshot frame = driver->Capture();
        return std::pair{MeanColourOver(frame, NodeAt("RaftTab")),
                         MeanColourOver(frame, NodeAt("InventoryTab"))};
    };
    // Adds up the distances of the three channels: (0.8, 0.6, 0.4) against (0.6, 0.5, 0.3) gives
    // 0.2 + 0.1 + 0.1 = 0.4, which is over the limit of 0.3.
    const auto difference = [](Color one, Color other) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
    };
    const auto [raftOpen, inventoryNotChosen] = looks();
    EXPECT_GT(difference(raftOpen, inventoryNotChosen), PLAIN_DIFFERENCE) << "a shade apart";
    Tap("InventoryTab");
    driver->Wait(0.5);
    const auto [raftNotChosen, inventoryOpen] = looks();
    // Here different tabs in the same state are compared across the two captures. The limit drops
    // to 0.1, which leaves room for their different labels but not for another colour.
    EXPECT_LT(difference(raftOpen, inventoryOpen), PLAIN_DIFFERENCE / 3) << "the open tab looks one way";
    EXPECT_LT(difference(raftNotChosen, inventoryNotChosen), PLAIN_DIFFERENCE / 3) << "and the other another";
}

TEST_F(LooksTest, ADamagedPiecesRepairButtonGivesWayToItsDescription) {
    for (const auto& floor : Raft().GetConstructions()) {
        // Half of what the model allows leaves the piece damaged but not used up. It is done
        // before building starts, so that every corner tapped below has something to repair.
        floor->SetDurability(floor->GetModel()->durability / 2);
    }
    driver->TapNode("BuildButton");
    driver->RunFrames(3);
    int repairs = 0;
    // The raft's four corners, which lie in different parts of the screen and so give the panel
    // and the description different room.
    for (const Vector2i cell : {Vector2i{0, 0}, Vector2i{3, 0}, Vector2i{0, 2}, Vector2i{3, 2}}) {
        // Folds the cell into one number for the failure message: {3, 2} reads as 32.
        SCOPED_TRACE(cell.x * 10 + cell.y);
        driver->Tap(ScreenPointOf(*Raft().GetBasementAtPosition(cell)));
        driver->Wait(0.5);
        // A corner without the button does not stop the loop; it is missing from the count, which
        // has to come to 4 at the end, and the other corners are still checked.
        if (Has("RepairPanel/Repair")) {
            ++repairs;
            const Rect description =
                RectTransform::Of(NodeAt("ConstructionDescriptionPopup").GetChild(0)).GetScreenRect();
            EXPECT_FALSE(RectTransform::Of(NodeAt("RepairPanel")).GetScreenRect().Overlaps(description));
        }
    }
    Inspect("repair_and_description");
    EXPECT_EQ(repairs, 4);
}

/// The late save, whose chart shows every sea.
class ChartTest : public WindowScenario {
protected:
    void SetUp() override {
        // The save is written before the launch, so that the game starts from it.
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        Launch({.size = {1280, 720}});
        AwaitHeroIn("Raft");
    }

    static Rect ScreenRectOf(SceneNode& node) { return RectTransform::Of(node).GetScreenRect(); }
};

TEST_F(ChartTest, ASeasNameIsSeenWholeWhenTheChartIsCentredOnItsMooring) {
    Open(WindowType::WorldMap);
    const std::vector<SceneNode*> names = FindNodesAt("SeaNames/Banner");
    const auto seas = NodeAt("Chart").GetComponentsInChildren<ScenarioLocationView>();
    // Names and seas are paired by index in the loop, which relies on both searches giving the
    // same order. Equal sizes keep the index in range but do not prove the pairing.
    ASSERT_EQ(names.size(), seas.size());
    for (std::size_t sea = 0; sea < seas.size(); ++sea) {
        SCOPED_TRACE(seas[sea]->GetNode().GetName());
        // As a tap on its buoy does.
        Scenes::FindComponent<GlobalMapZoomer>()->CenterOnView(RectTransform::Of(seas[sea]->GetNode()), false,
                                                               true);
        // Waits 0.1 longer than the glide lasts, so that the chart is at rest when it is measured.
        driver->Wait(GlobalMapZoomer::ANIMATION_DURATION + 0.1);
        const Rect name = ScreenRectOf(*names[sea]);
        // What the viewport leaves of the name equals the name only if nothing is cut: of a name
        // 100 px wide with 10 px outside, 90 px would remain.
        EXPECT_EQ(name.Intersection(ScreenRectOf(NodeAt("WinWorldMap/Viewport"))), name)
            << "cut by the frame";
        EXPECT_FALSE(name.Overlaps(ScreenRectOf(NodeAt("WinWorldMap/Ribbon"))));
        EXPECT_FALSE(name.Overlaps(ScreenRectOf(NodeAt("WinWorldMap/Close"))));
    }
    Inspect("chart_on_the_last_sea");
}

TEST_F(ChartTest, TheChartShowsOnlyInsideItsFrame) {
    // From the outer edge of the frame's art to its inner line.
    constexpr float FRAME_ART_WIDTH = 31;
    Open(WindowType::WorldMap);
    const RectTransform& border = RectTransform::Of(NodeAt("WinWorldMap/Border"));
    const Rect outer = border.GetScreenRect();
    // Screen pixels to one canvas unit, measured on the border itself: 1000 units drawn 1500 px
    // wide give 1.5, and the 31 units of art then come to 46.5 px.
    const float scale = outer.size.x / border.GetRect().size.x;
    const Rect view = ScreenRectOf(NodeAt("WinWorldMap/Viewport"));
    const Vec2 inset = Vec2(FRAME_ART_WIDTH * scale);
    // The left edge, the foot and the right edge lie in by the width of the art, to within a pixel
    // of rounding.
    EXPECT_NEAR(view.GetMin().x, outer.GetMin().x + inset.x, 1);
    EXPECT_NEAR(view.GetMin().y, outer.GetMin().y + inset.y, 1);
    EXPECT_NEAR(view.GetMax().x, outer.GetMax().x - inset.x, 1);
    // Above, the chart stops at the foot of the title, so that nothing of it rests under the title.
    EXPECT_NEAR(view.GetMax().y, ScreenRectOf(NodeAt("WinWorldMap/Ribbon")).GetMin().y, 1);
}

/// A new game, with a bandage in the first pocket.
class PopupOverWindowTest : public WindowScenario {
protected:
    // Nothing is launched here, since each test chooses its screen; LaunchAt does the work and is
    // called several times within one test.
    void SetUp() override {}

    void LaunchAt(PixelSize size) {
        Launch({.size = size});
        AwaitHeroIn("Raft");
        // Set once the game is running. The popup test later looks for the item by its name in
        // this language, "Venda".
        BackendLocalization::ChangeLanguage("es");
        // The first pocket is the place that the popup test taps as index 0.
        ItemInSlotExtension::PutNewItemInSlot(Pockets().GetItemSlots()[0]->GetItemInSlot(), Item("1034"), 8);
    }
};

TEST_F(PopupOverWindowTest, AnItemsPopupHangsItsRibbonBelowTheInventorysRibbon) {
    // The shapes range from 1.33 to 2.37 times as wide as high, and each one starts the game anew.
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}}) {
        SCOPED_TRACE(size.width);
        LaunchAt(size);
        Open(WindowType::Inventory);
        driver->Tap(PlaceIn("Pockets", 0));
        driver->TapNode("UseInfoDiscardButtonsView/Info");
        driver->RunFrames(3);
        // Has to hold before the ribbons are sought: without the popup, the search in its layer
        // could find none, and its result is dereferenced.
        ASSERT_TRUE(Shows("Venda"));
        Inspect("item_popup_over_inventory_" + std::to_string(size.width));
        // Both the popup and the inventory have a node of this name, so the search is kept to one
        // layer.
        const auto ribbonIn = [](std::string_view layer) {
            return RectTransform::Of(*NodeAt(layer).FindDescendant("Ribbon")).GetScreenRect();
        };
        EXPECT_FALSE(ribbonIn("Popups").Overlaps(ribbonIn("Windows")));
    }
}

TEST_F(PopupOverWindowTest, TheStatLinesOfEveryRecipeShareOneTypeSize) {
    // The value and the name of every line shown, each drawn at what its style asks; none shrunk on its own.
    const auto findShrunk = [] {
        std::vector<std::string> shrunk;
        for (const Text* text : NodeAt("Windows").GetComponentsInChildren<Text>()) {
            const bool isStat = text->GetNode().GetPath().find("/Stats/") != std::string::npos;
            // Half a unit is left to rounding: a style of 20 shown at 19.6 passes, and at 19.4 it
            // is listed. Lines that are not shown are passed over.
            if (isStat && text->GetNode().IsActiveInHierarchy() &&
                text->GetShownFontSize() < text->GetFontSize() - 0.5f) {
                shrunk.push_back(fmt::format("{} at {:.1f}", text->GetText(), text->GetShownFontSize()));
            }
        }
        return shrunk;
    };
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}}) {
        LaunchAt(size);
        for (const char* language : {"en", "es"}) {
            // The language changes in the running game, so one launch for each size serves both
            // languages.
            BackendLocalization::ChangeLanguage(language);
            for (const models::RecipeModel* recipe : DataEditor::GetRecipeModels()) {
                Open(WindowType::Craft, recipe);
                SCOPED_TRACE(fmt::format("{} {} {}", size.width, language, recipe->bexelId));
                EXPECT_THAT(findShrunk(), testing::IsEmpty());
            }
        }
        // The picture is taken after the loop and so in Spanish, the last language set.
        Open(WindowType::Craft, DataEditor::FindFirstRecipeForItem(Item("1034")));
        Inspect(fmt::format("bandage_recipe_{}", size.width));
    }
}

/// A newcomer's game.
class TutorialLooksTest : public TutorialScenario {
protected:
    /// The hand lies neither over its target nor over a text of a window, which is read to follow the step;
    /// at what is dragged, as the stick, its finger lies on it to show the drag.
    static void ExpectClear(const Rect& hand, const Rect& target, bool isDragged) {
        SCOPED_TRACE(SavedStep());
        // Unequal to the negated flag means equal to the flag: at a target that is dragged the
        // hand has to overlap, and at any other it must not.
        EXPECT_NE(hand.Overlaps(target), !isDragged);
        // An item's y grows downward in the list, so its position plus its height is its foot,
        // which becomes the low corner once flipped. On a 720 px screen an item from 100 to 140
        // turns into one from 580 to 620.
        for (const UiItem& item : ListUi()) {
            // The list measures from the top, the canvas from the bottom.
            const Rect text = Rect::FromCorners(FlipY(item.rect.GetMin() + Vec2(0, item.rect.size.y)),
                                                FlipY(item.rect.GetMin() + Vec2(item.rect.size.x, 0)));
            // Leaves out texts whose box takes a quarter of the screen or more; at 1280x720 the
            // limit is 230,400 square pixels.
            const bool isSmall = text.size.x * text.size.y < Screen::GetSize().x * Screen::GetSize().y / 4;
            // A text that meets the target is excused here, since the hand's place at its target
            // is judged by the first check.
            if (isSmall && !item.text.empty() &&
                item.node->GetPath().starts_with("GUI/MainCanvas/Windows/") && !target.Overlaps(text)) {
                EXPECT_FALSE(hand.Overlaps(text)) << item.node->GetPath() << " " << item.text;
            }
        }
    }
};

/// What the button points at as it is drawn: the button itself over a control or a point, and over a thing
/// in the world its meshes, for the button there is a broad patch to tap.
Rect FindPointedOnScreen(const TutorialObjectButton& button) {
    const ObjectId* target = button.GetTarget();
    const Camera* camera = Camera::GetMain();
    // A target without a RectTransform is a thing in the world and is measured by its shape; with
    // no target or no camera, the button's own rectangle serves. A thing of which no shape is
    // found gives an empty rectangle.
    if (target && !target->GetComponent<RectTransform>() && camera) {
        return FindShapeOnScreen(*camera, target->GetNode()).value_or(Rect{});
    }
    return button.GetRectTransform().GetScreenRect();
}

/// At each size of screen and in both languages, as the rope and its count on the craft step and the word
/// on the recipe's card differ in size and place.
class TutorialHandLooksTest : public TutorialLooksTest,
                              public testing::WithParamInterface<std::tuple<PixelSize, const char*>> {};

TEST_P(TutorialHandLooksTest, TheHandCoversNothingOfWhatItPointsAt) {
    // Bounds the loop: 2000 glances with a wait of 0.25 at each. A tutorial that sticks then ends
    // in the failed check for "Shark" and not in an endless run.
    constexpr int PATIENCE = 2000;
    TutorialPupil pupil(Launch({.size = std::get<0>(GetParam())}));
    BackendLocalization::ChangeLanguage(std::get<1>(GetParam()));
    std::set<std::string> steps;
    for (int glance = 0; glance < PATIENCE && SavedStep() != "Shark"; ++glance) {
        driver->Wait(0.25);
        const auto* hand = Scenes::FindComponent<TutorialAnimatedPointer>();
        const auto* target = Scenes::FindComponent<TutorialObjectButton>();
        if (hand && target) {
            // Going on from here skips Obey as well, so the pupil holds still while the hand fades
            // in, and a step is not left before its hand could be measured.
            if (hand->image->GetColor().a < 1) {
                continue; // A newcomer reads the hand once it is there.
            }
            // Only steps whose hand was measured are noted, so the check at the end shows that
            // those four were looked at and not merely passed through.
            steps.insert(SavedStep());
            ExpectClear(RectTransform::Of(hand->image->GetNode()).GetScreenRect(),
                        FindPointedOnScreen(*target), target->IsTargetDragged());
        }
        // Comes after the measuring, as obeying may move the game to its next step and take the
        // hand away.
        pupil.Obey();
    }
    EXPECT_EQ(SavedStep(), "Shark");
    EXPECT_THAT(steps, testing::IsSupersetOf({"Walk", "Hook", "Craft", "Build"}));
}

// Three sizes by two languages make six runs; the tuple that GetParam returns follows the order
// given here, size first.
INSTANTIATE_TEST_SUITE_P(Displays, TutorialHandLooksTest,
                         testing::Combine(testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768},
                                                          PixelSize{2560, 1080}),
                                          testing::Values("en", "es")),
                         [](const testing::TestParamInfo<std::tuple<PixelSize, const char*>>& info) {
                             // Builds names such as 1280x720es. GoogleTest needs them unique and
                             // without spaces or dashes.
                             const PixelSize size = std::get<0>(info.param);
                             return fmt::format("{}x{}{}", size.width, size.height, std::get<1>(info.param));
                         });

/// The tutorial's raft at a screen of each shape.
class TutorialRaftLooksTest : public TutorialLooksTest, public testing::WithParamInterface<Vector2i> {};

TEST_P(TutorialRaftLooksTest, TheHammerOverTheBittenFootOfTheRaftStandsClearOfTheBuildStore) {
    TutorialPupil pupil(Launch({.size = {GetParam().x, GetParam().y}}));
    // The raft and its pieces are searched below, so the test stops here if the first act was not
    // finished.
    ASSERT_TRUE(pupil.FinishFirstAct());
    // The piece at the raft's foot bitten, as the first shark bites the newest deck there.
    GameConstructionBeh* foot = nullptr;
    // Measured on the screen and not in the world: the smallest value is the piece nearest the
    // foot of the screen.
    const auto height = [](const GameConstructionBeh* piece) {
        return Camera::GetMain()->WorldToScreenPoint(piece->GetNode().GetPosition()).y;
    };
    for (GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
        // The first piece is taken as it comes, and a later one replaces it only if it is strictly
        // lower, so of two equals the earlier stays.
        foot = !foot || height(piece) < height(foot) ? piece : foot;
    }
    ASSERT_TRUE(foot);
    const auto& bitten = foot->GetGameConstruction();
    // One point less than whole is enough to count as bitten, and no other piece is touched, which
    // is why exactly one hammer is expected at the end.
    bitten->SetDurability(bitten->GetModel()->durability - 1);
    Scenes::FindComponent<CurrentGameMode>()->SetGameMode(GameMode::ConstructionsStore);
    driver->Wait(1);
    // Listed once after the view has had time to settle, so that all marks are checked against the
    // same moment.
    const std::vector<UiItem> shown = ListUi();
    int marks = 0;
    for (const RepairNotificator* mark : Scenes::FindComponents<RepairNotificator>()) {
        if (mark->notificator->IsActiveInHierarchy()) {
            ++marks;
            // Compared by address with the controls listed: another button lying in the same place
            // does not pass for the hammer.
            const SceneNode& hammer = mark->button->GetNode();
            EXPECT_TRUE(std::ranges::any_of(
                shown, [&](const UiItem& item) { return item.isButton && item.control.Get() == &hammer; }))
                << "a hammer is not drawn where a finger reaches it: "
                << mark->GetNode().GetParent()->GetName();
        }
    }
    EXPECT_EQ(marks, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialRaftLooksTest,
                         testing::Values(Vector2i{1280, 720}, Vector2i{1024, 768}, Vector2i{2560, 1080}));

/// A new game with just three offers running, of which the raft puts the harpoon first and an island the
/// armour.
class OfferIconsTest : public WindowScenario {
protected:
    static std::vector<std::string> ListIcons() {
        // Keeps the order in which the search finds the icons, which the test takes for their
        // places.
        std::vector<std::string> ids;
        for (const OfferNotificatorView* icon :
             NodeAt("OfferIcons").GetComponentsInChildren<OfferNotificatorView>()) {
            ids.push_back(icon->GetId());
        }
        return ids;
    }
};

TEST_F(OfferIconsTest, EachOfferKeepsItsPlaceBetweenTheRaftAndAnIsland) {
    // This offer is withdrawn before the three are added; if another were still running, the check
    // for a size of 3 would fail.
    MyOffersExtension::Invalidate(Profile().GetOffers(), Find<models::StoreOffer>("9561"));
    for (const char* offer : {"1641", "5217", "5291"}) {
        ASSERT_TRUE(MyOffersExtension::AddNewOffer(Profile().GetOffers(), Find<models::StoreOffer>(offer)));
    }
    // Going ashore and back before the first list means that both lists are read after a change of
    // place.
    Land();
    Leave();
    const std::vector<std::string> onTheRaft = ListIcons();
    ASSERT_EQ(onTheRaft.size(), 3U);
    Land();
    // Compares the order as well as the offers: the same three in other places would fail.
    EXPECT_EQ(ListIcons(), onTheRaft);
}

} // namespace

} // namespace tide
