/*
 * Adapts the floating delivery to two constructions. Each class passes its model id and the key of
 * the hero's words to the base, which runs the search, the drift and the docking, and each
 * supplies its own trigger and its own test of whether the delivery is due. The engine also shifts
 * the cell where it docks, while the harpoon replaces the placement rule and uses the two hooks
 * around the drift to handle its floor.
 */
#pragma once

#include "game/core/events/TutorialEvents.h"
#include "game/data/records/RecordsFwd.h"
#include "game/progression/cutscenes/FloatingObjectCutscene.h"

namespace tide {

/// Brings the broken steam engine, once its quest is claimed.
class EngineCutscene final : public FloatingObjectCutscene {
public:
    static constexpr const char* STEAM_ENGINE_BROKEN_CONSTRUCTION_MODEL = "293";
    static constexpr const char* STEAM_ENGINE_CONSTRUCTION_MODEL = "3316";
    static constexpr const char* TRIGGER_QUEST_MODEL = "2283";

    EngineCutscene() : FloatingObjectCutscene(STEAM_ENGINE_BROKEN_CONSTRUCTION_MODEL, "GOT_ENGINE_TEXT") {}

    void ResetScene() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestClaimed(const std::shared_ptr<records::QuestData>& quest, bool autoClaim);

    [[nodiscard]] bool IsDue() override;
    // One column aside and one row beyond the edge: from the edge cell (2, 3) the engine docks at
    // (1, 4), and it is that cell which has to pass CanPlaceConstruction.
    [[nodiscard]] Vector2i GetTargetCellPosition(Vector2i edgeCell) const override {
        return {edgeCell.x - 1, edgeCell.y + 1};
    }
    [[nodiscard]] std::shared_ptr<GameConstruction> FindEngine() const;
};

/// Brings the harpoon on a floor of its own, after the first shark bite and the lesson fought over it.
class HarpoonCutscene final : public FloatingObjectCutscene {
public:
    static constexpr const char* HARPOON_MODEL = "3572";
    static constexpr const char* RAFT_FLOOR_MODEL = "184";
    static constexpr const char* SHARK_TUTOR_STEP = "652";
    static constexpr const char* SHARK_LESSON = "8502";

    HarpoonCutscene() : FloatingObjectCutscene(HARPOON_MODEL, "Speech/GOT_HARPOON_TEXT") {}

    void ResetScene() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTutorialStateChanged(const models::TutorialModel* tutorial, TutorialState state);

    [[nodiscard]] bool IsDue() override;
    [[nodiscard]] bool CanPlaceConstruction(const GameConstruction& construction) const override;
    void OnConstructionPlaced(SceneNode& floating) override;
    void OnDestination(SceneNode* floating, Vector2i cell) override;
};

} // namespace tide
