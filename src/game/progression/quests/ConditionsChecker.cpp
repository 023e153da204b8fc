/*
 * Tests conditions against the quests, the player's level and the milestones, choosing the test by
 * the runtime type of each condition. The constructor also hands the checker to the loot rules, so
 * that loot is gated by the same answers.
 */
#include "game/progression/quests/ConditionsChecker.h"

#include "engine/inject/Container.h"
#include "game/data/GameProfile.h"
#include "game/data/models/story/Conditions.h"
#include "game/data/models/story/QuestModel.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/progression/quests/QuestsManager.h"

#include <algorithm>

namespace tide {

ConditionsChecker::ConditionsChecker(GameProfile& profile, PlayerStatisticManager& statistics,
                                     Container& container)
    : _profile(profile), _statistics(statistics), _container(container) {
    ItemsLootExtension::SetConditionsChecker(this);
}

bool ConditionsChecker::AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions) const {
    // An empty list counts as complete.
    return std::ranges::all_of(conditions, [this](const auto* condition) { return Holds(*condition); });
}

bool ConditionsChecker::Holds(const models::BaseCondition& condition) const {
    if (const auto* other = dynamic_cast<const models::ConditionAnotherQuest*>(&condition)) {
        // Comparing with positive lets a condition be turned round: with positive false, a quest
        // neither claimed nor complete gives false == false, so the condition holds.
        return condition.positive ==
               _container.Resolve<QuestsManager>().IsQuestClaimedOrComplete(other->quest);
    }
    if (const auto* level = dynamic_cast<const models::ConditionPlayerLevel*>(&condition)) {
        return condition.positive == (_profile.GetPlayerInfo().GetLevel() >= level->level);
    }
    if (const auto* milestone = dynamic_cast<const models::ConditionMilestone*>(&condition)) {
        return condition.positive == _statistics.HasMilestone(milestone->name);
    }
    // A condition of any other type holds, even when positive is false.
    return true;
}

} // namespace tide
