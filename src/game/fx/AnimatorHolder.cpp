/*
 * Repeats each change on the figure's own animator and on the child animators, so that they stay
 * in step. The setters pass an action to ForEachAnimator, which finds the figure's animator on
 * first need and drops children that are gone. A new child first takes over the controller and
 * parameters, and then all animators restart from the same moment.
 */
#include "game/fx/AnimatorHolder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace tide {

template <class Action> void AnimatorHolder::ForEachAnimator(Action action) {
    if (!GetAnimator()) {
        return;
    }
    action(*_animator);
    // References to destroyed animators read as null and must go before the loop dereferences
    // them. The action must not add or remove children, as that would upset the loop.
    std::erase(_childAnimators, nullptr);
    for (const Ref<Animator>& child : _childAnimators) {
        action(*child);
    }
}

void AnimatorHolder::SetValue(AnimatorKey parameter, bool value) {
    ForEachAnimator([&](Animator& animator) { animator.SetBool(parameter, value); });
}

void AnimatorHolder::SetValue(AnimatorKey parameter, int value) {
    ForEachAnimator([&](Animator& animator) { animator.SetInteger(parameter, value); });
}

void AnimatorHolder::SetValue(AnimatorKey parameter, float value) {
    ForEachAnimator([&](Animator& animator) { animator.SetFloat(parameter, value); });
}

void AnimatorHolder::SetTrigger(AnimatorKey parameter) {
    ForEachAnimator([&](Animator& animator) { animator.SetTrigger(parameter); });
}

void AnimatorHolder::AddChildAnimator(Animator& child) {
    // A child that is already listed is not added twice, or each trigger would reach it twice.
    if (!GetAnimator() || std::ranges::count(_childAnimators, Ref(child)) > 0) {
        return;
    }
    _childAnimators.emplace_back(child);
    CopyAllParameters(*_animator, child);
    // Read once before the loop, so that all get the same moment: with the figure at 0.4 of its
    // state, everyone plays from 0.4.
    const AnimatorStateInfo current = _animator->GetCurrentState();
    ForEachAnimator([&](Animator& animator) { animator.Play(current.state, 0, current.normalizedTime); });
}

void AnimatorHolder::RemoveChildAnimator(Animator& child) {
    std::erase(_childAnimators, Ref(child));
}

void AnimatorHolder::SetLayerWeight(int index, float weight) {
    if (weight >= 0) {
        ForEachAnimator([&](Animator& animator) { animator.SetLayerWeight(index, weight); });
    }
}

void AnimatorHolder::SetLayerWeight(const std::string& name, float weight) {
    // Checked here as well, so that a negative weight does not even look up the name.
    if (weight >= 0) {
        SetLayerWeight(GetLayerIndex(name), weight);
    }
}

float AnimatorHolder::GetLayerWeight(const std::string& name) const {
    const auto layer = _layersDict.find(name);
    return layer != _layersDict.end() && _animator ? _animator->GetLayerWeight(layer->second) : -1;
}

int AnimatorHolder::GetLayerIndex(const std::string& name) {
    // An index stays cached under its name, but the -1 for a missing animator is not stored, so a
    // later call can still succeed.
    return GetAnimator() ? _layersDict.try_emplace(name, _animator->GetLayerIndex(name)).first->second : -1;
}

void AnimatorHolder::CopyAllParameters(const Animator& from, Animator& to) {
    to.SetController(from.GetController());
    if (!from.GetController()) {
        return;
    }
    for (const AnimatorParameter& parameter : from.GetController()->GetParameters()) {
        // A trigger is a one-time signal rather than a lasting value, so it is not carried over.
        if (parameter.type != AnimatorParameterType::Trigger) {
            to.SetFloat(parameter.key, from.GetFloat(parameter.key));
        }
    }
}

Animator* AnimatorHolder::GetAnimator() {
    if (!_animator) {
        _animator = GetComponentInChildren<Animator>(Search::IncludeInactive);
    }
    return _animator.Get();
}

} // namespace tide
