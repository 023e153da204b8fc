/*
 * Listens for added constructions while enabled and moves the camera along its own view direction,
 * keeping its height and rotation.
 */
#include "game/raft/rendering/CameraFocusOnConstruction.h"

#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/raft/GameRaft.h"

namespace tide {

void CameraFocusOnConstruction::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
    _camera = container.Resolve<Camera>(InjectTag::Camera_Main);
}

void CameraFocusOnConstruction::OnEnable() {
    _gameRaft->OnConstructionAdded.Add({this, &CameraFocusOnConstruction::Focus});
}

void CameraFocusOnConstruction::OnDisable() {
    // Tested here but not in OnEnable, which needs Construct to have run.
    if (_gameRaft) {
        _gameRaft->OnConstructionAdded.Remove({this, &CameraFocusOnConstruction::Focus});
    }
}

void CameraFocusOnConstruction::Focus(const std::shared_ptr<GameConstruction>& construction) {
    SceneNode& eye = _camera->GetNode();
    const Vec3 target = construction->GetWorldPosition();
    const Vec3 forward = eye.GetForward();
    // A level or upward view never meets the target's height ahead, and a level one would divide
    // by zero.
    if (forward.y < 0) {
        // With the eye at height 10, the target at 0 and forward.y -0.5, the factor is -20, which
        // puts the eye back at height 10.
        eye.SetPosition(target + forward * ((eye.GetPosition().y - target.y) / forward.y));
    }
}

} // namespace tide
