#pragma once

#include "game/progression/tutorial/actions/TutorialActionBase.h"

#include <deque>

namespace tide {

/// Turns a step's models into actions.
class TutorialStepActionsUtils {
public:
    using Action = std::shared_ptr<TutorialActionBase>;
    using Queue = std::deque<Action>;

    /// Models without an action are left out. The step's loot is marked in the ledger as it is received.
    static Queue CreateActionsQueue(const models::TutorialStep& step,
                                    std::shared_ptr<TutorialLootLedger> ledger);
    /// Null for no model, a bare one and a timeline.
    static Action CreateTutorialAction(const models::TutActBase* model);
    /// Loot that `goal` holds back once it was received, or while the hero carries what the step's next wait
    /// for its item asks for.
    static Action CreateLootAction(const models::TutActSpawnLoot& model,
                                   std::shared_ptr<TutorialLootGoal> goal);

private:
    // Each family of actions lives in the file of its name, and answers null for the others' models.
    static Action CreateViewAction(const models::TutActBase& model);
    static Action CreateGameAction(const models::TutActBase& model);
    static Action CreateWaitAction(const models::TutActBase& model);
    static Action CreateSceneObjectAction(const models::TutActBase& model);
};

} // namespace tide
