/*
 * Decides when the steam engine and the harpoon are delivered, and gives the harpoon a floor of
 * its own. Each class listens for a global event while enabled and answers it with
 * RunSceneRequested, a mere request; IsDue reads the same progress from the statistics, so a
 * delivery whose event has passed can still be found due. The base class looks for the dock and
 * plays the scene, asking CanPlaceConstruction during the search and calling OnConstructionPlaced
 * and OnDestination at the start and end of the drift. ResetScene takes the construction off the
 * raft again.
 */
#include "game/progression/cutscenes/Deliveries.h"

#include "game/core/events/QuestEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"

namespace tide {

namespace {

void ShowTemporaryFloor(const SceneNode& floating, bool isShown) {
    // Switches the pieces under the tagged node, not that node itself; without the tag nothing
    // happens.
    if (const auto* tag = floating.GetComponentInChildren<CutsceneBaseUnderFloatingObjectTag>()) {
        for (SceneNode* piece : tag->GetNode().GetChildren()) {
            piece->SetActive(isShown);
        }
    }
}

} // namespace

// The engine

void EngineCutscene::ResetScene() {
    if (const GameRaft::Construction engine = FindEngine()) {
        _gameRaft->RemoveConstruction(engine);
    }
}

void EngineCutscene::OnEnable() {
    GlobalEvents::Quests().QuestWasClaimed.Add({this, &EngineCutscene::OnQuestClaimed});
}

void EngineCutscene::OnDisable() {
    GlobalEvents::Quests().QuestWasClaimed.Remove({this, &EngineCutscene::OnQuestClaimed});
}

void EngineCutscene::OnQuestClaimed(const std::shared_ptr<records::QuestData>& quest, bool) {
    // Claims by hand and automatic ones count alike, so the flag that tells them apart is ignored.
    if (quest && quest->GetQuestModel() && quest->GetQuestModel()->bexelId == TRIGGER_QUEST_MODEL) {
        RunSceneRequested.Invoke(*this);
    }
}

bool EngineCutscene::IsDue() {
    if (FindEngine()) {
        // An engine already on the raft, broken or not, counts as delivered. The milestone is the
        // id that the constructor gives the base, so IsCompleted holds from now on and CanRun
        // stops before it asks here again.
        _playerStatisticManager->AddMilestone(STEAM_ENGINE_BROKEN_CONSTRUCTION_MODEL);
        return false;
    }
    return _playerStatisticManager->HasClaimedQuest(TRIGGER_QUEST_MODEL);
}

std::shared_ptr<GameConstruction> EngineCutscene::FindEngine() const {
    const auto engines = _gameRaft->GetConstructions([](const GameConstruction& construction) {
        const std::string& id = construction.GetModel()->bexelId;
        return id == STEAM_ENGINE_BROKEN_CONSTRUCTION_MODEL || id == STEAM_ENGINE_CONSTRUCTION_MODEL;
    });
    return engines.empty() ? nullptr : engines.front();
}

// The harpoon

void HarpoonCutscene::ResetScene() {
    const auto isHarpoon = [](const GameConstruction& construction) {
        return construction.GetModel()->bexelId == HARPOON_MODEL;
    };
    for (const GameRaft::Construction& harpoon : _gameRaft->GetConstructions(isHarpoon)) {
        _gameRaft->RemoveConstruction(harpoon);
    }
}

void HarpoonCutscene::OnEnable() {
    GlobalEvents::Tutorial().StateChanged.Add({this, &HarpoonCutscene::OnTutorialStateChanged});
}

void HarpoonCutscene::OnDisable() {
    GlobalEvents::Tutorial().StateChanged.Remove({this, &HarpoonCutscene::OnTutorialStateChanged});
}

void HarpoonCutscene::OnTutorialStateChanged(const models::TutorialModel* tutorial, TutorialState state) {
    if (state == TutorialState::Finish && tutorial && tutorial->bexelId == SHARK_LESSON) {
        RunSceneRequested.Invoke(*this);
    }
}

// The bite's step is saved when the shark first bites; a relaunch before the lesson is over brings the
// shark back, and the harpoon waits for that fight too.
bool HarpoonCutscene::IsDue() {
    // With the bite saved and the lesson still open this is true && !true, so false; it turns true
    // once the lesson is over.
    return _playerStatisticManager->HasCompletedTutorialStep(SHARK_TUTOR_STEP) &&
           !_playerStatisticManager->IsTutorialUnfinished(SHARK_LESSON);
}

bool HarpoonCutscene::CanPlaceConstruction(const GameConstruction& construction) const {
    const BoardCell* cell = _gameRaft->GetBoard().GetBoardCell(construction.GetPosition(), true);
    // The harpoon brings its floor along, so the cell must have none yet, where the base class
    // would ask the raft's usual rules.
    return cell && !cell->HasBase() && !cell->HasConstruction() && construction.GetModel()->basementMask == 0;
}

void HarpoonCutscene::OnConstructionPlaced(SceneNode& floating) {
    ShowTemporaryFloor(floating, true);
}

void HarpoonCutscene::OnDestination(SceneNode* floating, Vector2i cell) {
    // The real floor goes down first, because Dock places the harpoon on this same cell right
    // after this call.
    if (const auto* floor = DataEditor::GetModelByBexelId<models::ConstructionModel>(RAFT_FLOOR_MODEL)) {
        _gameRaft->TryToPlaceConstruction(GameConstruction::Instantiate(*floor, cell), true);
    }
    if (floating) {
        ShowTemporaryFloor(*floating, false);
    }
}

} // namespace tide
