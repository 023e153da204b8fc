#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/scene/Component.h"

#include <map>

namespace tide {

class Animator;

/// Drives a figure's animator, the first below its node, together with the animators of what the figure
/// wears. Without an animator of its own it does nothing.
class AnimatorHolder final : public Component {
public:
    void SetValue(AnimatorKey parameter, bool value);
    void SetValue(AnimatorKey parameter, int value);
    void SetValue(AnimatorKey parameter, float value);
    void SetTrigger(AnimatorKey parameter);

    /// Gives the child the figure's controller and parameters, and brings all into step.
    void AddChildAnimator(Animator& child);
    void RemoveChildAnimator(Animator& child);

    /// A negative weight leaves the layer alone.
    void SetLayerWeight(int index, float weight);
    void SetLayerWeight(const std::string& name, float weight);
    /// -1 until the layer has been looked up or set by name.
    [[nodiscard]] float GetLayerWeight(const std::string& name) const;
    /// -1 when there is no such layer.
    int GetLayerIndex(const std::string& name);

    /// The controller and every parameter but the triggers.
    static void CopyAllParameters(const Animator& from, Animator& to);

private:
    Animator* GetAnimator();
    template <class Action> void ForEachAnimator(Action action);

    Ref<Animator> _animator;
    std::vector<Ref<Animator>> _childAnimators;
    std::map<std::string, int> _layersDict;
};

} // namespace tide
