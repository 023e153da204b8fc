#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"

#include "game/data/models/story/TutorialModel.h"

namespace tide {

TutorialStepActionsUtils::Queue
TutorialStepActionsUtils::CreateActionsQueue(const models::TutorialStep& step) {
    Queue queue;
    for (const models::TutActBase* model : step.actions) {
        if (Action action = CreateTutorialAction(model)) {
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
