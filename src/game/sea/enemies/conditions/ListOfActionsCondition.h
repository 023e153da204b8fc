#pragma once

#include "game/core/toolkit/states/State.h"

#include <string>
#include <vector>

namespace tide {

class AnimatorHolder;
class CharacterController;
class PlayerRadar;
class Template;

/// One step of the `ListOfActionsCondition` on its node.
class ActionBase : public Component {
public:
    float startTime = 0; ///< Seconds into the list.

    virtual void Play() {}
};

/// Plays the actions on its node, each at its time, and is met after a time of its own.
class ListOfActionsCondition final : public StateTransitionCondition {
public:
    explicit ListOfActionsCondition(float seconds = 1) : duration(seconds) {}

    float duration; ///< Seconds of the world.

    [[nodiscard]] bool IsMet() override;

private:
    void OnEnable() override;
    Routine PlayAll();

    double _timeToMet = 0;
};

/// Puts a copy of a template beside its node for a while.
class ActionInstantiateTemplate final : public ActionBase {
public:
    Link<Template> spawnTemplate{this, "spawnTemplate"};
    Vec3 translate; ///< Along the node's axes.
    Vec3 rotate;    ///< Euler angles on top of the node's rotation.
    Vec3 scale{1};
    float lifeTime = 0; ///< Seconds.

    void Play() override;
};

/// Turns the enemy to the hero at once.
class ActionRotateToTarget final : public ActionBase {
public:
    Link<PlayerRadar> playerRadar{this, "playerRadar"};

    void Play() override;

private:
    void Construct(Container& container) override;

    Ref<CharacterController> _moveController;
};

/// Sets a trigger of the enemy's animator.
class ActionTrigger final : public ActionBase {
public:
    Link<AnimatorHolder> animatorHolder{this, "animatorHolder"};
    std::string triggerName;

    void Play() override;
};

} // namespace tide
