#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Camera;

/// Keeps the camera at a fixed offset from a target, and glides after it. The camera's pose in the scene
/// sets the angle of view.
class CameraFollow : public Object {
public:
    struct Settings {
        float distance = 0;
        float smoothSpeed = 0; ///< The share of the gap that is closed in a second.
    };

    CameraFollow(const Settings& settings, const Ref<Camera>& camera);

    /// A time of 0 keeps the usual smoothing; any other holds until the camera has nearly arrived.
    void SetTarget(SceneNode* target, float timeToReachTarget);
    void Tick(float dt);

private:
    Ref<SceneNode> _transform;
    Vec3 _offset;
    float _defaultSmoothSpeed;
    float _currSmoothSpeed;
    Ref<SceneNode> _target;
};

/// Drives the scene's `CameraFollow` once everything else has moved.
class CameraFollowBeh final : public Component {
public:
    [[nodiscard]] SceneNode* GetTarget() const { return _target.Get(); }
    void SetTarget(SceneNode* target, float timeToReachTarget = 0);

private:
    void Construct(Container& container) override;
    void OnLateUpdate() override;

    Ref<CameraFollow> _cameraFollow;
    Ref<SceneNode> _target;
};

} // namespace tide
