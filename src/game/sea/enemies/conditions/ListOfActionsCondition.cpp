/*
 * Runs a timed script of actions while a state is active. Enabling sets the moment at which the
 * condition is met and starts a routine that plays the ActionBase components of the same node as
 * their start times pass. The two are independent: duration alone decides IsMet, even if an action
 * is due later.
 */
#include "game/sea/enemies/conditions/ListOfActionsCondition.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Template.h"
#include "game/core/TimedRoutines.h"
#include "game/core/processes/WorldClock.h"
#include "game/fx/AnimatorHolder.h"
#include "game/player/damage/DamageHandler.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"

namespace tide {

bool ListOfActionsCondition::IsMet() {
    return WorldClock::GetTime() >= _timeToMet;
}

void ListOfActionsCondition::OnEnable() {
    _timeToMet = WorldClock::GetTime() + duration;
    StartRoutine(PlayAll());
}

Routine ListOfActionsCondition::PlayAll() {
    const std::vector<ActionBase*> actions = GetNode().GetComponents<ActionBase>();
    std::vector<Ref<ActionBase>> unplayed(actions.begin(), actions.end());
    // The first pass runs with elapsed at 0, so actions with startTime 0 do not wait a frame.
    // Later ones play on the first frame at or past their time: with frames of 0.2 s, a startTime
    // of 0.5 plays at 0.6.
    for (float elapsed = 0; !unplayed.empty(); elapsed += WorldClock::GetDelta()) {
        for (Ref<ActionBase>& action : unplayed) {
            if (action && elapsed >= action->startTime) {
                // The slot is emptied before the call, so an action plays once. Erasing waits
                // until the loop is over, because removing elements inside it would invalidate the
                // iteration.
                std::exchange(action, nullptr)->Play();
            }
        }
        std::erase(unplayed, nullptr);
        co_await NextFrame{};
    }
}

void ActionInstantiateTemplate::Play() {
    const auto place = [this](SceneNode& copy) {
        const Quat rotation = GetNode().GetRotation();
        // The offset turns with the node but ignores its scale: with the node turned half round
        // about the up axis, a translate of (0, 0, 2) lands 2 units towards negative z.
        copy.SetPosition(GetNode().GetPosition() + rotation * translate)
            .SetRotation(rotation * Euler(rotate))
            .SetLocalScale(scale);
    };
    SceneNode& copy = spawnTemplate->Instantiate({.prepare = place});
    TimedRoutines::Wait(lifeTime, {&copy, &SceneNode::Destroy});
}

void ActionRotateToTarget::Play() {
    if (const DamageHandler* player = playerRadar->GetAnyPlayer()) {
        // Turns the node of the character controller, which need not be the node that holds this
        // action. With no player on the radar the heading stays as it is.
        _moveController->GetNode().LookAt(player->GetNode().GetPosition());
    }
}

void ActionRotateToTarget::Construct(Container& container) {
    _moveController = container.Resolve<CharacterController>();
}

void ActionTrigger::Play() {
    animatorHolder->SetTrigger(triggerName);
}

} // namespace tide
