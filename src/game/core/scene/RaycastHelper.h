#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tide {

class Camera;
class Collider;

/// Projects screen points onto one collider.
class RaycastHelper final : public Component {
public:
    Link<Collider> raycastCollider{this, "raycastCollider"};

    /// Where the gameplay camera's ray through the point meets the collider, if it does.
    [[nodiscard]] std::optional<Vec3> RaycastPoint(Vec2 screenPoint) const;

private:
    void Construct(Container& container) override;

    Ref<Camera> _camera;
};

} // namespace tide
