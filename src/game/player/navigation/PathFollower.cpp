/*
 * Keeps a walk's place along a path and turns the way to the next corner into movement input as
 * the camera sees it. Follow has to come first, for it stores the corners and the two camera axes
 * that ToInput projects on.
 */
#include "game/player/navigation/PathFollower.h"

#include "engine/scene/SceneNode.h"

namespace tide {

void PathFollower::Follow(NavMeshPath path, const SceneNode& camera) {
    _corners = std::move(path.corners);
    // Corner 0 is skipped; with fewer than two corners the walk heads straight for the target.
    _currentTargetPoint = 1;
    _cameraForwardXZ = Normalized(Flattened(camera.GetForward()));
    // Walking takes the input along the camera's tilted forward axis, which covers less ground than its
    // right axis does.
    const float foreshortening = Length(Flattened(camera.GetForward()));
    // With the camera tilted 60 degrees down, both axes get a length of 0.5.
    _cameraRightXZ = Normalized(Flattened(camera.GetRight())) * foreshortening;
}

Vec3 PathFollower::GetOffset(Vec3 position, Vec3 target) const {
    return Flattened((_currentTargetPoint < _corners.size() ? _corners[_currentTargetPoint] : target) -
                     position);
}

float PathFollower::GetDistanceLeft(Vec3 position, Vec3 target) const {
    float distance = Length(GetOffset(position, target));
    // The offset covers the leg to the current corner; at corner 1 of four, this adds legs 1-2 and
    // 2-3.
    for (std::size_t corner = _currentTargetPoint + 1; corner < _corners.size(); ++corner) {
        distance += Length(Flattened(_corners[corner] - _corners[corner - 1]));
    }
    return distance;
}

Vec2 PathFollower::ToInput(Vec3 offset) const {
    return Normalized(Vec2{Dot(_cameraRightXZ, offset), Dot(_cameraForwardXZ, offset)});
}

} // namespace tide
