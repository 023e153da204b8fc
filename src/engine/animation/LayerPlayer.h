#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <span>

namespace tide {

/// One animator's progress through one layer of its controller.
class LayerPlayer {
public:
    using Values = std::span<const float>;

    LayerPlayer(const AnimatorLayer& layer, int index);

    [[nodiscard]] float GetWeight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }
    [[nodiscard]] AnimatorStateInfo GetCurrentState() const;

    void StartOver();
    void Play(AnimatorKey state, float normalizedTime);

    /// Lets time pass and takes at most one transition, whose triggers it returns.
    std::span<const int> Advance(float seconds, Values values);
    void CallBehaviours(Animator& animator);
    /// Blends its clips over `below`. `pose` starts as a copy of that.
    void Mix(Values values, std::span<const Vec3> below, std::span<Vec3> pose) const;

    [[nodiscard]] bool HasJustEntered() const { return _hasJustEntered; }
    /// Whether nothing more can happen until something is set.
    [[nodiscard]] bool IsStill() const;

private:
    /// A state that is showing: the current one, or one that is fading out.
    struct Playing {
        int state = 0;
        double time = 0; ///< In lengths of the state.
        float weight = 1;
    };

    /// Two neighbouring motions of a state, and the share of the second.
    struct MotionMix {
        std::size_t first = 0;
        std::size_t second = 0;
        float share = 0;
    };

    static MotionMix ChooseMotions(const AnimatorState& state, Values values);
    static void MixMotion(const AnimatorState& state, std::size_t motion, double time, float weight,
                          std::span<const Vec3> below, std::span<Vec3> pose);

    void PassTime(Playing& playing, float seconds, Values values) const;
    void Fade(float seconds);
    void Enter(int state, float fadeSeconds);
    [[nodiscard]] bool LeavesCurrentState(const AnimatorTransition& transition) const;
    [[nodiscard]] bool IsDue(const AnimatorTransition& transition, Values values) const;
    void Call(int state, void (AnimatorStateBehaviour::*hook)(Animator&, int), Animator& animator) const;

    const AnimatorLayer* _layer;
    int _index;
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> _behaviours; ///< For each state.

    Playing _current;
    std::vector<Playing> _fadingOut;
    float _fadeSeconds = 0;
    float _weight = 1;
    float _shownWeight = 1;
    bool _hasJustEntered = true;
    std::optional<int> _announcedState; ///< The one whose behaviours have had their enter.
};

} // namespace tide
