#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Keyframes.h"

namespace tide {

enum class PostEffectType : int { Default, Rain, Death };

/// The light of one mood. Its curves run over the day, from 0 at midnight to 1 at the next.
class PostProcessingState final : public Asset {
public:
    PostEffectType type = PostEffectType::Default;
    float strength = 1;
    float transitionTime = 2; ///< Seconds to fade in or out.
    Gradient directionLightColor;
    Keyframes<float> directionLightIntensity;
    Gradient skyLightColor;
};

/// How far one mood has faded in.
class PostProcessingStateController {
public:
    PostProcessingStateController(PostProcessingState& mood, bool isActive = true, float fade = 0)
        : state(mood), active(isActive), strengthMultiplier(fade) {}

    Ref<PostProcessingState> state;
    bool active;              ///< What is asked for.
    float strengthMultiplier; ///< 0 to 1.

    /// A request that flips in mid-fade starts from the beginning of the new direction.
    void Tick(float dt);
    void CheckActiveTime();

    [[nodiscard]] float GetCurrentStrength() const { return state->strength * strengthMultiplier; }
    [[nodiscard]] float GetProgress() const;

private:
    bool _active = false; ///< The request that was last seen.
    float _elapsedTime = 0;
};

} // namespace tide
