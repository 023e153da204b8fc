#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tide {

/// Lets a figure rise over a few frames when the character above it takes a ledge in one.
class StepSmoother final : public Component {
private:
    void OnLateUpdate() override;

    std::optional<float> _height; ///< In the world.
};

} // namespace tide
