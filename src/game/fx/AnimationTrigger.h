#pragma once

#include "engine/scene/Component.h"

namespace tide {

class AnimatorHolder;

/// Sets an animator's layer weight and parameter when it is enabled, and others when it is disabled.
class AnimationTrigger final : public Component {
public:
    enum class ParameterType { None, Bool, Trigger, Int, Float };

    struct AnimationTriggerParams {
        ParameterType parameterType = ParameterType::None;
        std::string parameterName;
        bool parameterBoolValue = false;
        int parameterIntValue = 0;
        float parameterFloatValue = 0;
        std::string layerName;
        float layertValue = -1; ///< The layer's weight; negative leaves it alone.
    };

    Link<AnimatorHolder> animatorHolder{this, "animatorHolder"};
    AnimationTriggerParams onEnable;
    AnimationTriggerParams onDisable;

private:
    void OnEnable() override { Apply(onEnable); }
    void OnDisable() override { Apply(onDisable); }
    void Apply(const AnimationTriggerParams& params) const;
};

} // namespace tide
