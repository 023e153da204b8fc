/*
 * Plays the cutscenes that bring a new piece to the raft, in a launched game with the tutorial
 * skipped. The engine's scene is set off by a claimed quest and has to wait until no window is
 * open; other tests force a scene through the manager. Most then wait for the scene to end and
 * look at what it left on the raft: how many such pieces stand there, on what, and within what
 * reach. One instead watches the camera frame by frame while the scene runs.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/models/story/QuestModel.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/GUIManager.h"
#include "scenarios/tutorial/TutorialScenario.h"

namespace tide {

namespace {

class CutsceneTest : public TutorialScenario {
protected:
    // Id of the piece that the engine's scene delivers, matched against the bexelId of the raft's
    // pieces.
    static constexpr const char* BROKEN_ENGINE = "293";

    void SetUp() override {
        skipsTutorial = true;
        Launch();
        driver->Wait(3);
    }

    // Looked up afresh at each call, so that no reference is held across a restart of the game. A
    // manager must be in the scene, as the result is dereferenced at once.
    static CutsceneManager& Manager() { return *Scenes::FindComponent<CutsceneManager>(); }

    // Claims the quest without the Logbook: it is put among the claimed quests first and announced
    // after, so a listener that consults the list already finds it there.
    static void ClaimEngineQuest() {
        const auto quest = records::QuestData::Instantiate();
        quest->SetQuestModel(DataEditor::GetModelByBexelId<models::QuestModel>("2283"));
        Get<PlayerStatisticManager>().GetClaimedQuests().Add(quest);
        GlobalEvents::Quests().QuestWasClaimed.Invoke(quest, false);
    }

    /// Whether the far edge of some piece of the raft, other than what is delivered, shows between the
    /// curtains.
    static bool ShowsTheRaft(std::string_view delivered) {
        // The picture between the curtains is 2.35 times as wide as it is high: on 1280 by 720
        // that is about 545 pixels, 0.76 of the height, so half of it is 0.38 and the band runs
        // from about 0.12 to 0.88 of the viewport.
        constexpr float BAND_HALF_HEIGHT = 1280 / 2.35f / 720 / 2;
        const Camera& camera = *Camera::GetMain();
        return std::ranges::any_of(Get<GameRaft>().GetConstructions(), [&](const auto& piece) {
            // A little short of the cell's border, which lies half a cell from its middle.
            const Vec3 farEdge = ConstructionModelExtension::BoardToWorld(piece->GetPosition()) +
                                 Vec3(0, 0, ConstructionModelExtension::CELL_SIZE * 0.45f);
            const Vec3 seen = camera.WorldToViewportPoint(farEdge);
            return piece->GetModel()->bexelId != delivered && seen.x > 0 && seen.x < 1 &&
                   std::abs(seen.y - 0.5f) < BAND_HALF_HEIGHT;
        });
    }

    // Gives a running scene 15 seconds. It is also true at once when no scene runs, so a test has
    // to make sure separately that one was started.
    [[nodiscard]] bool Ends() {
        return driver->WaitUntil([] { return !Manager().IsSceneRunning(); }, 15);
    }
};

TEST_F(CutsceneTest, TheEngineWaitsForTheWindowsAndDocksOnceThoughThePlayerQuitsMidway) {
    // The window is open before the quest is claimed, so the scene has to hold back until it is
    // closed.
    GUIManager::OpenWindow(WindowType::Inventory);
    ClaimEngineQuest();
    EXPECT_FALSE(Manager().IsSceneRunning());
    GUIManager::CloseWindow(WindowType::Inventory);
    ASSERT_TRUE(driver->WaitUntil([] { return Manager().IsSceneRunning(); }, 8));
    driver->Wait(2);
    // Each curtain covers half of what a 2.35 to 1 picture leaves free on a 1920 by 1080 canvas:
    // (1080 - 817) / 2, about 131.5.
    EXPECT_NEAR(Manager().downCurtain->GetAnchoredPosition().y, (1080 - 1920 / 2.35) / 2, 0.1);
    EXPECT_FALSE(FindMiddleAt("BagButton"));

    // Quits while the scene is still under way. The engine must be on the raft afterwards all the
    // same, and only once.
    driver->Restart();
    driver->Wait(2);
    ASSERT_TRUE(Ends());
    EXPECT_EQ(CountBuilt(BROKEN_ENGINE), 1);

    // A second restart, now with the engine delivered, must not play the scene again.
    driver->Restart();
    driver->Wait(3);
    EXPECT_FALSE(Manager().IsSceneRunning());
    ExpectFreePlay();
}

TEST_F(CutsceneTest, ClaimingTheBoilerInTheLogbookBringsTheEngine) {
    const auto* boilerQuest = DataEditor::GetModelByBexelId<models::QuestModel>("2283");
    // Completes quests from the front until the boiler's is active. The assertion ends the test if
    // the quests run out first, where the loop would otherwise have nothing left to complete.
    while (!Get<QuestsManager>().IsQuestActive(boilerQuest)) {
        ASSERT_FALSE(Get<QuestsManager>().GetActiveQuests().IsEmpty());
        QuestsManager::CompleteFirstQuest();
    }
    int one = 1;
    Get<InventoryController>().PickUpItem(DataEditor::GetModelByBexelId<models::ItemModel>("1064"), one);
    driver->Wait(5);
    driver->TapNode("QuestsButton");
    driver->Wait(1);
    driver->TapText("Claim");
    driver->Wait(2);
    // The Logbook is still open after the claim, so the scene must not have begun.
    EXPECT_FALSE(Manager().IsSceneRunning());

    GUIManager::CloseWindow(WindowType::None);
    ASSERT_TRUE(driver->WaitUntil([] { return Manager().IsSceneRunning(); }, 8));
    ASSERT_TRUE(Ends());
    EXPECT_EQ(CountBuilt(BROKEN_ENGINE), 1);
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("Broken, naturally").has_value(); }, 1));
    ExpectFreePlay();
}

TEST_F(CutsceneTest, AForcedHarpoonReplacesTheOldOneAndStandsOnAFloor) {
    // The second run finds the first one's harpoon on the raft, and the count of 1 below shows
    // that it was replaced, not joined by another.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Manager().PlayScene(CutsceneName::Harpoon, true));
        ASSERT_TRUE(Ends());
    }
    ASSERT_EQ(CountBuilt(HARPOON), 1);
    // Takes the last piece in the list to be the harpoon, the newest one built, and looks for a
    // floor in its cell.
    EXPECT_TRUE(
        Get<GameRaft>().GetBasementAtPosition(Get<GameRaft>().GetConstructions().back()->GetPosition()));
    // Even when forced, no scene is not something that can be played.
    EXPECT_FALSE(Manager().PlayScene(CutsceneName::None, true));
    ExpectFreePlay();
}

/// However the first lesson's deck was laid beside the starting raft, the harpoon that floats in after the
/// first bite reaches every deck of it, and drives off a shark at any of them.
TEST_F(CutsceneTest, TheFirstHarpoonReachesEveryDeckOfTheRaftItComesTo) {
    GameRaft& raft = Get<GameRaft>();
    const auto* floorModel = DataEditor::GetModelByBexelId<models::ConstructionModel>(FLOOR);
    // Copied out as cells before anything is built, since the raft's own list changes in every
    // round below.
    const std::vector<Vector2i> start = [&raft] {
        std::vector<Vector2i> cells;
        for (const auto& piece : raft.GetConstructions()) {
            cells.push_back(piece->GetPosition());
        }
        return cells;
    }();
    ASSERT_EQ(start.size(), 4u) << "a new game's raft";
    for (const Vector2i deck : {Vector2i{0, -1}, Vector2i{1, 2}, Vector2i{-1, 0}, Vector2i{2, 1}}) {
        // Goes through a copy of the list, because removing a piece changes the original. What the
        // last round added outside the starting cells goes; a harpoon that stands on a starting
        // cell stays, for the forced scene to replace.
        for (const auto& piece : std::vector(raft.GetConstructions())) {
            if (std::ranges::find(start, piece->GetPosition()) == start.end()) {
                raft.RemoveConstruction(piece);
            }
        }
        ASSERT_TRUE(raft.TryToPlaceConstruction(GameConstruction::Instantiate(*floorModel, deck), true));
        driver->Wait(0.5);
        ASSERT_TRUE(Manager().PlayScene(CutsceneName::Harpoon, true));
        ASSERT_TRUE(Ends());
        const auto harpoon = std::ranges::find(raft.GetConstructions(), std::string(HARPOON),
                                               [](const auto& piece) { return piece->GetModel()->bexelId; });
        ASSERT_NE(harpoon, raft.GetConstructions().end());
        // Each axis is held to this limit by itself, so the harpoon covers a square: with a radius
        // of 1, a deck 2 cells off along both axes is still within reach.
        const int reach = 2 * (*harpoon)->GetHarpoonRadius(Get<ProductionController>());
        for (const auto& piece : raft.GetConstructions()) {
            const Vector2i offset = piece->GetPosition() - (*harpoon)->GetPosition();
            EXPECT_TRUE(std::abs(offset.x) <= reach && std::abs(offset.y) <= reach)
                << "with the deck at " << deck.x << ", " << deck.y << " the deck at "
                << piece->GetPosition().x << ", " << piece->GetPosition().y
                << " is out of the harpoon's reach";
        }
    }
}

/// The camera follows what floats in, and the player keeps his own raft in sight the whole way, so that he
/// sees it come to him rather than a lone deck somewhere at sea.
TEST_F(CutsceneTest, WhatFloatsInDocksWithinSightOfTheRaft) {
    // Both scenes play in one game, so the harpoon brought by the first counts as part of the raft
    // while the engine floats in.
    for (const auto [name, delivered] :
         {std::pair{CutsceneName::Harpoon, HARPOON}, std::pair{CutsceneName::Engine, BROKEN_ENGINE}}) {
        ASSERT_TRUE(Manager().PlayScene(name, true));
        // The curtains close, and the camera turns to the sea.
        driver->Wait(0.7 + 0.6);
        int hidden = 0;
        // The limit of 1200 frames keeps a scene that never ends from hanging the test; the check
        // after the loop tells that case from a scene that ended.
        for (int frame = 0; frame < 1200 && Manager().IsSceneRunning(); ++frame) {
            // The delivered piece is left out of the count, as the camera follows it and it would
            // hide that the raft itself is out of sight.
            hidden += ShowsTheRaft(delivered) ? 0 : 1;
            driver->RunFrames(1);
        }
        EXPECT_FALSE(Manager().IsSceneRunning());
        EXPECT_EQ(hidden, 0) << delivered << ": frames without the raft";
    }
}

} // namespace

} // namespace tide
