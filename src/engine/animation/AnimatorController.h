#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorKey.h"
#include "engine/assets/Assets.h"

#include <deque>
#include <optional>

namespace tide {

class Animator;

/// Code that rides on a state. Every animator has its own instance.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, int /*layerIndex*/) {}
};

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    AnimatorKey key;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float initialValue = 0;
};

/// What a layer plays while it is in this state: one clip, or a blend of several.
class AnimatorState {
public:
    struct Motion {
        float threshold = 0;
        AnimationClip clip;
    };

    /// Mixes the two clips whose rising thresholds lie around the parameter's value, in step.
    AnimatorState& Blend(std::string parameter, std::vector<Motion> motions);
    /// Multiplies the pace by a float parameter.
    AnimatorState& SpeedFrom(std::string parameter);

    template <class Behaviour> AnimatorState& AddBehaviour() {
        _behaviours.push_back([] { return std::unique_ptr<AnimatorStateBehaviour>(new Behaviour()); });
        return *this;
    }

private:
    friend class AnimatorController;
    friend class AnimatorLayer;
    friend class LayerPlayer;

    AnimatorKey _key;
    std::vector<Motion> _motions;
    std::string _blendParameter;
    std::string _speedParameter;
    std::vector<std::unique_ptr<AnimatorStateBehaviour> (*)()> _behaviours;

    int _blendIndex = -1;
    int _speedIndex = -1;
    std::vector<std::vector<int>> _slots; ///< For each motion's tracks, their places in a pose.
};

/// A way from one state to another, taken when all of its conditions hold. It uses up the triggers it names.
class AnimatorTransition {
public:
    /// A bool is true, or a trigger is set.
    AnimatorTransition& When(std::string parameter);
    AnimatorTransition& Unless(std::string parameter);
    AnimatorTransition& WhenAbove(std::string parameter, float value);
    AnimatorTransition& WhenBelow(std::string parameter, float value);
    /// Not before that much of the state has played.
    AnimatorTransition& AtEnd(float normalizedTime = 1);
    /// The length of the cross-fade.
    AnimatorTransition& Over(float seconds);

private:
    friend class AnimatorController;
    friend class AnimatorLayer;
    friend class LayerPlayer;

    struct Condition {
        std::string parameter;
        bool isAbove = true;
        float threshold = 0;
        int index = -1;
    };

    std::optional<std::string> _from; ///< None for any state.
    std::string _to;
    std::vector<Condition> _conditions;
    float _exitTime = 0;
    float _fadeSeconds = 0.15f;

    int _fromIndex = -1;
    int _toIndex = -1;
    std::vector<int> _triggers;
};

/// A state machine that starts in its first state and tries its transitions in the order they were added. By
/// its weight it overrides the layers before it, but only for what its clips move.
class AnimatorLayer {
public:
    /// A state without a clip lets the layers before it show.
    AnimatorState& AddState(std::string_view name, AnimationClip clip = {});
    AnimatorTransition& AddTransition(std::string from, std::string to);
    /// Leads from `to` itself, starting it over, only when it names a trigger.
    AnimatorTransition& AddTransitionFromAny(std::string to);

    /// A state that a trigger of the same name starts at any time, and that ends by going to `then`.
    AnimatorState& AddAction(const std::string& trigger, AnimationClip clip, std::string then);

private:
    friend class AnimatorController;
    friend class LayerPlayer;

    [[nodiscard]] int FindState(AnimatorKey key) const;

    std::string _name;
    float _initialWeight = 1;
    std::deque<AnimatorState> _states;
    std::deque<AnimatorTransition> _transitions;
};

/// The parameters, layers and clips that any number of animators share.
///
///     Assets::Author<AnimatorController>("CrabAnimator", [](AnimatorController& crab) {
///         crab.AddFloat("speed").AddTrigger("damage");
///         AnimatorLayer& body = crab.AddLayer("Base");
///         body.AddState("Move").Blend("speed", {{0, Idle()}, {1, Scuttle()}});
///         body.AddAction("damage", Flinch(), "Move");
///     });
class AnimatorController : public Asset {
public:
    /// One animated channel of one node.
    struct Slot {
        std::string node;
        AnimationClip::Channel channel;

        bool operator==(const Slot&) const = default;
    };

    AnimatorController& AddBool(AnimatorKey name, bool value = false);
    AnimatorController& AddInt(AnimatorKey name, int value = 0);
    AnimatorController& AddFloat(AnimatorKey name, float value = 0);
    AnimatorController& AddTrigger(AnimatorKey name);
    AnimatorLayer& AddLayer(std::string name, float weight = 1);

    [[nodiscard]] const std::vector<AnimatorParameter>& GetParameters() const { return _parameters; }

private:
    friend class Animator;

    /// Turns names into indices, once, and logs those that name nothing.
    void Resolve();
    void Resolve(AnimatorState& state);
    /// Returns whether the transition is sound.
    bool Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    [[nodiscard]] int RequireParameter(const std::string& name) const;
    [[nodiscard]] int RequireState(const std::string& name, const AnimatorLayer& layer) const;
    [[nodiscard]] int FindParameter(AnimatorKey key) const;
    [[nodiscard]] int FindLayer(std::string_view name) const;
    int GetSlotIndex(const Slot& slot);

    std::vector<AnimatorParameter> _parameters;
    std::deque<AnimatorLayer> _layers;
    std::vector<Slot> _slots;
    bool _isResolved = false;
};

} // namespace tide
