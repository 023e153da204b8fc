/*
 * Drives a character's movement from the game's update and passes on the modifiers that other
 * components add to it.
 */
#pragma once

#include "game/core/toolkit/movement/DelayedSubscriber.h"
#include "game/core/toolkit/movement/Movement.h"

#include <memory>

namespace tide {

class UpdateProcessHelper;

/// Ticks a character's `Movement` for as long as the main gameplay is not paused.
class MovementBehaviour : public DelayedSubscriber {
public:
    // This and the three calls below dereference `_movement`, which `Construct` sets, so they must
    // not be used before it has run.
    [[nodiscard]] Movement& GetMovement() const { return *_movement; }
    [[nodiscard]] Vec3 GetVelocity() const { return _movement->GetVelocity(); }
    void AddModifier(IMovementModifier& modifier) { _movement->AddModifier(modifier); }
    void RemoveModifier(IMovementModifier& modifier) { _movement->RemoveModifier(modifier); }

private:
    void Construct(Container& container) override;
    bool OnSubscribe() override;
    void OnUnsubscribe() override;
    void Tick();

    Ref<Movement> _movement;
    // While this is null `OnSubscribe` reports failure, and the call at the end of `Construct`
    // tries again.
    std::shared_ptr<UpdateProcessHelper> _update;
};

} // namespace tide
