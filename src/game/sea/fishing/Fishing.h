#pragma once

#include "game/core/processes/Delay.h"
#include "game/core/processes/DelayProcess.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"
#include "game/sea/ICanStart.h"

namespace tide {

class InventoryController;
class Outfit;
class ProcessManager;
class SceneNode;

/// One attempt at a fish: the rod in hand, the wait, the bite, and the first of catch, miss and cancel.
class Fishing final : public Object, public ICanStart {
public:
    using Rod = std::shared_ptr<records::ItemInSlot>;

    enum class State { None, InProgress, Finishing };

    Fishing(const models::GameConfig& config, InventoryController& inventory, ProcessManager& processes,
            DelayProcess::Factory& delays, Outfit& outfit);

    [[nodiscard]] bool CanStart() const override;
    [[nodiscard]] bool IsFinished() const override { return !_rootProcess || _rootProcess->IsFinished(); }
    /// Whether a catch, miss or cancel would count now: the attempt is past its first second and not ending.
    [[nodiscard]] bool CanEnd() const { return _canCancel && _state != State::Finishing; }
    /// Marks an attempt as begun; false when one is already, or there is no rod.
    bool CanStartFishing();

    /// Puts the best rod into the hero's hand. The callback may come at once, and gets null for no model.
    void PrepareToFishing(const Callback<SceneNode*, const Rod&>& callback);
    /// Gives the hero back what he held before.
    void DetachFishingRod();

    /// Takes the price of a cast with the rod; false when the hero cannot pay it.
    [[nodiscard]] bool PayForCast(const Rod& rod);
    void StartFishing(const Rod& rod, float delayAfterFinish);
    void PrepareToFinish(float delayAfterFinish);
    void Dispose();

private:
    enum class Outcome { Catch, Fail, Cancel };

    void StartTimers(float secondsToBite, const Callback<>& land, const Callback<>& lose);
    /// Lets the attempt be ended, once its first second is over.
    void Settle();
    void Finish(Outcome outcome, const Rod& rod, float delayAfterFinish);

    const models::GameConfig& _gameConfig;
    InventoryController& _inventoryController;
    ProcessManager& _processManager;
    DelayProcess::Factory& _delayProcFactory;
    Outfit& _outfit;
    std::shared_ptr<Process> _rootProcess;
    std::shared_ptr<Process> _firstSecond;
    State _state = State::None;
    bool _canCancel = false;
    bool _isRodOut = false;
};

} // namespace tide
