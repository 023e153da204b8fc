#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"

#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/GameLog.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/processes/ProcessManager.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/Cutscene.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/actions/TutorialLootLedger.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/world/day/DayManager.h"

namespace tide {

namespace {

using namespace models;

/// Marks the step as passed in the save.
class ActionCanSkipCurrentStep final : public InstantAction<TutActCanSkipCurrentStep> {
    using InstantAction::InstantAction;
    void Apply() override { GlobalEvents::Tutorial().CanSkipCurrentStep.Invoke(); }
};

/// Switches between playing and building.
class ActionChangeGameMode final : public InstantAction<TutActChangeGameMode> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"Mode", _model.mode}}; }
    void Apply() override {
        _container->Resolve<CurrentGameMode>().SetGameMode(static_cast<GameMode>(_model.mode));
    }
};

/// Eases the game to a stop, or back to speed.
class ActionSetGamePause final : public TutorialAction<TutActSetGamePause> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override { return {{"Pause", _model.pause}, {"Time", _model.time}}; }
    void OnStart() override {
        _container->Resolve<ProcessManager>().ChangeTimeScale(_model.pause ? 0 : 1, _model.time, Finisher());
    }
};

/// Waives or restores the price of skipping a craft.
class ActionSetCraftFreeSkip final : public InstantAction<TutActSetCraftFreeSkip> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"Free", _model.free}}; }
    void Apply() override {
        _container->Resolve<ProductionController>().SetCraftSkippingForFree(_model.free);
    }
};

/// Waives or restores the price of skipping research.
class ActionSetResearchFreeSkip final : public InstantAction<TutActSetResearchFreeSkip> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"Free", _model.free}}; }
    void Apply() override {
        _container->Resolve<ProductionController>().SetResearchSkippingForFree(_model.free);
    }
};

/// Holds or releases the craft timers.
class ActionSetCraftTimer final : public InstantAction<TutActSetCraftTimer> {
    using InstantAction::InstantAction;
    Fields ListFields() const override {
        return {{"IsFrozen", _model.isFrozen}, {"FrozenTimer", _model.frozenTimer}};
    }
    void Apply() override {
        auto& production = _container->Resolve<ProductionController>();
        if (_model.isFrozen) {
            production.FreezeCraftTimer(static_cast<ServerSeconds>(_model.frozenTimer));
        } else {
            production.UnfreezeCraftTimer();
        }
    }
};

/// Holds or releases the research timer.
class ActionSetResearchTimer final : public InstantAction<TutActSetResearchTimer> {
    using InstantAction::InstantAction;
    Fields ListFields() const override {
        return {{"IsFrozen", _model.isFrozen}, {"FrozenTimer", _model.frozenTimer}};
    }
    void Apply() override {
        auto& production = _container->Resolve<ProductionController>();
        if (_model.isFrozen) {
            production.FreezeResearchTimer(static_cast<ServerSeconds>(_model.frozenTimer));
        } else {
            production.UnfreezeResearchTimer();
        }
    }
};

/// Lets the sharks come, or holds them off.
class ActionSetEnemiesActive final : public InstantAction<TutActSetEnemiesActive> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"Active", _model.active}}; }
    void Apply() override { GlobalEvents::Battle().SetEnemiesActive.Invoke(_model.active); }
};

/// Starts or stops the rain.
class ActionSetRain final : public InstantAction<TutActSetRain> {
    using InstantAction::InstantAction;
    Fields ListFields() const override {
        return {{"IsRain", _model.isRain}, {"RainDuration", _model.rainDuration}};
    }
    void Apply() override {
        if (DayManager* day = DayManager::GetInstance()) {
            _model.isRain ? day->StartRain(_model.rainDuration) : day->StopRain();
        }
    }
};

/// Sets a named piece of loot afloat, unless it was received already or the hero carries what it is for.
class ActionSpawnLoot final : public InstantAction<TutActSpawnLoot> {
public:
    explicit ActionSpawnLoot(const TutActSpawnLoot& model, std::shared_ptr<TutorialLootGoal> goal = nullptr)
        : InstantAction(model), _lootGoal(std::move(goal)) {}

private:
    Fields ListFields() const override {
        return {{"Ingredient", _model.ingredient.item.GetId()},
                {"Position", _model.position},
                {"ObjectId", _model.objectId}};
    }
    void Apply() override {
        if (!_model.ingredient.item) {
            GameLog::Error(this, "No ingredient in TutActSpawnLoot model (" + _model.bexelId + ")");
            return;
        }
        if (IsGoalHeld()) {
            GameLog::Info(this, "The step's goal is carried already; no loot for " + _model.bexelId);
            return;
        }
        const auto stack = ItemInSlotExtension::Create(_model.ingredient.item, _model.ingredient.count);
        if (_lootGoal && _lootGoal->ledger) {
            _lootGoal->ledger->Follow(stack, _model.bexelId);
        }
        GlobalEvents::Raft().ForceSpawnLoot.Invoke(stack, _model.position, _model.objectId);
    }
    [[nodiscard]] bool IsGoalHeld() const {
        if (!_lootGoal) {
            return false;
        }
        _lootGoal->isHeld |= _lootGoal->ledger && _lootGoal->ledger->WasReceived(_model.bexelId);
        const InventoryController* inventory = InjectHelper::GetInventoryController();
        if (_lootGoal->wait && inventory) {
            _lootGoal->isHeld |= inventory->GetCarriedCount(_lootGoal->wait->item) >= _lootGoal->wait->count;
        }
        return _lootGoal->isHeld;
    }

    std::shared_ptr<TutorialLootGoal> _lootGoal;
};

/// Plays a cutscene afresh and waits for its end.
class ActionShowCutscene final : public TutorialAction<TutActShowCutscene> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override { return {{"Name", _model.name}}; }
    void OnStart() override {
        auto* manager = Scenes::FindComponent<CutsceneManager>();
        if (Cutscene* cutscene = manager ? manager->PlayScene(_model.name, true) : nullptr) {
            _subscriptions.Add(*cutscene, cutscene->SceneFinished, {this, &ActionShowCutscene::Finish});
            return;
        }
        GameLog::Error(this, "There is no cutscene for TutActShowCutscene model (" + _model.bexelId + ")");
        Finish();
    }
};

/// Ends the running lesson as though it had never begun, so that the hint that brought it waits again for its
/// moment. Withdrawing finishes the calling action too, and may begin the next lesson: the caller is held
/// alive through it.
void WithdrawLesson(TutorialsManager& tutorials,
                    [[maybe_unused]] const std::shared_ptr<TutorialActionBase>& caller) {
    tutorials.WithdrawCurrent();
}

/// Goes on while the hero's status still calls for the lesson. Otherwise the lesson is withdrawn and its hint
/// waits for its next moment, as one on hunger held back past a death that left the hero fed.
class ActionWithdrawIfMoot final : public TutorialAction<TutActWithdrawIfMoot> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Status", _model.status}, {"Least", _model.least}, {"Most", _model.most}};
    }
    void OnStart() override {
        const StatusController* statuses = InjectHelper::GetStatusController();
        auto* tutorials = _container->TryResolve<TutorialsManager>();
        const int value = statuses ? statuses->GetStatusValue(_model.status) : _model.least;
        if (!tutorials || (value >= _model.least && value <= _model.most)) {
            Finish();
            return;
        }
        WithdrawLesson(*tutorials, shared_from_this());
    }
};

/// Goes on while the bag holds a piece that the furnishing tab lists. Otherwise the lesson is withdrawn: the
/// store turns to that tab for a piece chosen from the recipes too, and once that piece is set down or let go
/// the tab may list nothing to place.
class ActionWithdrawIfNothingToPlace final : public TutorialAction<TutActWithdrawIfNothingToPlace> {
    using TutorialAction::TutorialAction;
    void OnStart() override {
        const InventoryController* inventory = InjectHelper::GetInventoryController();
        auto* tutorials = _container->TryResolve<TutorialsManager>();
        if (!tutorials || !inventory || !inventory->GetAllConstructions().empty()) {
            Finish();
            return;
        }
        WithdrawLesson(*tutorials, shared_from_this());
    }
};

} // namespace

TutorialStepActionsUtils::Action TutorialStepActionsUtils::CreateGameAction(const TutActBase& model) {
    return CreateMatchingAction<ActionCanSkipCurrentStep, ActionChangeGameMode, ActionSetGamePause,
                                ActionSetCraftFreeSkip, ActionSetResearchFreeSkip, ActionSetCraftTimer,
                                ActionSetResearchTimer, ActionSetEnemiesActive, ActionSetRain,
                                ActionSpawnLoot, ActionShowCutscene, ActionWithdrawIfMoot,
                                ActionWithdrawIfNothingToPlace>(model);
}

TutorialStepActionsUtils::Action
TutorialStepActionsUtils::CreateLootAction(const models::TutActSpawnLoot& model,
                                           std::shared_ptr<TutorialLootGoal> goal) {
    return std::make_shared<ActionSpawnLoot>(model, std::move(goal));
}

} // namespace tide
