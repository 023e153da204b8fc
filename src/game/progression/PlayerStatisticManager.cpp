/*
 * Records milestones and the game's rating in the profile, and answers questions about the
 * player's past by searching the profile's lists. Milestones arrive from messages, from important
 * items picked up and from direct calls, and each of these goes through AddMilestone, which drops
 * repeats. No answer is cached, so each reflects the records as they stand. Listening lasts from
 * Initialize to Dispose, while the questions need only the profile.
 */
#include "game/progression/PlayerStatisticManager.h"

#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/messages/WorldMessages.h"
#include "game/data/GameProfile.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/inventory/ItemModelExtension.h"

namespace tide {

void PlayerStatisticManager::Initialize() {
    GlobalEvents::Inventory().ItemPickedUp.Add({this, &PlayerStatisticManager::OnItemPickedUp});
    GlobalEvents::General().GameRated.Add({this, &PlayerStatisticManager::OnGameRated});
    // This subscription is ended through its token; the two events above are ended by naming the
    // same object and method again.
    _token = MessageHub::Subscribe<MilestoneCompleted>({this, &PlayerStatisticManager::OnMilestoneCompleted});
}

void PlayerStatisticManager::Dispose() {
    GlobalEvents::Inventory().ItemPickedUp.Remove({this, &PlayerStatisticManager::OnItemPickedUp});
    GlobalEvents::General().GameRated.Remove({this, &PlayerStatisticManager::OnGameRated});
    _token.Dispose();
}

records::PlayerStatistics& PlayerStatisticManager::GetPlayerStatistics() const {
    // The method is const but the reference is not: callers can alter the saved statistics through
    // it.
    return _gameProfile.GetPlayerStatistics();
}

records::RecordList<std::string>& PlayerStatisticManager::GetMilestones() const {
    return GetPlayerStatistics().GetMilestones();
}

records::RecordList<records::QuestData>& PlayerStatisticManager::GetClaimedQuests() const {
    return _gameProfile.GetQuestsInfo().GetClaimedQuests();
}

records::RecordList<records::TutorialStepCompleted>& PlayerStatisticManager::GetCompletedTutorSteps() const {
    return _gameProfile.GetTutorial().GetCompletedSteps();
}

void PlayerStatisticManager::AddMilestone(const std::string& name) {
    if (!HasMilestone(name)) {
        GetMilestones().Add(name);
        // Saved first, so a handler that asks HasMilestone is told true, and one that adds the
        // same name again stops at the check above.
        GlobalEvents::Player().NewMilestone.Invoke(name);
    }
}

bool PlayerStatisticManager::HasMilestone(std::string_view name) const {
    // The whole name must match, including its case.
    return GetMilestones().Any([name](const std::string& milestone) { return milestone == name; });
}

bool PlayerStatisticManager::HasClaimedQuest(std::string_view questId) const {
    return GetClaimedQuests().Any([questId](const records::QuestData& quest) {
        // A saved quest whose model is null is passed over, so it counts as not claimed.
        return quest.GetQuestModel() && quest.GetQuestModel()->bexelId == questId;
    });
}

bool PlayerStatisticManager::HasCompletedTutorialStep(std::string_view stepId) const {
    return GetCompletedTutorSteps().Any([stepId](const records::TutorialStepCompleted& step) {
        // As with quests, a completed step without a model matches no id.
        return step.GetModel() && step.GetModel()->bexelId == stepId;
    });
}

bool PlayerStatisticManager::IsTutorialUnfinished(std::string_view tutorialId) const {
    return _gameProfile.GetTutorial().GetTutorials().Any(
        [tutorialId](const records::TutorialProgress& saved) {
            // False has two meanings: the tutorial was completed, or no progress was ever saved
            // for it.
            return !saved.IsCompleted() && saved.GetTutorial() && saved.GetTutorial()->bexelId == tutorialId;
        });
}

bool PlayerStatisticManager::IsIslandVisited(std::string_view sceneName) const {
    // Searches the scenario islands alone, and by scene name, where quests and tutorials are
    // matched by bexelId.
    return _gameProfile.GetVisitedIslands().GetScenario().Any([sceneName](const records::IslandInfo& info) {
        return info.GetIsland() && info.GetIsland()->sceneName == sceneName;
    });
}

void PlayerStatisticManager::OnItemPickedUp(const models::ItemModel* item, int /*count*/) {
    if (ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::ImportantItem)) {
        // The item's id becomes the milestone's name, so HasMilestone with that id tells whether
        // it was ever picked up. Further pickups add nothing.
        AddMilestone(item->bexelId);
    }
}

void PlayerStatisticManager::OnMilestoneCompleted(const MilestoneCompleted& message) {
    AddMilestone(message.content.name);
}

void PlayerStatisticManager::OnGameRated(int stars, bool /*withBg*/) {
    // A rating makes no milestone; it goes to the statistics, where GetGameRatedStars reads it.
    GetPlayerStatistics().SetGameRatedStars(stars);
}

} // namespace tide
