#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"
#include "game/fx/lighting/PostProcessingState.h"

#include <memory>
#include <vector>

namespace tide {

class DayManager;
class Light;
class RuntimeMaterialHelper;
class UpdateProcessHelper;

/// Blends the moods of the day, the rain and the hero's death into the sun, the ambient light and the water.
/// Disabled, it leaves the light as it is.
class PostProcessingController final : public Component {
public:
    float lightMaxIntensity = 0.7f; ///< From here up, shadows are at full strength.
    Ref<Light> directLight;
    Ref<RuntimeMaterialHelper> waterMaterials;
    /// Each pulls the result of those before it toward its own light.
    std::vector<PostProcessingStateController> postProcessingStates;

    /// Does nothing for a type that is not listed.
    void SetActivePostProcState(PostEffectType type, bool isActive);
    [[nodiscard]] PostProcessingStateController* GetPostProcState(PostEffectType type);
    [[nodiscard]] float GetDayProgress() const;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRain(bool isRaining) { SetActivePostProcState(PostEffectType::Rain, isRaining); }
    void OnPlayerDied() { SetActivePostProcState(PostEffectType::Death, true); }
    void OnPlayerResurrected() { SetActivePostProcState(PostEffectType::Death, false); }

    void Tick(float dt);
    void BlendDirectLight(const PostProcessingState& state, float weight);
    void BlendAmbientLight(const PostProcessingState& state, float weight) const;
    void ApplyIntensity() const;

    Ref<DayManager> _dayManager;
    std::shared_ptr<UpdateProcessHelper> _update;
    std::vector<MessageToken> _tokens;
};

} // namespace tide
