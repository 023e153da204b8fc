#pragma once

#include "engine/inject/Binding.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/records/Quests.h"
#include "game/data/records/Statistics.h"
#include "game/data/records/Tutorials.h"

namespace tide {

class GameProfile;
struct MilestoneCompleted;

/// Records the milestones that the player reaches, and answers questions about the player's history.
class PlayerStatisticManager final : public Object, public IInitializable, public IDisposable {
public:
    explicit PlayerStatisticManager(GameProfile& gameProfile) : _gameProfile(gameProfile) {}

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] records::PlayerStatistics& GetPlayerStatistics() const;
    [[nodiscard]] records::RecordList<std::string>& GetMilestones() const;
    [[nodiscard]] records::RecordList<records::QuestData>& GetClaimedQuests() const;
    [[nodiscard]] records::RecordList<records::TutorialStepCompleted>& GetCompletedTutorSteps() const;
    [[nodiscard]] int GetGameRatedStars() const { return GetPlayerStatistics().GetGameRatedStars(); }
    [[nodiscard]] int GetDeathCount() const { return GetPlayerStatistics().GetDeathsCount(); }

    /// Saves and announces it, the first time only.
    void AddMilestone(const std::string& name);
    [[nodiscard]] bool HasMilestone(std::string_view name) const;
    [[nodiscard]] bool HasClaimedQuest(std::string_view questId) const;
    [[nodiscard]] bool HasCompletedTutorialStep(std::string_view stepId) const;
    /// Begun and saved at a step, as a relaunch in its middle leaves it to run again.
    [[nodiscard]] bool IsTutorialUnfinished(std::string_view tutorialId) const;
    [[nodiscard]] bool IsIslandVisited(std::string_view sceneName) const;

private:
    void OnItemPickedUp(const models::ItemModel* item, int count);
    void OnMilestoneCompleted(const MilestoneCompleted& message);
    void OnGameRated(int stars, bool withBg);

    GameProfile& _gameProfile;
    MessageToken _token;
};

} // namespace tide
