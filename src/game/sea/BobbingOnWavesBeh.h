#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tide {

/// Lets a node rise and fall with the waves, each at a pace of its own. The height turns back at the bounds,
/// and a node that is put outside them works its way back in. The fields may be changed at any time.
class BobbingOnWavesBeh final : public Component {
public:
    /// Its own node when empty.
    Ref<SceneNode> transform;
    float heightScale = 0.5f;
    float xScale = 1; ///< Quickens the waves.
    float minY = -0.7f;
    float maxY = -0.4f;

private:
    void OnCreate() override;
    void OnEnable() override { _prevVal.reset(); }
    void OnUpdate() override;

    float _timeScale = 0;
    std::optional<float> _prevVal;
};

} // namespace tide
