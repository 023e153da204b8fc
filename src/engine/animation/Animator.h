#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class AnimatorController;
class LayerPlayer;

/// Where a layer stands.
struct AnimatorStateInfo {
    AnimatorKey state;
    float normalizedTime = 0; ///< Counts on past 1 in a looping state.
};

/// Plays a controller on the nodes below it. Unknown parameters, states, layers and nodes are ignored. While
/// nothing moves it sleeps and costs nothing, and when its node is deactivated it starts over.
class Animator : public Component {
public:
    Animator();
    /// With the registered controller of that name.
    explicit Animator(std::string_view controllerName);
    ~Animator() override;

    [[nodiscard]] AnimatorController* GetController() const;
    /// Starts over, unless it has that controller already. Not for a state behaviour to call.
    void SetController(AnimatorController* controller);

    void SetBool(AnimatorKey parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetInteger(AnimatorKey parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorKey parameter, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorKey parameter) { SetBool(parameter, true); }
    [[nodiscard]] bool GetBool(AnimatorKey parameter) const { return GetFloat(parameter) != 0; }
    [[nodiscard]] int GetInteger(AnimatorKey parameter) const { return RoundToInt(GetFloat(parameter)); }
    [[nodiscard]] float GetFloat(AnimatorKey parameter) const;

    /// -1 when there is no such layer.
    [[nodiscard]] int GetLayerIndex(std::string_view name) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    /// The pose follows over a moment, so that switching a layer does not jerk the figure.
    void SetLayerWeight(int layer, float weight);

    /// Jumps to a state without a fade. The pose shows from the next animation phase.
    void Play(AnimatorKey state, int layer = 0, float normalizedTime = 0);
    [[nodiscard]] AnimatorStateInfo GetCurrentState(int layer = 0) const;

    [[nodiscard]] bool IsAsleep() const { return !_isAwake; }

private:
    friend class AnimationSystem;

    /// The node behind one of the controller's slots, and its rest pose.
    struct Joint {
        Ref<SceneNode> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool HasLayer(int layer) const;
    void StartOver();
    void Wake();
    /// Returns whether there is more to do in the next frame.
    bool Advance(float seconds);
    void RunLayers(float seconds);
    void BindJoints();
    void ShowPose();
    void ReturnToRest();
    void Apply(std::size_t slot, Vec3 offset) const;

    Ref<AnimatorController> _controller;
    std::vector<float> _values; ///< One for each parameter.
    std::vector<LayerPlayer> _layers;
    std::vector<Joint> _joints;
    std::vector<Vec3> _pose;
    std::vector<Vec3> _poseBelow;
    bool _isAwake = false;
    bool _hasNews = false; ///< Something was set that the layers have not yet seen.
};

} // namespace tide
