/*
 * Builds a step's queue in model order and ties loot, waits and pointers together through shared
 * goals. Each loot model looks ahead for the wait that its item serves and files a goal under that
 * wait and under its own object id. Later models look themselves up in both maps, so a wait or
 * pointer passes together with its loot.
 */
#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"

#include "game/data/models/story/TutorialModel.h"

#include <iterator>
#include <map>
#include <string>

namespace tide {

namespace {

/// The first wait, after the action that `from` points at, for the item that the loot brings.
template <class Iterator>
const models::TutActWaitForItem* FindGoal(Iterator from, Iterator end, const std::string& itemId) {
    // The search starts past the loot itself, so a wait listed before it is never its goal.
    for (auto it = std::next(from); it != end; ++it) {
        const auto* wait = dynamic_cast<const models::TutActWaitForItem*>(*it);
        if (wait && wait->item.GetId() == itemId) {
            return wait;
        }
    }
    return nullptr;
}

} // namespace

TutorialStepActionsUtils::Queue
TutorialStepActionsUtils::CreateActionsQueue(const models::TutorialStep& step,
                                             std::shared_ptr<TutorialLootLedger> ledger) {
    Queue queue;
    std::map<const models::TutActBase*, std::shared_ptr<TutorialLootGoal>> goalsByWait;
    std::map<std::string, std::shared_ptr<TutorialLootGoal>> goalsByLoot;
    const auto& models = step.actions.GetExisting();
    for (auto it = models.begin(); it != models.end(); ++it) {
        if (const auto* loot = dynamic_cast<const models::TutActSpawnLoot*>(*it)) {
            const models::TutActWaitForItem* wait = FindGoal(it, models.end(), loot->ingredient.item.GetId());
            // Loot models that lead to the same wait share one goal: two that bring the same item
            // ahead of one wait create it once, and the second finds it here.
            auto& goal = goalsByWait[wait];
            goal = goal
                       ? goal
                       : std::make_shared<TutorialLootGoal>(TutorialLootGoal{.wait = wait, .ledger = ledger});
            goalsByLoot[loot->objectId] = goal;
            queue.push_back(CreateLootAction(*loot, goal));
        } else if (Action action = CreateTutorialAction(*it)) {
            const auto* pointer = dynamic_cast<const models::TutActSetObjectPointer*>(*it);
            const auto byWait = goalsByWait.find(*it);
            // A pointer finds only loot listed before it, as the map fills while the loop runs.
            const auto byLoot = pointer ? goalsByLoot.find(pointer->objectId) : goalsByLoot.end();
            if (byWait != goalsByWait.end()) {
                action->PassWhenHeld(byWait->second);
            } else if (byLoot != goalsByLoot.end() && !byLoot->first.empty()) {
                action->PassWhenHeld(byLoot->second);
            }
            queue.push_back(std::move(action));
        }
    }
    return queue;
}

TutorialStepActionsUtils::Action
TutorialStepActionsUtils::CreateTutorialAction(const models::TutActBase* model) {
    for (const auto create :
         {CreateViewAction, CreateGameAction, CreateWaitAction, CreateSceneObjectAction}) {
        if (Action action = model ? create(*model) : nullptr) {
            return action;
        }
    }
    return nullptr;
}

} // namespace tide
