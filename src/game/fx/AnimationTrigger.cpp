/*
 * Passes one set of parameters on to the linked animator holder: first the layer weight, then at
 * most one animator parameter, chosen by its type.
 */
#include "game/fx/AnimationTrigger.h"

#include "engine/base/Log.h"
#include "game/fx/AnimatorHolder.h"

namespace tide {

void AnimationTrigger::Apply(const AnimationTriggerParams& params) const {
    if (!animatorHolder) {
        Log::Error("Missing reference to AnimatorHolder in {}", GetNode().GetName());
        return;
    }
    // The default weight of -1 is ignored by the holder, so a trigger that names no layer changes
    // only its parameter.
    animatorHolder->SetLayerWeight(params.layerName, params.layertValue);
    switch (params.parameterType) {
    case ParameterType::Bool:
        // The field's own type selects the SetValue overload, here the one for bool.
        return animatorHolder->SetValue(params.parameterName, params.parameterBoolValue);
    case ParameterType::Trigger:
        return animatorHolder->SetTrigger(params.parameterName);
    case ParameterType::Int:
        return animatorHolder->SetValue(params.parameterName, params.parameterIntValue);
    case ParameterType::Float:
        return animatorHolder->SetValue(params.parameterName, params.parameterFloatValue);
    case ParameterType::None:
        return;
    }
}

} // namespace tide
