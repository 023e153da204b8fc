/*
 * Runs one layer's state machine for one animator and adds what it shows to a pose. Advance moves
 * the clocks, the cross-fade and the eased layer weight, then may enter another state. Mix reads
 * the result without changing it, and CallBehaviours announces an entry later, in a call of its
 * own. They share the current state and the list of those fading out, which Enter fills and Fade
 * drains. Parameters are read by index, so names must be resolved first.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

constexpr float WEIGHT_CHANGE_SECONDS = 0.12f;

} // namespace

// Behaviours are stored in the order of the layer's states, so one index finds both. The layer is
// kept by pointer and must outlive the player, and it needs a state 0 to enter.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, int index) : _layer(&layer), _index(index) {
    for (const AnimatorState& state : layer._states) {
        auto& behaviours = _behaviours.emplace_back();
        for (const auto make : state._behaviours) {
            behaviours.push_back(make());
        }
    }
    StartOver();
}

AnimatorStateInfo LayerPlayer::GetCurrentState() const {
    return {_layer->_states[_current.state]._key, static_cast<float>(_current.time)};
}

// Setting both weights skips the easing, and forgetting the announced state means no exit is
// called for what was playing. The behaviour objects are kept.
void LayerPlayer::StartOver() {
    _weight = _shownWeight = _layer->_initialWeight;
    _announcedState.reset();
    Enter(0, 0);
}

void LayerPlayer::Play(AnimatorKey state, float normalizedTime) {
    if (const int index = _layer->FindState(state); index >= 0) {
        Enter(index, 0);
        _current.time = normalizedTime;
    }
}

std::span<const int> LayerPlayer::Advance(float seconds, Values values) {
    _shownWeight = MoveTowards(_shownWeight, _weight, seconds / WEIGHT_CHANGE_SECONDS);
    PassTime(_current, seconds, values);
    for (Playing& playing : _fadingOut) {
        PassTime(playing, seconds, values);
    }
    Fade(seconds);
    // Time has already passed, so an exit time reached in this step counts at once. The first due
    // transition wins, and the state it enters starts moving in the next call.
    for (const AnimatorTransition& transition : _layer->_transitions) {
        if (LeavesCurrentState(transition) && IsDue(transition, values)) {
            Enter(transition._toIndex, transition._fadeSeconds);
            return transition._triggers;
        }
    }
    return {};
}

void LayerPlayer::CallBehaviours(Animator& animator) {
    const int state = _current.state;
    // The flag is cleared before the hooks run, so an entry that a hook causes is announced by the
    // next call. Of several entries between two calls, only the last is announced.
    if (std::exchange(_hasJustEntered, false)) {
        if (const auto left = std::exchange(_announcedState, state)) {
            Call(*left, &AnimatorStateBehaviour::OnStateExit, animator);
        }
        Call(state, &AnimatorStateBehaviour::OnStateEnter, animator);
    }
    Call(state, &AnimatorStateBehaviour::OnStateUpdate, animator);
}

void LayerPlayer::Mix(Values values, std::span<const Vec3> below, std::span<Vec3> pose) const {
    const auto mixIn = [&](const Playing& playing) {
        const AnimatorState& state = _layer->_states[playing.state];
        const MotionMix mix = ChooseMotions(state, values);
        // Weights apply to offsets from `below`, so the order of states does not matter. With 2
        // below, clips at 4 and 6 in equal shares give 2 + 1 + 2 = 5, or 3.5 at a layer weight of
        // 0.5.
        const float weight = playing.weight * _shownWeight;
        MixMotion(state, mix.first, playing.time, weight * (1 - mix.share), below, pose);
        MixMotion(state, mix.second, playing.time, weight * mix.share, below, pose);
    };
    std::ranges::for_each(_fadingOut, mixIn);
    mixIn(_current);
}

bool LayerPlayer::IsStill() const {
    const auto isShowingMovement = [&](const AnimatorState::Motion& motion) {
        const bool isRunning = motion.clip.IsLooping() || _current.time < 1;
        return isRunning && _shownWeight > 0 && !motion.clip.GetTracks().empty();
    };
    // Passing time alone can make such a transition due; once the exit time is behind, only a
    // changed parameter can.
    const auto isAwaited = [&](const AnimatorTransition& transition) {
        return LeavesCurrentState(transition) && _current.time < transition._exitTime;
    };
    return _fadingOut.empty() && _shownWeight == _weight && _behaviours[_current.state].empty() &&
           std::ranges::none_of(_layer->_states[_current.state]._motions, isShowingMovement) &&
           std::ranges::none_of(_layer->_transitions, isAwaited);
}

LayerPlayer::MotionMix LayerPlayer::ChooseMotions(const AnimatorState& state, Values values) {
    if (state._blendIndex < 0 || state._motions.size() < 2) {
        return {};
    }
    const float value = values[state._blendIndex];
    const auto& motions = state._motions;
    // With thresholds 0, 1 and 3, a value of 2 picks the last two with a share of 0.5. Values
    // beyond either end use the outermost pair.
    std::size_t second = 1;
    while (second + 1 < motions.size() && motions[second].threshold < value) {
        ++second;
    }
    return {second - 1, second, InverseLerp(motions[second - 1].threshold, motions[second].threshold, value)};
}

void LayerPlayer::MixMotion(const AnimatorState& state, std::size_t motion, double time, float weight,
                            std::span<const Vec3> below, std::span<Vec3> pose) {
    if (weight <= 0) {
        return;
    }
    const AnimationClip& clip = state._motions[motion].clip;
    // Whole rounds are dropped while the time is still a double, 2.25 becoming 0.25, so a
    // long-running loop stays precise as a float.
    const auto clipTime = static_cast<float>(clip.IsLooping() ? std::fmod(time, 1) : time);
    for (std::size_t track = 0; track < clip.GetTracks().size(); ++track) {
        const int slot = state._slots[motion][track];
        pose[slot] += (clip.Sample(clip.GetTracks()[track], clipTime) - below[slot]) * weight;
    }
}

void LayerPlayer::PassTime(Playing& playing, float seconds, Values values) const {
    constexpr float SHORTEST_CLIP_SECONDS = 0.01f;
    const AnimatorState& state = _layer->_states[playing.state];
    const auto paceOf = [&](std::size_t motion) {
        return 1 / std::max(state._motions[motion].clip.GetSeconds(), SHORTEST_CLIP_SECONDS);
    };
    const MotionMix mix = ChooseMotions(state, values);
    const float speed = state._speedIndex < 0 ? 1 : values[state._speedIndex];
    // Paces are blended, not lengths: clips of 1 and 0.5 seconds in equal shares advance 1.5
    // lengths a second on their common clock.
    playing.time += seconds * speed * Lerp(paceOf(mix.first), paceOf(mix.second), mix.share);
}

/// The weights always add up to 1, so a fade that interrupts another starts from the pose that is showing.
void LayerPlayer::Fade(float seconds) {
    if (_fadingOut.empty()) {
        return;
    }
    // This cannot be zero, since the list is emptied once the current weight reaches 1. From 0.25
    // current and 0.75 fading, a step of 0.25 gives 0.5, and the rest shrinks by 0.5 / 0.75 to
    // 0.5.
    const float before = 1 - _current.weight;
    _current.weight = MoveTowards(_current.weight, 1, seconds / _fadeSeconds);
    if (_current.weight >= 1) {
        _fadingOut.clear();
    }
    for (Playing& playing : _fadingOut) {
        playing.weight *= (1 - _current.weight) / before;
    }
}

void LayerPlayer::Enter(int state, float fadeSeconds) {
    constexpr std::size_t MAX_FADING_STATES = 4;
    const bool isFading = fadeSeconds > 0;
    _fadingOut.push_back(_current);
    if (!isFading) {
        _fadingOut.clear();
    } else if (_fadingOut.size() > MAX_FADING_STATES) {
        // The oldest state hands its weight to the next oldest, so the sum stays 1 when it is
        // dropped.
        _fadingOut[1].weight += _fadingOut[0].weight;
        _fadingOut.erase(_fadingOut.begin());
    }
    _current = {.state = state, .weight = isFading ? 0.0f : 1.0f};
    _fadeSeconds = fadeSeconds;
    _hasJustEntered = true;
}

bool LayerPlayer::LeavesCurrentState(const AnimatorTransition& transition) const {
    if (transition._from) {
        return transition._fromIndex == _current.state;
    }
    // Without a trigger to use up, a condition that stays true would restart the state at each
    // step.
    return transition._toIndex != _current.state || !transition._triggers.empty();
}

bool LayerPlayer::IsDue(const AnimatorTransition& transition, Values values) const {
    const auto holds = [&](const AnimatorTransition::Condition& condition) {
        const float value = values[condition.index];
        return condition.isAbove ? value > condition.threshold : value < condition.threshold;
    };
    return _current.time >= transition._exitTime && std::ranges::all_of(transition._conditions, holds);
}

void LayerPlayer::Call(int state, void (AnimatorStateBehaviour::*hook)(Animator&, int),
                       Animator& animator) const {
    for (const auto& behaviour : _behaviours[state]) {
        std::invoke(hook, *behaviour, animator, _index);
    }
}

} // namespace tide
