#pragma once

#include "game/core/GameBeh.h"

#include <memory>

namespace tide {

class BobbingOnWavesBeh;
class GravityBehaviour;
class UpdateProcessHelper;

/// While enabled, lets the hero fall until he is deep enough to bob on the waves.
class PlayerInWaterState final : public GameBeh {
public:
    Link<SceneNode> rootTransform{this, "rootTransform"};
    float depth = -0.5f;
    Link<BobbingOnWavesBeh> bobbing{this, "bobbing"};
    Link<GravityBehaviour> gravityBehaviour{this, "gravityBehaviour"};

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick(float dt);

    std::shared_ptr<UpdateProcessHelper> _update;
};

} // namespace tide
