#pragma once

#include "engine/base/Link.h"
#include "engine/scene/Component.h"

#include <memory>

namespace tide {

class UpdateProcessHelper;

/// Sinks a node to a depth, ever more slowly, from the moment that it is enabled.
class SubmergeBeh final : public Component {
public:
    static constexpr float TOLERANCE = 0.02f; ///< A squared distance.

    Link<SceneNode> transform{this, "transform"};
    float depth = -1;
    float submergeSpeedMult = 1;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick(float dt);

    std::shared_ptr<UpdateProcessHelper> _update;
    float _magnitude = 0; ///< The squared gap at the last tick.
};

} // namespace tide
