#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace tide {

class Container;
class FloatVariable;

/// The two shared variables that move the hero, read and written as one vector: x is the camera's right and
/// y its forward.
class MovementAxes {
public:
    MovementAxes() = default;
    explicit MovementAxes(Container& container);

    [[nodiscard]] Vec2 Get() const;
    void Set(Vec2 input) const;

private:
    Ref<FloatVariable> _horizontalInput;
    Ref<FloatVariable> _verticalInput;
};

} // namespace tide
