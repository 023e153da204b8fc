#include "drive/driver/Survey.h"
#include "drive/driver/monkey/PieceTapWatch.h"
#include "drive/driver/monkey/QuickTapWatch.h"
#include "drive/driver/monkey/Solids.h"
#include "drive/driver/monkey/StillButtonWatch.h"
#include "drive/driver/monkey/Watchdog.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Context.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sea.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/messages/CombatMessages.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RaftEnums.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/camera/CameraMoveBeh.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/building/ConstructionHelper.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/raft/special/HarpoonLogic.h"
#include "game/raft/special/RainCatcherManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/billboards/MarkerTap.h"
#include "game/ui/building/ConstructionItemBeh.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/overlays/TooltipPopup.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/ui/ScreenRules.h"
#include "support/ScenarioTest.h"

#include <set>

namespace tide {

namespace {

enum Id {
    PLANK = 4,
    FLOOR = 184,
    PLASTIC = 234,
    RAINWATER = 446,
    LANTERN = 1204,
    BOX = 1206,
    RAIN_CATCHER = 1210,
    WORKBENCH = 1217,
    HARPOON = 3572
};

/// Pixels across a button of the building widget, at the reference size.
constexpr float WIDGET_TOUCH_SIZE = 80;

/// A new game, whose four floors lie from (0, 0) to (1, 1).
class BuildingTest : public ScenarioTest {
protected:
    void SetUp() override { Start(); }

    void Start(DriverOptions options = {}) {
        Launch(options);
        ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
        driver->Wait(2);
    }

    static GameRaft& Raft() { return *InjectHelper::GetGameRaft(); }
    static GameMode GetMode() { return Scenes::FindComponent<CurrentGameMode>()->GetGameMode(); }
    static bool IsShown(std::string_view path) { return !FindNodesAt(path).empty(); }

    template <class T = models::ItemModel> static const T* Model(Id id) {
        return DataEditor::GetModelByBexelId<T>(std::to_string(id));
    }
    static void Give(Id item, int amount) {
        InjectHelper::GetInventoryController()->PickUpItem(Model(item), amount);
    }
    static int Carried(Id item) {
        return InjectHelper::GetInventoryController()->GetCarriedCount(Model(item));
    }

    GameRaft::Construction Place(Id model, Vector2i cell) {
        const auto construction =
            GameConstruction::Instantiate(*Model<models::ConstructionModel>(model), cell);
        EXPECT_TRUE(Raft().TryToPlaceConstruction(construction, false));
        driver->RunFrames(3);
        return construction;
    }

    static Vec2 OnScreen(Vector2i cell, float height = 0) {
        const Vec3 point = ConstructionModelExtension::BoardToWorld(cell) + axis::UP * height;
        return FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(point)));
    }

    void Tap(std::string_view path) {
        driver->TapNode(path);
        driver->Wait(0.4);
    }

    void TapCell(Vector2i cell, float height = 0) {
        driver->Tap(OnScreen(cell, height));
        driver->RunFrames(2);
    }

    /// A new floor chosen in the store, and the view set so that `cell` stands a little below the top of
    /// the screen, at its middle; false where no floor could be chosen.
    [[nodiscard]] bool ChooseAFloorWithACellByTheTop(Vector2i cell) {
        constexpr float TOP_SHARE = 0.12f;
        Give(PLANK, 3);
        Give(PLASTIC, 2);
        Tap("BuildButton");
        Tap("Entries/ConstructionEntry");
        if (!ConstructionHelper::GetCurrentConstruction()) {
            return false;
        }
        SceneNode& eye = Camera::GetMain()->GetNode();
        const Vec3 at = ConstructionModelExtension::BoardToWorld(cell);
        const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(Screen::GetSize() * Vec2(0.5f, TOP_SHARE)));
        eye.SetPosition(eye.GetPosition() + Flattened(at - ray.GetPoint(-ray.origin.y / ray.direction.y)));
        driver->RunFrames(2);
        return true;
    }

    /// A floor chosen and then no longer paid for, whose Accept leaves it chosen; the widget's row of
    /// buttons.
    const SceneNode& ChooseAFloorNotPaidFor() {
        Give(PLANK, 3);
        Give(PLASTIC, 2);
        Tap("BuildButton");
        Tap("Entries/ConstructionEntry");
        TapCell({2, 1});
        InjectHelper::GetInventoryController()->TakeItems(Model(PLANK), 3);
        return *FindNodesAt("WinConstruction/Buttons").at(0);
    }

    /// Stands the hero under the end of the row where Accept rests as laid out, so that the row steps aside
    /// past him with Accept nearest.
    static void StandHeroUnderTheAcceptEnd(const Rect& atRest) {
        SceneNode& hero = *InjectHelper::GetPlayerTrm();
        const Ray ray = Camera::GetMain()->ScreenPointToRay(
            {atRest.GetMax().x - WIDGET_TOUCH_SIZE / 2, atRest.GetCenter().y});
        const float reach = (hero.GetPosition().y - ray.origin.y) / ray.direction.y;
        hero.SetPosition(ray.GetPoint(reach));
    }

    void DragFurniture(Vector2i from, Vector2i to) {
        driver->Drag(OnScreen(from, 0.3f), OnScreen(to), 0.1);
        driver->RunFrames(2);
    }

    void Die() {
        InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Health, -1000, HeroStatType::Health);
        driver->Wait(3);
    }

    static bool CanWalkOn(Vector2i cell) {
        const NavMeshFilter deck{.agentTypeId = NavMesh::FindAgentType("Humanoid").value(), .areaMask = 1};
        return NavMesh::SamplePosition(ConstructionModelExtension::BoardToWorld(cell), 0.3f, deck)
            .has_value();
    }

    /// The picture, the board and the save all tell the same story, and no preview is left about.
    static void ExpectAgreement() {
        const auto& saved = GameData::GetGameProgress()->GetRaft().GetConstructions();
        ASSERT_EQ(std::ssize(Raft().GetConstructions()), saved.GetCount());
        EXPECT_EQ(std::ssize(Scenes::FindComponents<GameConstructionBeh>()), saved.GetCount());
        for (const auto& record : saved) {
            const auto construction = Raft().GetConstructionById(record->GetId());
            const SceneNode& node = RaftRenderer::GetConstructionBeh(construction.get())->GetNode();
            EXPECT_EQ(record->GetPosition(), construction->GetPosition());
            EXPECT_EQ(record->GetRotation(), construction->GetRotation());
            EXPECT_EQ(node.GetPosition(), construction->GetWorldPosition());
            EXPECT_EQ(node.GetLocalScale(), Vec3(1));
        }
        Board fresh(Raft());
        for (int radius = 0; radius <= 5; ++radius) {
            Board::CallMethodForAllCellsAroundCenter({}, radius, [&](Vector2i cell) {
                EXPECT_EQ(Raft().GetBoard().GetBoardCell(cell, true)->GetFlags(),
                          fresh.GetBoardCell(cell, true)->GetFlags())
                    << cell.ToString();
            });
        }
    }
};

TEST_F(BuildingTest, FloorsAreBuiltInARowUntilThePlanksRunOut) {
    Give(PLANK, 7);
    Give(PLASTIC, 6);
    EXPECT_FALSE(CanWalkOn({2, 1}));
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");

    const Vector2i first = ConstructionHelper::GetCurrentConstruction()->GetPosition();
    TapCell({-3, 1}); // Out on the water, further than a floor can join the raft.
    EXPECT_EQ(ConstructionHelper::GetCurrentConstruction()->GetPosition(), first);
    TapCell({0, 0});
    Tap("Accept"); // Locked, over a floor.
    EXPECT_EQ(Raft().GetRaftBasesCount(), 4);
    TapCell({2, 1});
    Tap("Accept");
    ASSERT_TRUE(ConstructionHelper::GetCurrentConstruction());
    const Vector2i suggested = ConstructionHelper::GetCurrentConstruction()->GetPosition();
    EXPECT_EQ((suggested - Vector2i{2, 1}).GetSqrMagnitude(), 1);
    Tap("Accept");

    EXPECT_TRUE(CanWalkOn({2, 1}) && CanWalkOn(suggested));
    EXPECT_EQ(Carried(PLANK), 1);
    EXPECT_EQ(Carried(PLASTIC), 2);
    ExpectAgreement();
    Tap("WinConstructionsStore/Row/Close");
    EXPECT_EQ(GetMode(), GameMode::MainGamePlay);
    EXPECT_TRUE(IsShown("BuildButton"));

    driver->Restart();
    driver->Wait(2);
    EXPECT_EQ(Raft().GetRaftBasesCount(), 6);
    ExpectAgreement();
}

/// The steps toward the cells beside a floor over which its logs show.
std::set<std::pair<int, int>> GetSidesWithLogs(Vector2i cell) {
    const auto floor = InjectHelper::GetGameRaft()->GetBasementAtPosition(cell);
    const SceneNode& look = RaftRenderer::GetConstructionBeh(floor.get())->GetNode();
    const SceneNode& logs = look.GetComponentInChildren<FoamMark>(Search::IncludeInactive)->GetNode();
    std::set<std::pair<int, int>> sides;
    for (const MeshRenderer* side : logs.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (side->IsEnabled()) {
            sides.emplace(RoundToInt(side->GetNode().GetForward().x),
                          RoundToInt(side->GetNode().GetForward().z));
        }
    }
    return sides;
}

TEST_F(BuildingTest, LogsShowOnlyOnTheSidesOfAFloorWhereNoOtherFloorLies) {
    using Sides = std::set<std::pair<int, int>>;
    EXPECT_EQ(GetSidesWithLogs({0, 0}), Sides({{-1, 0}, {0, -1}}));
    EXPECT_EQ(GetSidesWithLogs({1, 1}), Sides({{1, 0}, {0, 1}}));
    Place(FLOOR, {-1, 0});
    driver->Wait(0.5);
    EXPECT_EQ(GetSidesWithLogs({0, 0}), Sides({{0, -1}}));
    EXPECT_EQ(GetSidesWithLogs({-1, 0}), Sides({{-1, 0}, {0, -1}, {0, 1}}));
}

TEST_F(BuildingTest, FurnitureIsMovedTurnedStashedAndPlacedAgain) {
    const auto bench = Place(WORKBENCH, {0, 1});
    Tap("BuildButton");
    Tap("InventoryTab");

    DragFurniture({1, 1}, {3, 0});
    Tap("Rotate");
    Tap("Cancel");
    EXPECT_EQ(bench->GetPosition(), (Vector2i{0, 1}));
    EXPECT_EQ(bench->GetRotation(), RotationType::Top);
    ExpectAgreement();

    TapCell({1, 1}, 0.3f);
    Tap("Rotate");
    DragFurniture({0, 1}, {1, 1});
    Tap("Accept");
    EXPECT_EQ(bench->GetPosition(), (Vector2i{1, 0}));
    EXPECT_EQ(bench->GetRotation(), RotationType::Left);
    EXPECT_TRUE(CanWalkOn({0, 1}));
    EXPECT_FALSE(CanWalkOn({1, 0}));
    ExpectAgreement();

    // Held over another construction, it must not take that one's marks with it.
    Place(BOX, {0, 1});
    DragFurniture({1, 0}, {0, 1});
    Tap("Stash");
    EXPECT_EQ(Carried(WORKBENCH), 1);
    ExpectAgreement();

    Tap("Entries/ConstructionEntry");
    Tap("Accept");
    EXPECT_EQ(Carried(WORKBENCH), 0);
    EXPECT_TRUE(Raft().HasConstruction(Model<models::ConstructionModel>(WORKBENCH)));
    ExpectAgreement();
}

/// While the player furnishes, the full rain catcher's bottle mark steps aside: it answers no tap then, and
/// over the catcher's top it would take the tap that picks the catcher.
TEST_F(BuildingTest, TheRainCatchersMarkStepsAsideWhileBuilding) {
    const auto catcher = Place(RAIN_CATCHER, {1, 0});
    Context::GetProjectContainer().Resolve<RainCatcherManager>().Fill();
    driver->RunFrames(3);
    const SceneNode& piece = RaftRenderer::GetConstructionBeh(catcher.get())->GetNode();
    const auto isMarkShown = [&piece] {
        return piece.GetComponentInChildren<MarkerTap>()->canvas->GetNode().IsActiveInHierarchy();
    };
    ASSERT_TRUE(isMarkShown());
    Tap("BuildButton");
    Tap("InventoryTab");
    EXPECT_FALSE(isMarkShown());
    TapCell({1, 0}, 0.3f);
    EXPECT_TRUE(RaftRenderer::GetConstructionBeh(catcher.get())->IsSelected());
    Tap("Accept");
    Tap("WinConstructionsStore/Row/Close");
    EXPECT_TRUE(isMarkShown());
}

/// The middles of the faces of a piece as drawn that lie farthest toward each side and corner of the screen.
std::vector<Vec2> ListOutermostDrawnPoints(const SceneNode& piece) {
    std::vector<Vec2> drawn;
    for (const MeshRenderer* renderer : piece.GetComponentsInChildren<MeshRenderer>()) {
        const auto& corners = renderer->GetMesh()->GetVertices();
        const auto& indices =
            renderer->IsEnabled() ? renderer->GetMesh()->GetIndices() : std::vector<std::uint32_t>{};
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            const Vec3 middle = (corners[indices[at]].position + corners[indices[at + 1]].position +
                                 corners[indices[at + 2]].position) /
                                3.0f;
            const Vec3 point = renderer->GetNode().TransformPoint(middle);
            drawn.push_back(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(point))));
        }
    }
    std::vector<Vec2> points;
    for (const Vec2 toward : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(-1, 1), Vec2(-1, 0), Vec2(-1, -1),
                              Vec2(0, -1), Vec2(1, -1)}) {
        points.push_back(
            *std::ranges::max_element(drawn, {}, [toward](Vec2 point) { return Dot(point, toward); }));
    }
    return points;
}

/// Whatever the camera shows of a piece picks it in the tab that moves it: a tap toward each side and corner
/// of its drawing, on every kind, and on the harpoon with all its fittings whichever way its gun is turned.
TEST_F(BuildingTest, ATapAnywhereOnAPieceAsDrawnPicksIt) {
    constexpr float AIM_STEP = 45; // Degrees.
    Tap("BuildButton");
    for (const models::ConstructionModel* model : DataEditor::GetConstructionModels()) {
        if (model->type == ConstructionType::Base) {
            continue;
        }
        Tap(model->canPlaceInInventory ? "InventoryTab" : "RaftTab");
        // Where it may stand: on the floors, or moored before them, with nothing between it and the camera.
        const auto construction = GameConstruction::Instantiate(*model, {0, 0});
        for (const Vector2i cell :
             {Vector2i{0, 0}, Vector2i{0, -2}, Vector2i{0, -1}, Vector2i{2, 0}, Vector2i{-2, 0}}) {
            construction->SetPosition(cell);
            if (Raft().TryToPlaceConstruction(construction, false)) {
                break;
            }
        }
        ASSERT_TRUE(Raft().HasConstruction(model)) << model->assetName;
        driver->RunFrames(3);
        const GameConstructionBeh& piece = *RaftRenderer::GetConstructionBeh(construction.get());
        auto* harpoon = piece.GetNode().GetComponent<HarpoonLogic>();
        for (SceneNode* fitting : harpoon ? harpoon->allUpgrades->GetChildren() : std::vector<SceneNode*>{}) {
            fitting->SetActive(true);
        }
        for (float aim = 0; aim < 360; aim += AIM_STEP) {
            if (harpoon) {
                harpoon->rotationTrm->SetLocalEuler({0, aim, 0});
            }
            for (const Vec2 point : ListOutermostDrawnPoints(piece.GetNode())) {
                driver->Tap(point);
                driver->Wait(0.4);
                EXPECT_TRUE(piece.IsSelected())
                    << model->assetName << (harpoon ? " aimed at " : "")
                    << (harpoon ? std::to_string(aim) : "") << ", tapped at " << point.x << "," << point.y;
                if (piece.IsSelected()) {
                    Tap(FindMiddleAt("Cancel") ? "Cancel" : "Accept");
                }
            }
            if (!harpoon) {
                break;
            }
        }
        Raft().RemoveConstruction(construction);
        driver->RunFrames(3);
    }
}

/// A piece greyed out in one tab is moved in the other. In Furnish, where the floors are greyed as well, a
/// tap on the harpoon picks nothing and says which tab moves it; in Build it goes through a greyed box to the
/// floor under it.
TEST_F(BuildingTest, ATapOnAPieceGreyedInThisTabSaysWhichTabMovesIt) {
    constexpr const char* NOTICE = "Move this from the Build tab.";
    const auto harpoon = Place(HARPOON, {0, 0});
    const auto box = Place(BOX, {1, 1});
    Tap("BuildButton");
    Tap("InventoryTab");
    driver->Drag(OnScreen(harpoon->GetPosition(), 0.5f), OnScreen({3, 3}), 0.3);
    driver->Wait(0.2);
    EXPECT_FALSE(FindText(NOTICE)) << "a drag over it pans the view and says nothing";
    TapCell(harpoon->GetPosition(), 0.5f);
    driver->Wait(0.2);
    EXPECT_TRUE(FindText(NOTICE));
    EXPECT_FALSE(FindMiddleAt("Accept")) << "something was picked";

    // In Build, with a floor of that tab behind it, the tap goes through the greyed box to the floor.
    Tap("RaftTab");
    driver->Wait(4); // Till the notice has gone.
    TapCell(box->GetPosition(), 0.5f);
    const auto floor = Raft().GetBasementAtPosition(box->GetPosition());
    EXPECT_TRUE(RaftRenderer::GetConstructionBeh(floor.get())->IsSelected());
    EXPECT_FALSE(FindText("Move this from the Furnish tab."));
}

/// Dragged past the bow, a piece goes on over the water as the finger does, shown red; it cannot be set down
/// there, and Cancel puts it back where it stood. The finger rests there a moment, as one that has gone as
/// far as the store's view lets it see: near the screen's top the piece stops a little short of it until the
/// view follows.
TEST_F(BuildingTest, APieceDraggedPastTheBowIsShownRedAndCannotBeSetDownThere) {
    const auto box = Place(BOX, {1, 1});
    Tap("BuildButton");
    Tap("InventoryTab");
    const Vec2 past = OnScreen({1, 3});
    driver->Down(0, OnScreen({1, 1}, 0.3f));
    driver->Move(0, Lerp(OnScreen({1, 1}, 0.3f), past, 0.5f));
    driver->Move(0, past);
    driver->Wait(1);
    driver->Up(0);
    driver->RunFrames(2);
    const Vector2i overWater = box->GetPosition();
    ASSERT_FALSE(Raft().GetBasementAtPosition(overWater)) << "still on the raft";
    const SceneNode& piece = RaftRenderer::GetConstructionBeh(box.get())->GetNode();
    for (const MeshRenderer* mesh : piece.GetComponentsInChildren<MeshRenderer>()) {
        EXPECT_EQ(mesh->GetSharedMaterial()->GetName(), "NotValid") << mesh->GetNode().GetPath();
    }
    EXPECT_TRUE(FindText("This needs deck under it")) << "red with no reason given";
    Tap("Accept");
    EXPECT_EQ(box->GetPosition(), overWater) << "set down or put back by the pale tick";
    Tap("Cancel");
    EXPECT_EQ(box->GetPosition(), (Vector2i{1, 1}));
    ExpectAgreement();
}

/// The furnishing tab asks for what the player can do there: place a piece from the bag, or else move one on
/// deck, or else it says what it is for.
TEST_F(BuildingTest, TheHintOfEachTabSaysWhatThatTabOffers) {
    const std::string build = "Choose something to build, or tap a part of the raft";
    const std::array furnishing{"Furniture that you make or find is placed from here",
                                "Tap a piece on deck to move it or pack it away",
                                "Choose something from your bag to place, or tap a piece on deck"};
    const std::array<std::function<void()>, 3> readies{[] {},
                                                       [this] {
                                                           Place(BOX, {1, 1});
                                                       },
                                                       [] { Give(LANTERN, 1); }};
    for (std::size_t state = 0; state < furnishing.size(); ++state) {
        readies[state]();
        Tap("BuildButton");
        EXPECT_TRUE(FindText(build));
        Tap("InventoryTab");
        EXPECT_FALSE(FindText(build));
        for (std::size_t other = 0; other < furnishing.size(); ++other) {
            EXPECT_EQ(FindText(furnishing[other]).has_value(), other == state) << furnishing[other];
        }
        Tap("RaftTab");
        EXPECT_TRUE(FindText(build));
        EXPECT_FALSE(FindText(furnishing[state]));
        Scenes::FindComponent<CurrentGameMode>()->SetGameMode(GameMode::MainGamePlay);
        driver->RunFrames(2);
    }
}

/// The strip of pieces, dragged a short way and let go, glides on a little: a tap that comes just after, at a
/// piece where the player saw it as the drag ended, chooses that piece or none, never the one beside it.
TEST_F(BuildingTest, ATapJustAfterAShortDragOfTheStripChoosesNoPieceBesideTheOneSeen) {
    Tap("BuildButton");
    const auto entries = [] {
        std::vector<SelectableItemBeh*> shown;
        for (ConstructionItemBeh* entry : Scenes::FindComponents<ConstructionItemBeh>()) {
            if (FindMiddle(entry->GetNode())) {
                shown.push_back(entry->GetComponent<SelectableItemBeh>());
            }
        }
        std::ranges::sort(shown, {},
                          [](const SelectableItemBeh* entry) { return FindMiddle(entry->GetNode())->x; });
        return shown;
    };
    ASSERT_GE(entries().size(), 4u);
    SelectableItemBeh& seen = *entries()[2];
    const Vec2 from = *FindMiddle(seen.GetNode());
    const float across = RectTransform::Of(seen.GetNode()).GetScreenRect().size.x;
    driver->Drag(from, from - Vec2(across * 0.6f, 0), 0.1);
    const Vec2 there = *FindMiddle(seen.GetNode());
    driver->Wait(0.15); // The time a player takes to tap what he sees.
    driver->Tap(there);
    driver->Wait(0.4);
    for (SelectableItemBeh* entry : entries()) {
        EXPECT_TRUE(entry == &seen || !entry->IsSelected()) << entry->GetNode().GetPath() << " is chosen";
    }
}

TEST_F(BuildingTest, TheEntryOfTheLastPiecePlacedBuildsNothingMore) {
    Give(WORKBENCH, 1);
    Tap("BuildButton");
    Tap("InventoryTab");
    const Vec2 entry = FindMiddleAt("Entries/ConstructionEntry").value();
    driver->Tap(entry);
    driver->Wait(0.4);
    driver->TapNode("Accept");
    driver->Tap(entry); // Before the store has been laid out again.
    driver->Wait(0.4);
    EXPECT_FALSE(ConstructionHelper::GetCurrentConstruction());
    if (IsShown("Accept")) {
        Tap("Accept");
    }
    EXPECT_EQ(Carried(WORKBENCH), 0);
    ExpectAgreement();
}

TEST_F(BuildingTest, APreviewWhoseFloorIsBrokenCannotBeAccepted) {
    Give(WORKBENCH, 1);
    Tap("BuildButton");
    Tap("InventoryTab");
    Tap("Entries/ConstructionEntry");
    const Vector2i cell = ConstructionHelper::GetCurrentConstruction()->GetPosition();
    Raft().RemoveConstruction(Raft().GetBasementAtPosition(cell));
    driver->RunFrames(2);
    Tap("Accept");
    EXPECT_EQ(Carried(WORKBENCH), 1);
    EXPECT_TRUE(ConstructionHelper::GetCurrentConstruction());
}

TEST_F(BuildingTest, DamageIsRepairedForAPriceAndAFloorCanBeTakenAway) {
    const auto floor = Raft().GetBasementAtPosition({1, 1});
    const auto box = Place(BOX, {0, 1});
    floor->TakeDamage(10);
    box->TakeDamage(10);
    Give(PLANK, 2);
    Give(PLASTIC, 1);
    driver->RunFrames(3);
    const auto getLook = [&] {
        return RaftRenderer::GetConstructionBeh(floor.get())->GetNode().GetTemplateName();
    };
    EXPECT_EQ(getLook(), "RaftFloor1Damaged");
    EXPECT_FALSE(IsShown("Billboard"));

    Tap("BuildButton");
    Tap("Billboard");
    Tap("Repair");
    EXPECT_EQ(getLook(), "RaftFloor1");
    EXPECT_FALSE(IsShown("RepairPanel"));
    EXPECT_EQ(Carried(PLASTIC), 0);
    Tap("Discard");
    EXPECT_FALSE(CanWalkOn({1, 1}));

    // Repaired in the middle of a drag, it goes back to its place and can be moved on.
    Tap("InventoryTab");
    DragFurniture({0, 1}, {-1, 1});
    Tap("Repair");
    Tap("Rotate");
    Tap("Accept");
    EXPECT_FALSE(Raft().AnyConstructionRequiresRepair());
    EXPECT_EQ(box->GetPosition(), (Vector2i{0, 1}));
    EXPECT_EQ(box->GetRotation(), RotationType::Left);
    ExpectAgreement();
}

// The mark of the floor under the hero steps off him, whole, as the stations' marks do, and a tap on it
// still picks the floor.
TEST_F(BuildingTest, TheRepairMarkOverTheHeroStepsOffHimAndStillTakesATap) {
    const Vec3 hero = InjectHelper::GetPlayerTrm()->GetPosition();
    const auto floor = Raft().GetBasementAtPosition(ConstructionModelExtension::WorldToBoard(hero));
    ASSERT_TRUE(floor);
    floor->TakeDamage(10);
    driver->RunFrames(3);
    Tap("BuildButton");
    driver->Wait(1);
    SceneNode& mark = *RaftRenderer::GetConstructionBeh(floor.get())
                           ->GetNode()
                           .FindDescendant("Billboard")
                           ->FindDescendant("Clearance")
                           ->GetChildren()
                           .at(0);
    float alpha = 1;
    for (const SceneNode* node = &mark; node; node = node->GetParent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        alpha *= group ? group->alpha : 1;
    }
    EXPECT_EQ(alpha, 1.0f);
    const std::optional<Rect> figure = FindHeroOnScreen(*Camera::GetMain());
    ASSERT_TRUE(figure);
    EXPECT_FALSE(RectTransform::Of(mark).GetScreenRect().Overlaps(*figure));
    Tap("RepairNotificator/Billboard/Canvas/Clearance/Button");
    EXPECT_TRUE(IsShown("RepairPanel"));
}

// A lesson ends building by the mode alone, with a piece held: the next time, the hints still follow what is
// picked, and a bitten piece says so.
TEST_F(BuildingTest, APiecePickedAfterALessonEndedBuildingShowsItsHints) {
    Give(PLANK, 4);
    Give(PLASTIC, 4);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    DragFurniture(ConstructionHelper::GetCurrentConstruction()->GetPosition(), {2, 1});
    Scenes::FindComponent<CurrentGameMode>()->SetGameMode(GameMode::MainGamePlay);
    driver->Wait(0.5);
    Raft().GetBasementAtPosition({1, 1})->TakeDamage(10);
    driver->RunFrames(3);
    Tap("BuildButton");
    Tap("Billboard");
    ASSERT_TRUE(IsShown("RepairPanel"));
    std::vector<std::string> hints;
    for (const TooltipPopup* hint : Scenes::FindComponents<TooltipPopup>()) {
        hints.push_back(hint->text->GetText());
    }
    EXPECT_THAT(hints, testing::Contains(BackendLocalization::Get("REPAIR_CONSTRUCTION")));
    EXPECT_THAT(hints, testing::Not(testing::Contains(BackendLocalization::Get("SELECT_CONSTRUCTION"))));
}

TEST_F(BuildingTest, APreviewLeavesTheHeroAloneAndADragOnWaterPansTheView) {
    const SceneNode& camera = Camera::GetMain()->GetNode();
    const Vec3 hero = InjectHelper::GetPlayerTrm()->GetPosition();
    Give(WORKBENCH, 1);
    Tap("BuildButton");
    Tap("InventoryTab");
    // Where the view framed the raft as the store opened.
    const Vec3 eye = camera.GetPosition();
    Tap("Entries/ConstructionEntry");
    TapCell({-2, 1});
    Tap("Cancel");
    EXPECT_LT(Length(InjectHelper::GetPlayerTrm()->GetPosition() - hero), 0.01f);
    EXPECT_LT(Length(camera.GetPosition() - eye), 0.01f);

    driver->Drag(OnScreen({-2, 0}), OnScreen({-2, 2}));
    EXPECT_LT(camera.GetPosition().z, eye.z - 1);
}

/// A floor's preview tapped onto a cell just below the top of the screen, nearer it than the room that the
/// widget keeps there, goes to that cell, not to its neighbour nearer the middle; and the view then brings it
/// in, so that a second tap there is no longer needed.
/// Left red over another piece, the chosen one is still what a finger on it drags, though that piece stands
/// nearer the eye under the finger.
TEST_F(BuildingTest, APieceLeftOverAnotherIsDraggedOnFromThere) {
    const auto bench = Place(WORKBENCH, {0, 1});
    const auto box = Place(BOX, {0, 0});
    Tap("BuildButton");
    Tap("InventoryTab");
    DragFurniture({0, 0}, {1, 1});
    const auto* boxBeh = RaftRenderer::GetConstructionBeh(box.get());
    ASSERT_TRUE(boxBeh->IsSelected());
    ASSERT_EQ(boxBeh->GetCellAt(boxBeh->GetNode().GetPosition()), (Vector2i{1, 1}));

    DragFurniture({1, 1}, {1, 0});
    EXPECT_TRUE(boxBeh->IsSelected()) << "the bench was taken in its place";
    EXPECT_FALSE(RaftRenderer::GetConstructionBeh(bench.get())->IsSelected());
    EXPECT_EQ(boxBeh->GetCellAt(boxBeh->GetNode().GetPosition()), (Vector2i{1, 0}));
    EXPECT_EQ(bench->GetPosition(), (Vector2i{0, 1}));
}

TEST_F(BuildingTest, APreviewTappedOntoACellByTheEdgeGoesThere) {
    constexpr Vector2i BESIDE_THE_RAFT{0, 2};
    ASSERT_TRUE(ChooseAFloorWithACellByTheTop(BESIDE_THE_RAFT));
    const float before = OnScreen(BESIDE_THE_RAFT).y;
    TapCell(BESIDE_THE_RAFT);
    driver->Wait(0.5);
    EXPECT_EQ(ConstructionHelper::GetCurrentConstruction()->GetPosition(), BESIDE_THE_RAFT);
    EXPECT_GT(OnScreen(BESIDE_THE_RAFT).y, before + 10) << "the view left the piece by the edge";
}

/// A piece tapped onto a cell by the edge brings the view to it in a slide; a finger that comes down on its
/// cross during the slide stops the view, so that the cross stays under it and the lift cancels, however
/// early.
TEST_F(BuildingTest, ATapOnTheCrossAsTheViewBringsAPieceInSightCancels) {
    constexpr Vector2i BESIDE_THE_RAFT{0, 2};
    constexpr int SLIDE_FRAMES = 6;
    for (int frames = 0; frames < SLIDE_FRAMES; ++frames) {
        ASSERT_TRUE(ChooseAFloorWithACellByTheTop(BESIDE_THE_RAFT));
        SceneNode& eye = Camera::GetMain()->GetNode();
        TapCell(BESIDE_THE_RAFT);
        driver->RunFrames(frames);
        StillButtonWatch watch(driver->GetFrameSeconds());
        std::ignore = watch.Check();
        const Vec3 from = eye.GetPosition();
        driver->Down(0, FindMiddleAt("WinConstruction/Buttons/Cancel").value());
        for (int held = 0; held < 3; ++held) {
            const auto slid = watch.Check();
            EXPECT_FALSE(slid) << frames << " frames into the slide: " << slid->detail;
            driver->RunFrames(1);
        }
        EXPECT_LT(glm::distance(eye.GetPosition(), from), 1e-4f) << frames << " frames into the slide";
        driver->Up(0);
        driver->Wait(0.4);
        EXPECT_FALSE(ConstructionHelper::GetCurrentConstruction()) << frames << " frames into the slide";
        if (ConstructionHelper::GetCurrentConstruction()) {
            Tap("Cancel");
        }
        Tap("WinConstructionsStore/Row/Close");
    }
}

/// A flick on the water sets the view gliding on, and the widget with it: a tap where the player saw the tick
/// as the finger lifted still accepts, and does not send the preview to the cell under the finger.
TEST_F(BuildingTest, ATapWhereTheTickStoodAsTheViewGlidesOnAccepts) {
    constexpr double LATE_BY = 0.3;
    Give(PLANK, 3);
    Give(PLASTIC, 2);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    const auto preview = ConstructionHelper::GetCurrentConstruction();
    ASSERT_TRUE(preview);
    const Vector2i shown = preview->GetPosition();
    const std::size_t built = Raft().GetConstructions().size();

    driver->Drag(OnScreen({-3, -1}), OnScreen({-1, 0}), 0.05);
    const Vec2 seen = FindMiddleAt("WinConstruction/Buttons/Accept").value();
    driver->Wait(LATE_BY);
    const Rect tick =
        FindNodesAt("WinConstruction/Buttons/Accept").at(0)->GetComponent<RectTransform>()->GetScreenRect();
    ASSERT_FALSE(tick.Contains(FlipY(seen))) << "the view did not glide the tick from under the tap";
    driver->Tap(seen);
    driver->Wait(0.4);
    EXPECT_EQ(Raft().GetConstructions().size(), built + 1) << "the late tap did not accept";
    EXPECT_FALSE(ConstructionHelper::GetCurrentConstruction());
    EXPECT_EQ(Raft().GetConstructions().back()->GetPosition(), shown);
}

/// A new game on a screen of each shape: 16:9, 4:3 and 21:9.
class BuildingOnEachDisplay : public BuildingTest, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override { Start({.size = GetParam()}); }
};

/// Where a finger touches the deck nearest the point, on the way from it to the middle of the screen: none of
/// the controls by the edges lies there.
Vec2 FindDeckNear(Vec2 point) {
    constexpr float STEP = 4; // Pixels.
    const Vec2 middle = Screen::GetSize() / 2.0f;
    const Vec2 way = Normalized(middle - point) * STEP;
    while (EventSystem::Raycast(FlipY(point)) && glm::distance(point, middle) > STEP) {
        point += way;
    }
    return point;
}

/// A floor's preview tapped onto a cell that the screen's very edge cuts in half, at each edge and corner,
/// goes to that cell and not to one nearer the middle.
TEST_P(BuildingOnEachDisplay, APreviewTappedOntoACellAtTheScreensEdgeGoesThere) {
    constexpr float IN_FROM_THE_EDGE = 2; // Pixels.
    constexpr Vector2i BESIDE_THE_RAFT{0, 2};
    constexpr Vector2i ELSEWHERE{2, -1};
    Give(PLANK, 3);
    Give(PLASTIC, 2);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    ASSERT_TRUE(ConstructionHelper::GetCurrentConstruction());
    const auto previews = Scenes::FindComponents<GameConstructionBeh>();
    const auto preview = std::ranges::find_if(previews, &GameConstructionBeh::IsNewConstruction);
    ASSERT_NE(preview, previews.end());
    SceneNode& eye = Camera::GetMain()->GetNode();
    const Vec3 start = eye.GetPosition();
    const Vec2 size = Screen::GetSize();
    for (const Vec2 share : {Vec2(0.5f, 0), Vec2(1, 0), Vec2(1, 0.5f), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 1),
                             Vec2(0, 0.5f), Vec2(0, 0)}) {
        eye.SetPosition(start);
        driver->RunFrames(2);
        (*preview)->Move(ELSEWHERE); // It leaves the cell first.
        driver->RunFrames(2);
        // The view so that the middle of the cell stands at the edge, or as near it as the controls there let
        // a finger touch the deck.
        const Vec2 place =
            FindDeckNear(glm::clamp(share * size, Vec2(IN_FROM_THE_EDGE), size - IN_FROM_THE_EDGE));
        const Vec3 cell = ConstructionModelExtension::BoardToWorld(BESIDE_THE_RAFT);
        const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(place));
        eye.SetPosition(eye.GetPosition() + Flattened(cell - ray.GetPoint(-ray.origin.y / ray.direction.y)));
        driver->RunFrames(2);
        driver->Tap(place);
        driver->Wait(0.5);
        ASSERT_TRUE(ConstructionHelper::GetCurrentConstruction())
            << "tapped at " << place.x << ", " << place.y;
        EXPECT_EQ(ConstructionHelper::GetCurrentConstruction()->GetPosition(), BESIDE_THE_RAFT)
            << "tapped at " << place.x << ", " << place.y << ", it stands on "
            << ConstructionHelper::GetCurrentConstruction()->GetPosition().ToString();
    }
}

/// Taps toward a corner of the screen, and then a finger that holds the piece there, leave the piece where
/// the raft can take it, on its cells or the ring beyond them, and the view over the raft.
TEST_F(BuildingTest, APieceSentTowardACornerStaysByTheRaftAndTheViewWithIt) {
    constexpr int TAPS = 5;
    constexpr double HELD = 1.5; // Seconds.
    Give(PLANK, 3);
    Give(PLASTIC, 2);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    const auto preview = ConstructionHelper::GetCurrentConstruction();
    ASSERT_TRUE(preview);
    const GameRaft::CellSpan reach = Raft().FindBuildingReach().value();
    const Vec3 middle = (ConstructionModelExtension::BoardToWorld(reach.least) +
                         ConstructionModelExtension::BoardToWorld(reach.most)) /
                        2.0f;
    const auto expectByTheRaft = [&](std::string_view after) {
        const Vector2i cell = preview->GetPosition();
        EXPECT_TRUE(cell.x >= reach.least.x && cell.x <= reach.most.x && cell.y >= reach.least.y &&
                    cell.y <= reach.most.y)
            << "after " << after << " the piece stands on " << cell.ToString();
        const Vec3 seen = Camera::GetMain()->WorldToScreenPoint(middle);
        EXPECT_TRUE((Rect{{}, Screen::GetSize()}.Contains(Vec2(seen))))
            << "after " << after << " the raft's middle is at " << seen.x << ", " << seen.y;
    };
    const Vec2 corner = FindDeckNear(Screen::GetSize() - 4.0f);
    for (int tap = 0; tap < TAPS; ++tap) {
        driver->Tap(corner);
        driver->Wait(1);
    }
    expectByTheRaft("the taps");

    const Vec2 from = OnScreen(preview->GetPosition(), 0.1f);
    driver->Down(0, from);
    driver->Move(0, glm::mix(from, corner, 0.5f));
    driver->Move(0, corner);
    driver->Wait(HELD);
    expectByTheRaft("the hold");
    driver->Up(0);
}

/// A long piece turned at the far edge of where the raft reaches steps back in rather than stand out past it,
/// whichever way it turns.
TEST_F(BuildingTest, ALongPieceTurnedAtTheEdgeOfTheReachStaysWithinIt) {
    Give(WORKBENCH, 1);
    Tap("BuildButton");
    Tap("InventoryTab");
    Tap("Entries/ConstructionEntry");
    const auto preview = ConstructionHelper::GetCurrentConstruction();
    ASSERT_TRUE(preview);
    const GameRaft::CellSpan reach = Raft().FindBuildingReach().value();
    TapCell(reach.most);
    driver->Wait(0.4);
    for (int turn = 1; turn <= 4; ++turn) {
        Tap("Rotate");
        Board::CallMethodForAllConstructionCells(*preview, [&](Vector2i cell, Vector2i) {
            EXPECT_TRUE(cell.x >= reach.least.x && cell.x <= reach.most.x && cell.y >= reach.least.y &&
                        cell.y <= reach.most.y)
                << "after turn " << turn << " the piece stands on " << cell.ToString()
                << ", the raft reaching " << reach.least.ToString() << " to " << reach.most.ToString();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, BuildingOnEachDisplay,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(BuildingTest, FurnitureAtTheEdgeOfTheScreenKeepsItsButtonsOnIt) {
    Place(WORKBENCH, {0, 1});
    SceneNode& camera = Camera::GetMain()->GetNode();
    const Vec3 eye = camera.GetPosition();
    Tap("BuildButton");
    Tap("InventoryTab");
    camera.SetPosition(eye + Vec3(7, 0, 7)); // The bench is at the bottom left corner.
    TapCell({0, 1}, 0.3f);

    const Rect screen{{}, Screen::GetSize()};
    const std::vector<UiItem> shown = ListUi();
    const auto accept = std::ranges::find_if(
        shown, [](const UiItem& item) { return item.node->GetPath().ends_with("Buttons/Accept"); });
    ASSERT_NE(accept, shown.end());
    EXPECT_TRUE(accept->isButton);
    EXPECT_EQ(screen.Intersection(accept->rect).size, accept->rect.size);
}

// A popup that opens over the widget, or that the widget comes up under (a piece whose model loads late),
// hides the widget's buttons until it closes, so that no tap meant for one of them reaches the popup.
TEST_F(BuildingTest, TheWidgetGivesWayToAPopupWhicheverCameFirst) {
    const auto bench = Place(WORKBENCH, {0, 1});
    Tap("BuildButton");
    Tap("InventoryTab");
    const auto isWidgetButtonShown = [] {
        const std::vector<UiItem> shown = ListUi();
        return std::ranges::any_of(shown, [](const UiItem& item) {
            return item.node->GetPath().find("WinConstruction/Buttons/") != std::string::npos;
        });
    };
    const auto isAcceptTappable = [] {
        const std::vector<UiItem> shown = ListUi();
        return std::ranges::any_of(shown, [](const UiItem& item) {
            return item.isButton && item.node->GetPath().ends_with("WinConstruction/Buttons/Accept");
        });
    };
    for (const bool isPopupFirst : {false, true}) {
        if (isPopupFirst) {
            // The popup's background takes the tap, so the piece comes up as a late model does.
            GUIManager::OpenWindow(WindowType::NoEnergy);
            driver->Wait(0.4);
            GUIManager::ShowConstructionWidget(&RaftRenderer::GetConstructionBeh(bench.get())->GetNode());
        } else {
            TapCell({0, 1}, 0.3f);
            GUIManager::OpenWindow(WindowType::NoEnergy);
        }
        driver->Wait(0.4);
        EXPECT_FALSE(isWidgetButtonShown()) << "a button of the widget shows, popup first: " << isPopupFirst;
        GUIManager::CloseWindow(WindowType::NoEnergy);
        driver->Wait(0.4);
        EXPECT_TRUE(isAcceptTappable()) << "popup first: " << isPopupFirst;
        Tap("Accept");
    }
}

/// What the layout rule and the watchdog find wrong with the building widget's buttons at this frame, while
/// the piece is held.
std::vector<std::string> FindWidgetFaults(Driver& driver) {
    std::vector<std::string> faults = ScreenRules().FindFaults();
    Watchdog watchdog(driver);
    watchdog.Look(0);
    faults.insert(faults.end(), watchdog.GetFaults().begin(), watchdog.GetFaults().end());
    // The buttons step off the hero once the view has stopped with the piece, as the layout test judges them.
    std::erase_if(faults, [](const std::string& fault) {
        return fault.find("building widget") == std::string::npos ||
               fault.find("lies over the hero") != std::string::npos;
    });
    return faults;
}

/// Where a node is drawn, in pixels from the bottom left.
Rect ScreenRectOf(const SceneNode& node) {
    return Ref(node.GetComponent<RectTransform>())->GetScreenRect();
}

// A mark that the widget's buttons come onto is gone in the same frame, so that neither is drawn on the other
// while both take taps.
TEST_F(BuildingTest, MarksGiveWayAtOnceToTheButtonsOfTheWidgetDraggedOverThem) {
    const auto damaged = Place(BOX, {0, 0});
    damaged->TakeDamage(10);
    const auto catcher = Place(RAIN_CATCHER, {1, 0});
    for (const auto& slot : InjectHelper::GetProductionController()->GetRainCatcher(*catcher)->GetSlots()) {
        ItemInSlotExtension::PutNewItemInSlot(slot->GetItemSlot().GetItemInSlot(), Model(RAINWATER), 1);
    }
    const auto box = Place(BOX, {0, 1});
    // He stands a floor away, clear of the marks, which the buttons keep off his room beside him to pass
    // over.
    Place(FLOOR, {2, 1});
    InjectHelper::GetPlayerTrm()->SetPosition(ConstructionModelExtension::BoardToWorld({2, 1}) +
                                              Vec3(0, 0.2f, 0));
    driver->Wait(0.5);
    Tap("BuildButton");
    Tap("InventoryTab");
    SceneNode& camera = Camera::GetMain()->GetNode();
    camera.SetPosition(camera.GetPosition() + Vec3(0, 0, 3)); // The marks come to the middle of the screen.
    driver->RunFrames(2);
    TapCell({0, 1}, 0.3f);
    const SceneNode& piece = RaftRenderer::GetConstructionBeh(box.get())->GetNode();
    const auto findGrip = [&] {
        return FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(piece.GetPosition() + axis::UP * 0.3f)));
    };
    const SceneNode& accept = *FindNodesAt("WinConstruction/Buttons/Accept").at(0);
    const Vec2 buttonFromGrip = FlipY(ScreenRectOf(accept).GetCenter()) - findGrip();
    for (const auto& [owner, path] : {std::pair(damaged, "Billboard"), std::pair(catcher, "Marker")}) {
        const SceneNode& mark = RaftRenderer::GetConstructionBeh(owner.get())
                                    ->GetNode()
                                    .FindDescendant(path)
                                    ->FindDescendant("Clearance")
                                    ->GetChild(0);
        const Vec2 middle = FlipY(ScreenRectOf(mark).GetCenter());
        // The piece is held and swept from side to side, so that its buttons pass over the mark.
        constexpr float SWEEP = 400;
        driver->Down(0, findGrip());
        int overMark = 0;
        for (float x = -SWEEP; x <= SWEEP; x += 20) {
            driver->Move(0, middle - buttonFromGrip + Vec2(x, 0));
            const auto buttons = FindNodesAt("WinConstruction/Buttons").at(0)->GetChildren();
            overMark += std::ranges::count_if(buttons, [&](const SceneNode* button) {
                return button->IsActiveInHierarchy() && ScreenRectOf(*button).Overlaps(ScreenRectOf(mark));
            });
            EXPECT_THAT(FindWidgetFaults(*driver), testing::IsEmpty()) << path << " at " << x;
        }
        driver->Up(0);
        EXPECT_GT(overMark, 0) << "no button of the widget passed over " << path;
        driver->Wait(0.5);
    }
}

// The widget's buttons step along their row off a hero who stands where they would rest, and the one nearest
// him stays under the finger that taps it, as it shrinks under the press and swells back.
TEST_F(BuildingTest, AButtonSteppedOffTheHeroStaysUnderTheFingerThatTapsIt) {
    const SceneNode& row = ChooseAFloorNotPaidFor();
    StandHeroUnderTheAcceptEnd(ScreenRectOf(row));
    driver->Wait(0.5);
    const std::optional<Rect> figure = FindHeroOnScreen(*Camera::GetMain());
    ASSERT_TRUE(figure);
    ASSERT_FALSE(ScreenRectOf(row).Overlaps(*figure)) << "the buttons stand aside off him";
    const SceneNode& accept = *FindNodesAt("WinConstruction/Buttons/Accept").at(0);
    // Pressed, it shrinks; let go, it swells past its size and back, where a second tap comes down on it.
    const Vec2 pressed = ScreenRectOf(accept).GetCenter();
    driver->Down(0, FlipY(pressed));
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 6) {
            driver->Up(0);
        }
        driver->RunFrames(1);
        EXPECT_LT(glm::distance(ScreenRectOf(accept).GetCenter(), pressed), 0.05f) << "at frame " << frame;
    }
    ExpectError("Not enough resources");
}

// A button of the widget that a finger has come down on stays under it while the finger is held, though what
// the row gives way to moves meanwhile, as the hero who comes to stand under it: it would slide from under
// the finger, and the lift would tap nothing. Once the finger has lifted, the row steps off him again.
TEST_F(BuildingTest, AButtonHeldUnderAFingerStaysThereThoughTheHeroComesUnderIt) {
    const SceneNode& row = ChooseAFloorNotPaidFor();
    const Rect atRest = ScreenRectOf(row);
    const SceneNode& accept = *FindNodesAt("WinConstruction/Buttons/Accept").at(0);
    const Vec2 pressed = ScreenRectOf(accept).GetCenter();
    StillButtonWatch watch(driver->GetFrameSeconds());
    std::ignore = watch.Check();
    driver->Down(0, FlipY(pressed));
    ASSERT_FALSE(watch.Check());
    StandHeroUnderTheAcceptEnd(atRest);
    for (int frame = 0; frame < 10; ++frame) {
        driver->RunFrames(1);
        const auto slid = watch.Check();
        ASSERT_FALSE(slid) << "at frame " << frame << ": " << slid->detail;
        EXPECT_LT(glm::distance(ScreenRectOf(accept).GetCenter(), pressed), 0.05f) << "at frame " << frame;
    }
    // Slid off before it lifts, so that it taps nothing.
    driver->Move(0, FlipY(pressed + Vec2(0, 300)));
    driver->Up(0);
    driver->Wait(1.5);
    const std::optional<Rect> figure = FindHeroOnScreen(*Camera::GetMain());
    ASSERT_TRUE(figure);
    EXPECT_FALSE(ScreenRectOf(row).Overlaps(*figure)) << "the buttons stay on him after the lift";
}

// The room kept round the hero, which what stands beside him keeps off, grows where his figure reaches out of
// it and keeps what it grew by as the sea drifts him a hair at a time: found anew at each drift, it would
// shrink back, and the buttons beside him would jump back and forth. A step away finds it anew.
TEST_F(BuildingTest, TheRoomKeptRoundTheHeroDriftsWithHimAndKeepsWhatItGrewBy) {
    const Camera& camera = *Camera::GetMain();
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    const Vec3 right = camera.GetNode().GetRight();
    HeldHeroRoom room;
    const Rect first = room.Find(camera).value();
    // A part of him reaches out to the right for a moment, as a turn of his does.
    SceneNode& part = hero.GetComponentInChildren<MeshRenderer>()->GetNode();
    const Vec3 rest = part.GetPosition();
    part.SetPosition(rest + right);
    const Rect grown = room.Find(camera).value();
    part.SetPosition(rest);
    ASSERT_GT(grown.GetMax().x, first.GetMax().x + 10);
    const Vec3 feet = hero.GetPosition();
    for (int step = 1; step <= 40; ++step) {
        hero.SetPosition(feet + right * (0.002f * static_cast<float>(step)));
        EXPECT_NEAR(room.Find(camera).value().size.x, grown.size.x, 0.5f) << "drifted " << step << " times";
    }
    hero.SetPosition(feet + right);
    EXPECT_NEAR(room.Find(camera).value().size.x, first.size.x, 0.5f) << "found anew a step away";
}

TEST_F(BuildingTest, ModelsThatLoadTooLateAreNeverShown) {
    const auto box = GameConstruction::Instantiate(*Model<models::ConstructionModel>(BOX), {1, 1});
    Raft().PlaceConstruction(box, false);
    box->TakeDamage(1);
    Raft().RemoveConstruction(box);
    Tap("BuildButton");
    ExpectAgreement();

    for (const Id model : {WORKBENCH, FLOOR}) {
        Give(model, 1);
        MessageHub::Publish<NewConstructionRequestedToBeBuilt>(this,
                                                               {Model<models::ConstructionModel>(model)});
    }
    driver->RunFrames(3);
    Tap("Cancel");
    ExpectAgreement();
}

TEST_F(BuildingTest, ASharkEndsTheBuildingAndLeavesNoPreview) {
    Give(PLANK, 3);
    Give(PLASTIC, 2);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    MessageHub::Publish<BattleModeChanged>(this, true);
    driver->Wait(0.4);
    Tap("BuildButton");

    EXPECT_EQ(GetMode(), GameMode::MainGamePlay);
    EXPECT_FALSE(IsShown("WinConstruction"));
    EXPECT_EQ(Carried(PLANK), 3);
    ExpectAgreement();
}

TEST_F(BuildingTest, AConstructionUsedFromAWindowIsPlacedAndPlayGoesOn) {
    Give(BOX, 1);
    MessageHub::Publish<WndSetUp>(WindowType::Inventory, {.setup = Model(BOX)});
    Scenes::FindComponent<CurrentGameMode>()->SetGameMode(GameMode::ConstructionsStore);
    driver->Wait(0.4);
    Tap("Accept");

    EXPECT_EQ(Carried(BOX), 0);
    EXPECT_EQ(GetMode(), GameMode::MainGamePlay);
    ExpectAgreement();
}

TEST_F(BuildingTest, DeathTakesThePreviewAwayAndBuildsNothing) {
    Give(PLANK, 7);
    Give(PLASTIC, 6);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    ASSERT_TRUE(ConstructionHelper::GetCurrentConstruction());

    Die();
    EXPECT_FALSE(ConstructionHelper::GetCurrentConstruction());
    EXPECT_EQ(Raft().GetRaftBasesCount(), 4);
    ExpectAgreement();
}

TEST_F(BuildingTest, DeathEndsBuildingAndPutsMovedFurnitureBack) {
    const auto bench = Place(WORKBENCH, {0, 1});
    Tap("BuildButton");
    Tap("InventoryTab");
    DragFurniture({1, 1}, {3, 0});
    ASSERT_TRUE(IsShown("Accept"));

    Die();
    EXPECT_FALSE(IsShown("Accept"));
    EXPECT_EQ(GetMode(), GameMode::MainGamePlay);
    EXPECT_EQ(ListOpenWindows(), std::vector<std::string>{"Death"});
    EXPECT_EQ(bench->GetPosition(), (Vector2i{0, 1}));
    ExpectAgreement();
}

/// The early save: a square of four floors, and off its corner a row of two more out to the harpoon, joined
/// to the square by a bitten floor.
class BuildingOnTheEarlyRaft : public BuildingTest {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/early/Profile.save"));
        BuildingTest::SetUp();
    }
};

/// The floor that joins the harpoon's row to the rest is repaired, but cannot be thrown away, for the row
/// would float apart; a floor of the square beside the hero's can be.
TEST_F(BuildingOnTheEarlyRaft, TheFloorThatJoinsTheRaftIsRepairedButNotThrownAway) {
    Give(PLANK, 1);
    Give(PLASTIC, 1);
    Tap("BuildButton");
    Tap("Billboard");
    Tap("Repair");
    EXPECT_FALSE(Raft().AnyConstructionRequiresRepair());
    EXPECT_FALSE(IsShown("Discard"));
    Tap("Accept");

    TapCell({1, 0});
    ASSERT_TRUE(IsShown("Discard"));
    Tap("Discard");
    EXPECT_EQ(Raft().GetRaftBasesCount(), 5);
    EXPECT_EQ(Raft().GetBoard().CountFloorPieces(), 1);
    ExpectAgreement();
}

/// The late save, whose engine stands across the middle of the raft's south edge, with a floor free before
/// it.
class BuildingOnTheLateRaft : public BuildingTest {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        BuildingTest::SetUp();
    }
};

/// The late raft covers every cell a floor may take: the store says so on the floor's entry before it is
/// bought, and the floor chosen all the same says why it shows red wherever it goes.
TEST_F(BuildingOnTheLateRaft, AFloorThatFitsNowhereSaysSoInTheStoreAndWhereverItIsHeld) {
    Tap("BuildButton");
    ASSERT_TRUE(FindText("Raft full")) << "the floor's entry";
    const std::string full = "The raft is as large as it can grow: no more deck fits";
    Tap("Entries/ConstructionEntry");
    EXPECT_TRUE(FindText(full));
    const auto preview = ConstructionHelper::GetCurrentConstruction();
    ASSERT_TRUE(preview);
    const Vector2i before = preview->GetPosition();
    DragFurniture(before, before + Vector2i{0, -3});
    driver->Wait(0.5);
    ASSERT_NE(preview->GetPosition(), before);
    EXPECT_TRUE(FindText(full)) << "after a drag";
    Watchdog watchdog(*driver);
    watchdog.Look(0);
    for (const std::string& fault : watchdog.GetFaults()) {
        EXPECT_EQ(fault.find("of why"), std::string::npos) << fault;
    }
}

/// The card that describes the piece stands in a top corner: in the other one while the hero stands under it,
/// as he does once the view has been dragged along.
TEST_F(BuildingOnTheLateRaft, ThePiecesDescriptionLeavesTheHeroInSight) {
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    const RectTransform& card =
        RectTransform::Of(FindNodesAt("ConstructionDescriptionPopup").at(0)->GetChild(0));
    const Ray ray = Camera::GetMain()->ScreenPointToRay(card.GetScreenRect().GetCenter());
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    hero.SetPosition(ray.GetPoint(-ray.origin.y / ray.direction.y));
    driver->RunFrames(3);
    for (const std::string& fault : ScreenRules().FindFaults()) {
        EXPECT_EQ(fault.find("description"), std::string::npos) << fault;
    }
}

/// While he builds, the hero is held still, and a piece may be set down where he stands. Here he stands at
/// the engine, and the box set down on his floor leaves him no room between the two: once the building ends,
/// he stands clear of both, on a free floor.
TEST_F(BuildingOnTheLateRaft, APieceSetDownOverTheHeroLeavesHimClearOnceTheBuildingEnds) {
    constexpr float GRAZE = 0.05f; ///< How far his body may touch into a thing.
    constexpr Vector2i BEFORE_THE_ENGINE{0, -5};
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    hero.SetPosition(ConstructionModelExtension::BoardToWorld(BEFORE_THE_ENGINE) + Vec3(0, 0, -0.65f));
    driver->Wait(0.5);
    ASSERT_FALSE(FindSolidWithin(hero, GRAZE));

    Tap("BuildButton");
    Place(BOX, BEFORE_THE_ENGINE);
    Tap("WinConstructionsStore/Row/Close");
    ASSERT_EQ(GetMode(), GameMode::MainGamePlay);
    driver->Wait(1);
    const auto inside = FindSolidWithin(hero, GRAZE);
    EXPECT_FALSE(inside) << "his " << inside->part->GetName() << " in " << inside->solid->GetNode().GetPath();
    EXPECT_NEAR(hero.GetPosition().y, 0, 0.1f) << "on the deck";
}

/// A box built on the floor where the hero stands takes his place as it is built: while the player goes on
/// building he already stands on a free floor beside it, on the deck and clear of it, not inside it or on
/// top.
TEST_F(BuildingOnTheLateRaft, APieceBuiltOverTheHeroSetsHimAsideAtOnce) {
    constexpr float GRAZE = 0.05f;
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    const Vector2i hisFloor = ConstructionModelExtension::WorldToBoard(hero.GetPosition());
    Tap("BuildButton");
    Place(BOX, hisFloor);
    driver->Wait(0.5);
    ASSERT_NE(GetMode(), GameMode::MainGamePlay);
    const Vec3 at = hero.GetPosition();
    EXPECT_NE(ConstructionModelExtension::WorldToBoard(at), hisFloor);
    EXPECT_NEAR(at.y, 0, 0.1f) << "on the deck";
    const auto inside = FindSolidWithin(hero, GRAZE);
    EXPECT_FALSE(inside) << "his " << inside->part->GetName() << " in " << inside->solid->GetNode().GetPath();
}

/// Held at the screen's edge on a slow screen, a preview pans the view after it; let go, it and the view stay
/// where the finger left them, at either edge.
TEST_F(BuildingOnTheLateRaft, APreviewLetGoAtTheEdgeOnSlowFramesStaysWhereItWasShown) {
    constexpr double SLOW_FRAME = 0.1; // Seconds, as on a screen drawn in software.
    constexpr int MOVE_STEPS = 10;
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    const auto preview = ConstructionHelper::GetCurrentConstruction();
    ASSERT_TRUE(preview);
    const SceneNode& eye = Camera::GetMain()->GetNode();
    const Vec2 size = Screen::GetSize();
    for (const float edge : {size.x - 2, 2.0f}) {
        const Vec2 from = OnScreen(preview->GetPosition(), 0.1f);
        const Vec2 to(edge, from.y);
        driver->Down(0, from);
        for (int step = 1; step <= MOVE_STEPS; ++step) {
            driver->Move(0, glm::mix(from, to, static_cast<float>(step) / MOVE_STEPS));
            driver->RunFrameLasting(SLOW_FRAME);
        }
        const Vec3 reached = eye.GetPosition();
        for (int frame = 0; frame < 8; ++frame) {
            driver->RunFrameLasting(SLOW_FRAME);
        }
        ASSERT_GT(glm::distance(eye.GetPosition(), reached), 0.1f) << "the view did not follow to " << edge;
        const Vec3 held = eye.GetPosition();
        const Vector2i shown = preview->GetPosition();
        driver->Up(0);
        for (int frame = 0; frame < 10; ++frame) {
            driver->RunFrameLasting(SLOW_FRAME);
        }
        driver->Wait(1);
        EXPECT_LT(glm::distance(eye.GetPosition(), held), 0.05f) << "the view moved on after " << edge;
        EXPECT_EQ(preview->GetPosition(), shown) << "let go at " << edge;
    }
}

/// The middle save, whose hero starts on the floor between the grill and a rain catcher, with free floors
/// to either side.
class BuildingOnTheMiddleRaft : public BuildingTest {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        BuildingTest::SetUp();
    }

    /// In Furnish, the box on deck, chosen to be moved.
    SceneNode& ChooseTheBoxToMove() {
        GameConstructionBeh* box = nullptr;
        for (GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            box = piece->GetGameConstruction()->GetModel()->bexelId == std::to_string(BOX) ? piece : box;
        }
        EXPECT_TRUE(box);
        Tap("BuildButton");
        Tap("InventoryTab");
        driver->Tap(*FindMiddle(box->GetNode()));
        driver->Wait(0.5);
        EXPECT_TRUE(box->IsSelected());
        return box->GetNode();
    }
    static bool AreButtonsOver(const SceneNode& piece) {
        const std::optional<Vec2> at = FindMiddle(piece);
        const std::optional<Vec2> accept = FindMiddleAt("WinConstruction/Buttons/Accept");
        return at && accept && accept->y < at->y;
    }
    /// Moves the view a step a frame, till the widget's buttons stand `over` the piece or not.
    bool DriftTill(const SceneNode& piece, Vec3 step, bool over) {
        SceneNode& eye = Camera::GetMain()->GetNode();
        for (int frame = 0; frame < 300 && AreButtonsOver(piece) != over; ++frame) {
            eye.SetPosition(eye.GetPosition() + step);
            driver->RunFrames(1);
        }
        return AreButtonsOver(piece) == over;
    }
};

/// A bitten floor shows its repair panel over it and its buttons below; once repaired, the panel goes and the
/// buttons stay below, where the finger that tapped Repair expects them, rather than leap over the piece.
TEST_F(BuildingOnTheMiddleRaft, TheButtonsStayOnTheirSideOfAPieceOnceItIsRepaired) {
    Give(PLANK, 5);
    Give(PLASTIC, 5);
    Tap("BuildButton");
    int seen = 0;
    for (const auto& floor : Raft().GetConstructions(
             [](const GameConstruction& each) { return each.IsBase() && each.IsDamaged(); })) {
        TapCell(floor->GetPosition());
        driver->Wait(0.5);
        ASSERT_TRUE(IsShown("RepairPanel")) << floor->GetPosition().ToString();
        const auto isBelow = [&] {
            return FindMiddleAt("WinConstruction/Buttons/Accept").value().y >
                   OnScreen(floor->GetPosition()).y;
        };
        const bool wasBelow = isBelow();
        Tap("Repair");
        driver->Wait(0.5);
        ASSERT_FALSE(floor->IsDamaged());
        EXPECT_EQ(isBelow(), wasBelow) << floor->GetPosition().ToString();
        seen += wasBelow ? 1 : 0;
        Tap("Accept");
    }
    EXPECT_GT(seen, 0) << "no floor had its buttons below it";
}

/// On the middle raft, in Furnish: with a box chosen, a tap anywhere on the engine or the harpoon sends the
/// box there and says nothing; with none chosen, a tap on either says where they are moved.
TEST_F(BuildingOnTheMiddleRaft, TheFixedPiecesSayWhereTheyAreMovedButTakeTapsThatSendAChosenPiece) {
    constexpr const char* NOTICE = "Move this from the Build tab.";
    std::vector<GameConstructionBeh*> fixed;
    GameConstructionBeh* box = nullptr;
    for (GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
        const models::ConstructionModel* model = piece->GetGameConstruction()->GetModel();
        if (model->type != ConstructionType::Base && !model->canPlaceInInventory) {
            fixed.push_back(piece);
        }
        box = model->bexelId == std::to_string(BOX) ? piece : box;
    }
    ASSERT_EQ(fixed.size(), 2u) << "the engine and the harpoon";
    ASSERT_TRUE(box);
    Tap("BuildButton");
    Tap("InventoryTab");

    driver->Tap(*FindMiddle(box->GetNode()));
    driver->Wait(0.2);
    for (const GameConstructionBeh* piece : fixed) {
        // Each tap sends the box on, and the view may follow it.
        for (std::size_t at = 0; at < 8; ++at) {
            driver->Tap(ListOutermostDrawnPoints(piece->GetNode())[at]);
            driver->Wait(0.2);
            ASSERT_TRUE(box->IsSelected());
            EXPECT_FALSE(FindText(NOTICE)) << piece->GetNode().GetPath() << ", point " << at;
        }
    }
    Tap("Cancel");

    for (const GameConstructionBeh* piece : fixed) {
        driver->Wait(4); // Till the last notice has gone.
        driver->Tap(*FindMiddle(piece->GetNode()));
        driver->Wait(0.2);
        EXPECT_TRUE(FindText(NOTICE)) << piece->GetNode().GetPath();
        EXPECT_FALSE(FindMiddleAt("Accept")) << piece->GetNode().GetPath() << " was picked";
    }
}

/// A box set down on his floor leaves him boxed in between the grill and the rain catcher: once the building
/// ends he stands on a free floor of his own, his head out of the catcher's leaves too.
TEST_F(BuildingOnTheMiddleRaft, APieceSetDownOverTheHeroSetsHimOnAFreeFloorClearOfEverything) {
    constexpr float GRAZE = 0.05f;
    constexpr Vector2i HIS_FLOOR{0, 0};
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    hero.SetPosition(ConstructionModelExtension::BoardToWorld(HIS_FLOOR) + Vec3(0, 0.2f, 0));
    driver->Wait(0.5);

    Tap("BuildButton");
    Place(BOX, HIS_FLOOR);
    Tap("WinConstructionsStore/Row/Close");
    ASSERT_EQ(GetMode(), GameMode::MainGamePlay);
    driver->Wait(1);
    const Vec3 at = hero.GetPosition();
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(at);
    const BoardCell* floor = Raft().GetBoard().GetBoardCell(cell, false);
    ASSERT_TRUE(floor) << "off the raft, at " << at.x << ", " << at.z;
    EXPECT_TRUE(floor->HasFlag(BoardCell::FLAG_BASE) && !floor->HasFlag(BoardCell::FLAG_CONSTRUCTION))
        << "on cell " << cell.x << ", " << cell.y << ", at " << at.x << ", " << at.z;
    EXPECT_LT(Length(Flattened(at - ConstructionModelExtension::BoardToWorld(cell))), 0.5f)
        << "off the middle of his floor, at " << at.x << ", " << at.z;
    const auto inside = FindSolidWithin(hero, GRAZE);
    EXPECT_FALSE(inside) << "his " << inside->part->GetName() << " in " << inside->solid->GetNode().GetPath();
}

/// A piece dragged up to the top of the screen, then tapped onto a deck low on it: the view lifts it where
/// its buttons stand below it, clear of the hints, as they stood below it at the top, and not over it, across
/// the other pieces.
TEST_F(BuildingOnTheMiddleRaft, APieceTappedLowAfterADragToTheTopKeepsItsButtonsBelowIt) {
    Give(PLANK, 5);
    Give(PLASTIC, 5);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    const auto preview = ConstructionHelper::GetCurrentConstruction();
    ASSERT_TRUE(preview);
    const Vec2 from = OnScreen(preview->GetPosition(), 0.1f);
    const Vec2 top{Screen::GetSize().x / 2, 20};
    driver->Down(0, from);
    driver->Move(0, glm::mix(from, top, 0.5f));
    driver->Move(0, top);
    driver->Wait(0.5);
    driver->Up(0);
    driver->Wait(1);
    const auto offset = [&] {
        return FindMiddleAt("WinConstruction/Buttons/Accept").value() - OnScreen(preview->GetPosition());
    };
    const Vec2 atTheTop = offset();
    ASSERT_GT(atTheTop.y, 0) << "the buttons stood over the piece at the top";

    // The lowest deck that a finger reaches on the screen's lower half.
    std::optional<Vector2i> low;
    for (const auto& floor :
         Raft().GetConstructions([](const GameConstruction& each) { return each.IsBase(); })) {
        const Vec2 at = OnScreen(floor->GetPosition());
        if (at.y > Screen::GetSize().y / 2 && at.y < Screen::GetSize().y &&
            !EventSystem::Raycast(FlipY(at)) && (!low || at.y > OnScreen(*low).y)) {
            low = floor->GetPosition();
        }
    }
    ASSERT_TRUE(low) << "no deck on the lower half";
    TapCell(*low);
    driver->Wait(1);
    ASSERT_EQ(preview->GetPosition(), *low);
    const Vec2 below = offset();
    EXPECT_GT(below.y, 0) << "the buttons stand over the piece, " << -below.y << " px above it";
    EXPECT_NEAR(below.x, atTheTop.x, WIDGET_TOUCH_SIZE / 2) << "the buttons slid aside";
}

/// A workbench turned round by its button, chosen on deck or from the bag, leaves the turn button and the
/// tick where they were drawn: neither the cross that comes up with the first turn nor the piece's middle,
/// which moves as a long piece turns, carries them from under the finger, so a second tap turns it on rather
/// than set it down half-turned.
TEST_F(BuildingOnTheMiddleRaft, TheTurnButtonAndTheTickStayWhereTheyWereAsAPieceTurnsRound) {
    constexpr float STILL = 1;
    Give(WORKBENCH, 1);
    Tap("BuildButton");
    Tap("InventoryTab");
    const auto isBench = [](const GameConstructionBeh* piece) {
        return piece->GetGameConstruction()->GetModel()->bexelId == std::to_string(WORKBENCH);
    };
    const auto pieces = Scenes::FindComponents<GameConstructionBeh>();
    const auto aboard = std::ranges::find_if(pieces, isBench);
    ASSERT_NE(aboard, pieces.end());
    GameConstructionBeh& bench = **aboard;
    using Chosen = std::shared_ptr<GameConstruction>;
    const std::vector<std::pair<std::string, std::function<Chosen()>>> choices{
        {"on deck",
         [&] {
             driver->Tap(*FindMiddle(bench.GetNode()));
             return bench.GetGameConstruction();
         }},
        {"from the bag",
         [&] {
             driver->Tap(FindMiddleAt("Entries/ConstructionEntry").value());
             return ConstructionHelper::GetCurrentConstruction();
         }},
    };
    StillButtonWatch watch(driver->GetFrameSeconds());
    std::optional<StillButtonWatch::Breach> breach;
    driver->SetFrameWatcher([&] { breach = breach ? breach : watch.Check(); });
    for (const auto& [chosen, choose] : choices) {
        const Chosen piece = choose();
        driver->Wait(0.5);
        ASSERT_TRUE(piece && FindMiddleAt("WinConstruction/Buttons/Rotate")) << chosen;
        const Vec2 turn = FindMiddleAt("WinConstruction/Buttons/Rotate").value();
        const Vec2 tick = FindMiddleAt("WinConstruction/Buttons/Accept").value();
        for (int turns = 1; turns <= 4; ++turns) {
            const RotationType was = piece->GetRotation();
            driver->Tap(turn);
            driver->Wait(0.5);
            EXPECT_NE(piece->GetRotation(), was) << chosen << ", turn " << turns << " missed the turn button";
            EXPECT_NEAR(glm::distance(FindMiddleAt("WinConstruction/Buttons/Rotate").value(), turn), 0, STILL)
                << chosen << ", turn " << turns;
            EXPECT_NEAR(glm::distance(FindMiddleAt("WinConstruction/Buttons/Accept").value(), tick), 0, STILL)
                << chosen << ", turn " << turns;
        }
        EXPECT_FALSE(breach) << chosen << ": " << breach->detail;
        Tap(IsShown("WinConstruction/Buttons/Cancel") ? "WinConstruction/Buttons/Cancel" : "Accept");
        ASSERT_FALSE(FindMiddleAt("WinConstruction/Buttons/Rotate")) << chosen << " is still chosen";
    }
    driver->SetFrameWatcher({});
}

/// A workbench turned round by its button, on deck where it stands and from the bag on every deck in sight:
/// while the finger may come again, the row stays under it; once it has lifted and a moment has passed, the
/// row steps off the turned piece, which it may then touch by no more than its rim. The piece's description
/// keeps its corner, unless the piece turned under it there.
TEST_F(BuildingOnTheMiddleRaft, TheButtonsStepOffATurnedLongPieceOnceTheFingerHasLifted) {
    constexpr double SECOND_TAP = 0.5;
    constexpr double MOMENT = 1.5;
    constexpr float RIM_SHARE = 0.05f;
    const auto pieceOnScreen = [] {
        return Scenes::FindComponent<WinConstruction>()->FindTargetOnScreen(*Camera::GetMain()).value();
    };
    const auto covered = [&] {
        const Rect piece = pieceOnScreen();
        float under = 0;
        for (SceneNode* button : FindNodesAt("WinConstruction/Buttons").front()->GetChildren()) {
            const Rect rect =
                button->IsActiveInHierarchy() ? RectTransform::Of(*button).GetScreenRect() : Rect{};
            const Rect both = rect.Intersection(piece);
            under += both.IsEmpty() ? 0 : both.size.x * both.size.y;
        }
        return under / (piece.size.x * piece.size.y);
    };
    const auto card = [] {
        return RectTransform::Of(*FindNodesAt("ConstructionDescriptionPopup").front()).GetScreenRect();
    };
    const auto turnRound = [&](const std::string& where) {
        for (int turns = 1; turns <= 4; ++turns) {
            const std::string said = where + ", turn " + std::to_string(turns);
            const Rect cardWas = card();
            const std::optional<Vec2> turn = FindMiddleAt("WinConstruction/Buttons/Rotate");
            ASSERT_TRUE(turn) << said;
            driver->Tap(*turn);
            driver->Wait(SECOND_TAP);
            EXPECT_NEAR(glm::distance(FindMiddleAt("WinConstruction/Buttons/Rotate").value(), *turn), 0, 1)
                << said << ": the row left the finger";
            driver->Wait(MOMENT - SECOND_TAP);
            EXPECT_LE(covered(), RIM_SHARE) << said << ": " << std::lround(100 * covered())
                                            << "% of the turned piece lies under the buttons";
            EXPECT_TRUE(glm::distance(card().position, cardWas.position) < 1 ||
                        cardWas.Overlaps(pieceOnScreen()))
                << said
                << ": the description changed corners, though the piece lies clear of the one it left";
        }
    };
    Give(WORKBENCH, 1);
    Tap("BuildButton");
    Tap("InventoryTab");
    for (GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
        if (piece->GetGameConstruction()->GetModel()->bexelId == std::to_string(WORKBENCH)) {
            driver->Tap(*FindMiddle(piece->GetNode()));
            driver->Wait(MOMENT);
            turnRound("on deck");
            Tap(IsShown("WinConstruction/Buttons/Cancel") ? "WinConstruction/Buttons/Cancel" : "Accept");
        }
    }
    Tap("Entries/ConstructionEntry");
    ASSERT_TRUE(ConstructionHelper::GetCurrentConstruction());
    std::vector<Vector2i> decks;
    for (const auto& floor :
         Raft().GetConstructions([](const GameConstruction& each) { return each.IsBase(); })) {
        if (Rect({}, Screen::GetSize()).Contains(OnScreen(floor->GetPosition()))) {
            decks.push_back(floor->GetPosition());
        }
    }
    ASSERT_GE(decks.size(), 4u);
    for (const Vector2i deck : decks) {
        // Where the widget stands now, a tap would reach a button.
        if (!EventSystem::Raycast(FlipY(OnScreen(deck)))) {
            TapCell(deck);
            driver->Wait(MOMENT);
            turnRound("from the bag on " + std::to_string(deck.x) + ", " + std::to_string(deck.y));
        }
    }
}

/// The watch finds a button that moves from under the spot that has just tapped it, and lets one that no
/// finger tapped move as it will.
TEST_F(BuildingTest, TheWatchFindsAButtonMovedFromUnderTheSpotThatTappedIt) {
    Give(WORKBENCH, 1);
    Tap("BuildButton");
    Tap("InventoryTab");
    Tap("Entries/ConstructionEntry");
    SceneNode& widget = *FindNodesAt("WinConstruction").front();
    StillButtonWatch watch(driver->GetFrameSeconds());
    std::optional<StillButtonWatch::Breach> breach;
    int framesToJump = 0;
    driver->SetFrameWatcher([&] {
        if (framesToJump > 0 && --framesToJump == 0) {
            widget.SetLocalPosition(widget.GetLocalPosition() + Vec3(2 * WIDGET_TOUCH_SIZE, 0, 0));
        }
        breach = breach ? breach : watch.Check();
    });
    framesToJump = 3;
    driver->Wait(0.5);
    EXPECT_FALSE(breach) << "untapped: " << breach->detail;

    driver->Tap(FindMiddleAt("WinConstruction/Buttons/Rotate").value());
    framesToJump = 3;
    driver->Wait(0.5);
    driver->SetFrameWatcher({});
    ASSERT_TRUE(breach);
    EXPECT_EQ(breach->rule,
              "a button over a thing of the world moves from under the spot that just tapped it, "
              "while the view and the hero's feet stand still");
}

/// A store card's count of those on deck says what it counts, on both tabs, as a piece in the bag that reads
/// "2/3" would seem to count the bag; a card with no count, or with the raft full, says nothing of it.
TEST_F(BuildingOnTheMiddleRaft, AStoreCardsCountSaysThatItCountsThoseOnDeck) {
    Give(RAIN_CATCHER, 1);
    Tap("BuildButton");
    int counted = 0;
    for (const char* tab : {"RaftTab", "InventoryTab"}) {
        Tap(tab);
        for (SceneNode* card : FindNodesAt("Entries/ConstructionEntry")) {
            const std::string count = card->FindDescendant("Count")->GetComponent<Text>()->GetText();
            const bool isCount = count.find('/') != std::string::npos;
            const SceneNode* caption = card->FindDescendant("CountCaption");
            ASSERT_TRUE(caption) << tab;
            EXPECT_EQ(caption->IsActiveInHierarchy(), isCount) << tab << ", \"" << count << "\"";
            EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "on deck");
            counted += isCount ? 1 : 0;
        }
    }
    EXPECT_GE(counted, 2) << "a count on each tab";
}

/// After a deck is built, the tick stands over the next deck offered, wherever that is: the watch lets it be.
TEST_F(BuildingOnTheMiddleRaft, TheWatchLetsTheTickOverTheNextDeckOfferedBe) {
    Give(PLANK, 10);
    Give(PLASTIC, 10);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    StillButtonWatch watch(driver->GetFrameSeconds());
    std::optional<StillButtonWatch::Breach> breach;
    driver->SetFrameWatcher([&] { breach = breach ? breach : watch.Check(); });
    for (int deck = 0; deck < 2; ++deck) {
        const auto preview = ConstructionHelper::GetCurrentConstruction();
        ASSERT_TRUE(preview) << deck;
        driver->Tap(FindMiddleAt("WinConstruction/Buttons/Accept").value());
        driver->Wait(1);
        ASSERT_NE(ConstructionHelper::GetCurrentConstruction(), preview)
            << "deck " << deck << " was not built";
    }
    driver->SetFrameWatcher({});
    EXPECT_FALSE(breach) << breach->detail;
}

/// Decks built in a row from the raft's east side, each offered a cell further on as the view centres on the
/// last, bring each new tick up under the spot where the last was tapped: a quick second tap there means the
/// deck just built and builds no other, and a tap a moment later builds the next, as does a quick second
/// press held on past the moment. The watch finds a quick second tap that the new tick takes, and no hold.
TEST_F(BuildingOnTheMiddleRaft, AQuickSecondTapOnTheTickBuildsOneDeckThoughTheNextTickComesUnderIt) {
    constexpr double QUICK = 0.15;
    Give(PLANK, 30);
    Give(PLASTIC, 20);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    TapCell({4, 0});
    const auto tapTick = [this](double pause) {
        driver->Tap(FindMiddleAt("WinConstruction/Buttons/Accept").value());
        driver->Wait(pause);
    };
    for (int deck = 0; deck < 3; ++deck) {
        tapTick(1);
    }
    const Vec2 tick = FindMiddleAt("WinConstruction/Buttons/Accept").value();
    QuickTapWatch watch;
    watch.Follow();
    const int decks = Raft().GetRaftBasesCount();
    driver->Tap(tick);
    driver->Wait(QUICK);
    const SceneNode& accept = *FindNodesAt("WinConstruction/Buttons/Accept").front();
    const SceneNode* under = EventSystem::Raycast(FlipY(tick));
    ASSERT_TRUE(under && under->IsWithin(accept)) << "the next tick is not under the spot";
    driver->Tap(tick);
    driver->Wait(1);
    EXPECT_EQ(Raft().GetRaftBasesCount(), decks + 1);
    EXPECT_FALSE(watch.TakeClickOnANewcomer());
    driver->Tap(tick);
    driver->Wait(1);
    EXPECT_EQ(Raft().GetRaftBasesCount(), decks + 2) << "a tap after a moment builds the next";
    // A quick second press held on past a tap's moment is a hold: the tick that came under it takes it.
    driver->Tap(tick);
    driver->Wait(QUICK);
    driver->Down(0, tick);
    driver->Wait(EventSystem::QUICK_TAP_SECONDS + 0.1);
    driver->Up(0);
    driver->Wait(1);
    EXPECT_EQ(Raft().GetRaftBasesCount(), decks + 4) << "the held press built no deck";
    EXPECT_FALSE(watch.TakeClickOnANewcomer());

    // The fault, as a tick that took the quick second tap would give it.
    driver->Tap(tick);
    driver->Wait(QUICK);
    driver->Down(0, tick);
    PointerEvent press{.pointerId = 0, .position = FlipY(tick), .pressPosition = FlipY(tick)};
    FindNodesAt("WinConstruction/Buttons/Accept").front()->GetComponent<MyButton>()->OnPointerClick(press);
    driver->Up(0);
    const std::optional<std::string> breach = watch.TakeClickOnANewcomer();
    ASSERT_TRUE(breach);
    EXPECT_THAT(*breach, testing::HasSubstr("Buttons/Accept came under"));
}

/// A tap on open water too far from the raft for the chosen piece, a deck from the store or furniture lifted
/// from the deck, leaves it where it was and says why, until a tap places it; and the watch finds none that
/// says nothing.
TEST_F(BuildingOnTheMiddleRaft, ATapTooFarFromTheRaftLeavesThePieceAndSaysWhy) {
    constexpr const char* WHY = "Too far from the raft: a piece goes on it or right beside it.";
    Give(PLANK, 5);
    Give(PLASTIC, 5);
    Tap("BuildButton");
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<GameConstruction>()>>> choices{
        {"a new deck",
         [&] {
             Tap("Entries/ConstructionEntry");
             return ConstructionHelper::GetCurrentConstruction();
         }},
        {"the workbench on deck",
         [&] {
             Tap("InventoryTab");
             for (GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
                 if (piece->GetGameConstruction()->GetModel()->bexelId == std::to_string(WORKBENCH)) {
                     driver->Tap(*FindMiddle(piece->GetNode()));
                     driver->Wait(0.4);
                     return piece->GetGameConstruction();
                 }
             }
             return std::shared_ptr<GameConstruction>();
         }},
    };
    const Vec2 size = Screen::GetSize();
    PieceTapWatch watch;
    std::vector<std::string> unexplained;
    driver->SetFrameWatcher([&] {
        if (auto stayed = watch.Check()) {
            unexplained.push_back(*stayed);
        }
    });
    for (const auto& [chosen, choose] : choices) {
        const auto piece = choose();
        ASSERT_TRUE(piece && FindMiddleAt("WinConstruction/Buttons/Accept")) << chosen;
        const Vector2i cell = piece->GetPosition();
        for (const Vec2 far : {Vec2(0.03f, 0.45f) * size, Vec2(0.97f, 0.6f) * size}) {
            ASSERT_FALSE(EventSystem::Raycast(FlipY(far))) << chosen << ": a control at the water's place";
            driver->Wait(4); // Till the last warning has gone.
            ASSERT_FALSE(FindText(WHY)) << chosen;
            driver->Tap(far);
            driver->Wait(0.3);
            EXPECT_EQ(piece->GetPosition(), cell) << chosen << ", tapped at " << far.x << ", " << far.y;
            EXPECT_TRUE(FindText(WHY)) << chosen << ", tapped at " << far.x << ", " << far.y;
        }
        // A tap that places the piece takes the words away at once, wherever they stood.
        TapCell(cell);
        EXPECT_FALSE(FindText(WHY)) << chosen << ": the words stay once a tap has placed the piece";
        // A tap within reach says nothing.
        driver->Wait(4);
        TapCell(cell);
        driver->Wait(0.3);
        EXPECT_FALSE(FindText(WHY)) << chosen;
        Tap(IsShown("WinConstruction/Buttons/Cancel") ? "WinConstruction/Buttons/Cancel" : "Accept");
    }
    driver->SetFrameWatcher({});
    EXPECT_THAT(unexplained, testing::IsEmpty());
}

/// A finger that comes down on a button of the widget as the view glides on after a flick stops the view, so
/// that the button stays under it: a tap where the cross is drawn in the frame that it lands cancels, however
/// early in the glide.
TEST_F(BuildingTest, ATapOnTheCrossAsTheViewGlidesOnCancels) {
    constexpr int GLIDE_FRAMES = 10;
    for (int frames = 0; frames < GLIDE_FRAMES; ++frames) {
        Give(PLANK, 3);
        Give(PLASTIC, 2);
        Tap("BuildButton");
        Tap("Entries/ConstructionEntry");
        ASSERT_TRUE(ConstructionHelper::GetCurrentConstruction());
        driver->Drag(OnScreen({-3, -1}), OnScreen({-1, 0}), 0.05);
        driver->RunFrames(frames);
        StillButtonWatch watch(driver->GetFrameSeconds());
        std::ignore = watch.Check();
        driver->Down(0, FindMiddleAt("WinConstruction/Buttons/Cancel").value());
        for (int held = 0; held < 2; ++held) {
            const auto slid = watch.Check();
            EXPECT_FALSE(slid) << frames << " frames into the glide: " << slid->detail;
            driver->RunFrames(1);
        }
        driver->Up(0);
        driver->Wait(0.4);
        EXPECT_FALSE(ConstructionHelper::GetCurrentConstruction()) << frames << " frames into the glide";
        if (ConstructionHelper::GetCurrentConstruction()) {
            Tap("Cancel");
        }
        Tap("WinConstructionsStore/Row/Close");
    }
}

/// The widget's buttons, lifted over a box being moved by the hints at the foot, stay over it as the view
/// drifts and the room below it comes clear again, rather than leap across the box.
TEST_F(BuildingOnTheMiddleRaft, TheButtonsLiftedOverAPieceStayOverItAsTheViewDrifts) {
    SceneNode& box = ChooseTheBoxToMove();
    SceneNode& eye = Camera::GetMain()->GetNode();
    // Slow, as the view slides: up the screen till the buttons stand under the box, then down till the
    // hints lift them over it, then back up.
    const Vec3 step = Normalized(Flattened(eye.GetForward())) * 0.05f;
    ASSERT_TRUE(DriftTill(box, -step, false)) << "the buttons never stood under the box";
    ASSERT_TRUE(DriftTill(box, step, true)) << "the hints never lifted the buttons over the box";
    for (int frame = 0; frame < 60; ++frame) {
        eye.SetPosition(eye.GetPosition() - step);
        driver->RunFrames(1);
        ASSERT_TRUE(AreButtonsOver(box))
            << "the buttons leapt under the box " << frame << " frames into the drift back";
    }
}

/// A finger that comes down on a button of the widget as the view slides to bring a box low on the screen in
/// sight, as after a tap that sent it there, stops the view, so that the button stays under it.
TEST_F(BuildingOnTheMiddleRaft, AFingerOnTheTurnAsTheViewBringsAPieceInSightStopsTheView) {
    SceneNode& box = ChooseTheBoxToMove();
    SceneNode& eye = Camera::GetMain()->GetNode();
    const Vec3 step = Normalized(Flattened(eye.GetForward())) * 0.05f;
    ASSERT_TRUE(DriftTill(box, -step, false));
    ASSERT_TRUE(DriftTill(box, step, true));
    Scenes::FindComponent<CameraMoveBeh>()->BringInSight();
    const Vec3 before = eye.GetPosition();
    driver->RunFrames(1);
    ASSERT_GT(glm::distance(eye.GetPosition(), before), 0.001f) << "the view does not bring the box in sight";
    StillButtonWatch watch(driver->GetFrameSeconds());
    std::ignore = watch.Check();
    driver->Down(0, FindMiddleAt("WinConstruction/Buttons/Rotate").value());
    for (int held = 0; held < 10; ++held) {
        const auto slid = watch.Check();
        ASSERT_FALSE(slid) << held << " frames after the finger came down: " << slid->detail;
        driver->RunFrames(1);
    }
    driver->Up(0);
}

/// The watch finds a button that slides from under a finger held still on it, as the view moves on.
TEST_F(BuildingTest, TheWatchFindsAButtonSlidFromUnderAFingerHeldOnIt) {
    Give(PLANK, 3);
    Give(PLASTIC, 2);
    Tap("BuildButton");
    Tap("Entries/ConstructionEntry");
    StillButtonWatch watch(driver->GetFrameSeconds());
    driver->Down(0, FindMiddleAt("WinConstruction/Buttons/Cancel").value());
    EXPECT_FALSE(watch.Check()) << "as the finger comes down";
    SceneNode& eye = Camera::GetMain()->GetNode();
    eye.SetPosition(eye.GetPosition() + axis::RIGHT);
    driver->RunFrames(1);
    const auto slid = watch.Check();
    ASSERT_TRUE(slid);
    EXPECT_EQ(slid->rule, "a button over a thing of the world slides from under a finger held still on it");
    driver->Up(0);
}

} // namespace

} // namespace tide
