#pragma once

#include "engine/base/Disposable.h"
#include "engine/base/Event.h"
#include "engine/inject/Binding.h"

namespace tide {

class DayManager;
class GameRaft;
class ProductionController;

/// Fills every rain catcher on the raft when a rain ends.
class RainCatcherManager : public Object, public IInitializable, public IDisposable {
public:
    RainCatcherManager(DayManager& dayManager, GameRaft& gameRaft,
                       ProductionController& productionController);

    /// Comes after the catchers have been filled.
    Event<> RainEnded;

    void Initialize() override;
    void Dispose() override;
    void OnRain(bool isStarted);
    void Fill();

private:
    DayManager& _dayManager;
    GameRaft& _gameRaft;
    ProductionController& _productionController;
};

} // namespace tide
