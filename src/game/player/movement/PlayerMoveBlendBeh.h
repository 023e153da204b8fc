#pragma once

#include "engine/scene/Component.h"
#include "game/player/input/MovementAxes.h"

#include <string>

namespace tide {

class AnimatorHolder;

/// Tells the animator whether the hero is being steered: 1 at once, and quickly back to 0.
class PlayerMoveBlendBeh final : public Component {
public:
    std::string paramName;
    Ref<AnimatorHolder> animatorHolder;

private:
    void Construct(Container& container) override { _axes = MovementAxes(container); }
    void OnUpdate() override;

    MovementAxes _axes;
    float _prevMag = 0;
};

} // namespace tide
