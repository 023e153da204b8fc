#pragma once

#include "game/core/toolkit/states/State.h"

#include <memory>

namespace tide {

class UpdateProcessHelper;

/// A behaviour of one of an enemy's states. It ticks while the state is current and enemies are not paused.
class TickBeh : public StateTransitionCondition {
protected:
    void Construct(Container& container) override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    // Both answer whether anything changed.
    virtual bool Subscribe();
    virtual bool Unsubscribe();
    virtual void Tick(float dt) = 0;

private:
    std::shared_ptr<UpdateProcessHelper> _update;
    bool _subscribedForUpdates = false;
};

} // namespace tide
