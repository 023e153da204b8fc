/*
 * Describes an animation graph by name and turns the names into indices once, before it is first
 * played. The chained calls merely record states, transitions and parameters, so a transition may
 * name a state that is added later. Resolve then looks up each name, logs the missing ones and
 * drops transitions that cannot work. It also gives every animated pair of node and channel one
 * slot, shared by all layers and states, for which each Animator binds one joint.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace tide {

namespace {

/// Bools and triggers are held as 0 and 1.
constexpr float TRUTH_THRESHOLD = 0.5f;
constexpr float ACTION_FADE_IN_SECONDS = 0.08f;

// The first match wins, so a second state or parameter of the same name is never found.
template <class Items, class Wanted, class Projection = std::identity>
int IndexOf(const Items& items, const Wanted& wanted, Projection projection = {}) {
    const auto found = std::ranges::find(items, wanted, projection);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

AnimatorState& AnimatorState::Blend(std::string parameter, std::vector<Motion> motions) {
    _blendParameter = std::move(parameter);
    // An empty list keeps the clip given to AddState, so a state always has at least one motion.
    if (!motions.empty()) {
        _motions = std::move(motions);
    }
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    _speedParameter = std::move(parameter);
    return *this;
}

AnimatorTransition& AnimatorTransition::When(std::string parameter) {
    // A bool or trigger at 1 lies above one half and at 0 below it, so truth needs no kind of
    // condition of its own.
    return WhenAbove(std::move(parameter), TRUTH_THRESHOLD);
}

AnimatorTransition& AnimatorTransition::Unless(std::string parameter) {
    return WhenBelow(std::move(parameter), TRUTH_THRESHOLD);
}

AnimatorTransition& AnimatorTransition::WhenAbove(std::string parameter, float value) {
    _conditions.push_back({std::move(parameter), true, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenBelow(std::string parameter, float value) {
    _conditions.push_back({std::move(parameter), false, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtEnd(float normalizedTime) {
    _exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Over(float seconds) {
    _fadeSeconds = seconds;
    return *this;
}

AnimatorState& AnimatorLayer::AddState(std::string_view name, AnimationClip clip) {
    AnimatorState& state = _states.emplace_back();
    state._key = name;
    state._motions.push_back({0, std::move(clip)});
    return state;
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition& transition = AddTransitionFromAny(std::move(to));
    // A transition without a source counts as one from any state, so setting _from is all that
    // sets the two kinds apart.
    transition._from = std::move(from);
    return transition;
}

AnimatorTransition& AnimatorLayer::AddTransitionFromAny(std::string to) {
    AnimatorTransition& transition = _transitions.emplace_back();
    transition._to = std::move(to);
    return transition;
}

AnimatorState& AnimatorLayer::AddAction(const std::string& trigger, AnimationClip clip, std::string then) {
    // The one name serves as both the trigger and the state. AddAction("Chop", clip, "Idle")
    // enters Chop from any state when Chop is set, fading over 0.08 seconds, and goes on to Idle
    // at the end. The trigger itself still has to be added to the controller, or this transition
    // is dropped.
    AddTransitionFromAny(trigger).When(trigger).Over(ACTION_FADE_IN_SECONDS);
    AddTransition(trigger, std::move(then)).AtEnd();
    return AddState(trigger, std::move(clip));
}

int AnimatorLayer::FindState(AnimatorKey key) const {
    return IndexOf(_states, key, &AnimatorState::_key);
}

AnimatorController& AnimatorController::AddBool(AnimatorKey name, bool value) {
    // A parameter's position in the list is also its index among an Animator's values.
    _parameters.push_back({name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f});
    return *this;
}

AnimatorController& AnimatorController::AddInt(AnimatorKey name, int value) {
    _parameters.push_back({name, AnimatorParameterType::Int, static_cast<float>(value)});
    return *this;
}

AnimatorController& AnimatorController::AddFloat(AnimatorKey name, float value) {
    _parameters.push_back({name, AnimatorParameterType::Float, value});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(AnimatorKey name) {
    _parameters.push_back({name, AnimatorParameterType::Trigger});
    return *this;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight) {
    AnimatorLayer& layer = _layers.emplace_back();
    layer._name = std::move(name);
    layer._initialWeight = weight;
    return layer;
}

void AnimatorController::Resolve() {
    // Several animators may share a controller and each calls this. A second pass would append the
    // slots and triggers again. It also means that whatever is added after the first call stays
    // unresolved.
    if (std::exchange(_isResolved, true)) {
        return;
    }
    for (AnimatorLayer& layer : _layers) {
        // Gives a bare layer one state without movement, so that index 0 exists on every layer.
        if (layer._states.empty()) {
            layer.AddState("Empty");
        }
        for (AnimatorState& state : layer._states) {
            Resolve(state);
        }
        std::erase_if(layer._transitions,
                      [&](AnimatorTransition& transition) { return !Resolve(transition, layer); });
    }
}

void AnimatorController::Resolve(AnimatorState& state) {
    // An unknown parameter also gives -1, so after the logged error the state plays as if none had
    // been named.
    state._blendIndex = state._blendParameter.empty() ? -1 : RequireParameter(state._blendParameter);
    state._speedIndex = state._speedParameter.empty() ? -1 : RequireParameter(state._speedParameter);
    for (const AnimatorState::Motion& motion : state._motions) {
        // One list for each motion, in the order of its clip's tracks, so track 2 of motion 1
        // writes to _slots[1][2]. Clips that turn the same node share a slot, while moving that
        // node takes another.
        std::vector<int>& slots = state._slots.emplace_back();
        for (const AnimationClip::Track& track : motion.clip.GetTracks()) {
            slots.push_back(GetSlotIndex({track.node, track.channel}));
        }
    }
}

bool AnimatorController::Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    transition._fromIndex = transition._from ? RequireState(*transition._from, layer) : -1;
    transition._toIndex = RequireState(transition._to, layer);
    for (AnimatorTransition::Condition& condition : transition._conditions) {
        condition.index = RequireParameter(condition.parameter);
        if (condition.index < 0) {
            // One unknown condition drops the whole transition. Leaving out just the condition
            // would let it happen more easily than was asked for.
            return false;
        }
        if (_parameters[condition.index].type == AnimatorParameterType::Trigger) {
            // Kept apart from the other conditions because a trigger is used up by the transition
            // while a bool stays as it is.
            transition._triggers.push_back(condition.index);
        }
    }
    // An unknown source has index -1, the same as any state, so the name has to be checked too.
    // Otherwise a misspelt source would turn into a transition from everywhere.
    return transition._toIndex >= 0 && (!transition._from || transition._fromIndex >= 0);
}

int AnimatorController::RequireParameter(const std::string& name) const {
    // The lookup itself is silent, which lets Animator ignore unknown names at run time; the error
    // is logged here, while resolving.
    const int index = FindParameter(name);
    if (index < 0) {
        Log::Error("Animator controller \"{}\" has no parameter \"{}\"", GetName(), name);
    }
    return index;
}

int AnimatorController::RequireState(const std::string& name, const AnimatorLayer& layer) const {
    const int index = layer.FindState(name);
    if (index < 0) {
        Log::Error("Animator controller \"{}\" has no state \"{}\" on layer \"{}\"", GetName(), name,
                   layer._name);
    }
    return index;
}

int AnimatorController::FindParameter(AnimatorKey key) const {
    return IndexOf(_parameters, key, &AnimatorParameter::key);
}

int AnimatorController::FindLayer(std::string_view name) const {
    return IndexOf(_layers, name, &AnimatorLayer::_name);
}

int AnimatorController::GetSlotIndex(const Slot& slot) {
    // Slots are added in the order in which they are first met and are not removed here, so
    // indices already given out stay valid.
    if (IndexOf(_slots, slot) < 0) {
        _slots.push_back(slot);
    }
    return IndexOf(_slots, slot);
}

} // namespace tide
