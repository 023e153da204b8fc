#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace tide {

class DayManager;
class GradingVolume;
class UpdateProcessHelper;
struct PartOfTheDayData;

/// Blends the grading volume on its node in and out.
class PostProcessController : public Component {
public:
    float speed = 1; ///< The share of the remaining way that is covered in a second.

    void SetWeight(float n);

protected:
    void Construct(Container& container) override;
    void OnCreate() override;

    /// Approaches full weight or none, for as long as the main gameplay runs.
    void BlendTo(bool isOn);

    Ref<DayManager> _dayManager;
    std::shared_ptr<UpdateProcessHelper> _update;

private:
    void StartUpdate();
    void Blend(float dt);
    [[nodiscard]] bool HasArrived() const;

    Ref<GradingVolume> _volume;
    float _targetVal = 0;
};

/// The look of the night.
class NightPostProcessController final : public PostProcessController {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPartOfTheDayChanged(PartOfTheDayData part);
};

/// The look of the rain.
class RainPostProcessController final : public PostProcessController {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRain(bool isRaining) { BlendTo(isRaining); }
};

/// The world drained of its colours while the hero dies, so that the greyed HUD over it reads as grey through
/// its translucent parts.
class DyingPostProcessController final : public PostProcessController {
private:
    void OnEnable() override;
    void OnUpdate() override;

    bool _isDying = false;
};

/// The glow that peaks at seven in the morning and six in the evening.
class SunsetPostProcessController final : public PostProcessController {
public:
    float duration = 7200; ///< Game seconds of each rise and each fall.

private:
    void OnEnable() override;
    void OnDisable() override;
    void TrackTime();
};

} // namespace tide
