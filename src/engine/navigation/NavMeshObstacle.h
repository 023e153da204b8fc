#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace tide {

/// An upright box that is carved out of every navigation mesh while it is enabled, wherever its node goes.
class NavMeshObstacle : public Component {
public:
    explicit NavMeshObstacle(Vec3 size = Vec3(1), Vec3 center = {}) : _box{center, size} {}

    /// Both are in the node's own space.
    [[nodiscard]] Vec3 GetSize() const { return _box.size; }
    void SetSize(Vec3 size);
    [[nodiscard]] Vec3 GetCenter() const { return _box.center; }
    void SetCenter(Vec3 center);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    Bounds _box;
};

} // namespace tide
