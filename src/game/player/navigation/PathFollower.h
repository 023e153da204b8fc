#pragma once

#include "engine/base/Math.h"
#include "engine/navigation/NavMesh.h"

#include <optional>

namespace tide {

class SceneNode;

/// The progress of a walk along a path, corner by corner, and the movement input that follows it.
class PathFollower {
public:
    /// The camera's present axes serve until the next path.
    void Follow(NavMeshPath path, const SceneNode& camera);

    /// Along the ground, to the next corner; to `target` once the corners are used up.
    [[nodiscard]] Vec3 GetOffset(Vec3 position, Vec3 target) const;
    /// Along the ground, over the corners still ahead, to the path's end; to `target` once they are used up.
    [[nodiscard]] float GetDistanceLeft(Vec3 position, Vec3 target) const;
    [[nodiscard]] std::optional<Vec3> GetEnd() const {
        return _corners.empty() ? std::nullopt : std::optional(_corners.back());
    }
    [[nodiscard]] bool IsOnLastCorner() const { return _currentTargetPoint + 1 >= _corners.size(); }
    void Advance() { ++_currentTargetPoint; }

    [[nodiscard]] Vec2 ToInput(Vec3 offset) const;

private:
    std::vector<Vec3> _corners;
    std::size_t _currentTargetPoint = 1;
    Vec3 _cameraForwardXZ;
    Vec3 _cameraRightXZ;
};

} // namespace tide
