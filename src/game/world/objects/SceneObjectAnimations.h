#pragma once

#include "engine/scene/Component.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/models/world/WorldEnums.h"

#include <string>
#include <vector>

namespace tide {

class Animator;
class SceneObjectBeh;

/// Base of the companions that show the state of the scene object on their node. A loaded state is shown at
/// once, and a live change is animated.
class SceneObjectAnimationBeh : public Component {
public:
    void PlayAnimation(SceneObjectState newState) { ChangeState(newState, true); }
    void SetState(SceneObjectState newState) { ChangeState(newState, false); }

protected:
    void OnCreate() override;
    virtual void ChangeState(SceneObjectState /*newState*/, bool /*animated*/) {}
    virtual void OnInteractionWithSceneObject(SceneObjectBeh& /*sceneObject*/) {}
};

/// Shows states through animators.
class SceneObjectAnimation final : public SceneObjectAnimationBeh {
public:
    struct ObjectAnimationState {
        Ref<Animator> animator;
        std::string triggerName; ///< Names both the trigger and the state it leads to.
        bool playOnlyAtRuntime = false;
    };
    struct AnimatedStates {
        SceneObjectState state;
        std::vector<ObjectAnimationState> animatedObjects;
    };

    std::vector<AnimatedStates> animatedStates;

private:
    void ChangeState(SceneObjectState newState, bool animated) override;
};

/// Shows states by moving, turning, scaling and hiding nodes.
class SceneObjectAnimationScript final : public SceneObjectAnimationBeh {
public:
    /// A pose of one node, and the way to it.
    struct ObjectAnimationState {
        Ref<SceneNode> node;
        Vec3 localPosition{};
        Quat localRotation{};
        Vec3 localScale{1};
        bool activeSelf = true;
        float duration = 0;      ///< Seconds.
        bool isRelative = false; ///< An offset from the pose that the node was created in.
        bool playOnlyAtRuntime = false;

        void Reset();
        /// Copies the node's present pose.
        void Grab();
    };
    struct AnimatedStates {
        SceneObjectState state;
        std::vector<ObjectAnimationState> animatedObjects;
    };

    std::vector<AnimatedStates> animatedStates;
    std::vector<ObjectAnimationState> interactionAnimations;

private:
    /// A node that some pose names. It follows one tween at a time.
    struct Mover {
        ObjectAnimationState initial;
        std::shared_ptr<UpdateProcessHelper> tween{};
    };

    void Construct(Container& container) override;
    void OnCreate() override;
    void ChangeState(SceneObjectState newState, bool animated) override;
    void OnInteractionWithSceneObject(SceneObjectBeh&) override { Play(interactionAnimations, true); }

    void RememberInitialStates(const std::vector<ObjectAnimationState>& poses);
    Mover& GetMover(const Ref<SceneNode>& node);
    void Play(const std::vector<ObjectAnimationState>& poses, bool animated);
    void StartTween(Mover& mover, const ObjectAnimationState& target);

    Ref<UpdateProcessHelper::Factory> _updaterFactory;
    std::vector<Mover> _movers;
};

/// Reports a milestone when its object reaches, or is loaded in, a state.
class MilestoneObject final : public SceneObjectAnimationBeh {
public:
    struct Milestone {
        SceneObjectState state;
        std::string milestoneName;
    };

    std::vector<Milestone> milestones;

private:
    void ChangeState(SceneObjectState newState, bool animated) override;
};

/// Wobbles a node whenever it is switched on, and then switches its own node off.
class ShakeAnimation final : public Component {
public:
    Link<SceneNode> shakingObject{this, "shakingObject"};
    float oneCycleDuration = 0.2f; ///< Seconds.
    int shakeCycles = 3;
    int shakeAmplitude = 3; ///< Degrees.

    void StartShaking() { _time = 0; }

private:
    void OnEnable() override { StartShaking(); }
    void OnUpdate() override;

    float _time = 0;
};

} // namespace tide
