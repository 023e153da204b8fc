#pragma once

#include "engine/scene/Component.h"

#include <functional>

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

    /// How far from the look point the camera looks, so that what it frames stands clear of what lies over
    /// the view, given the target, the look point of this frame and the camera's offset from what it looks
    /// at.
    using Framing = std::function<Vec3(const SceneNode& target, Vec3 lookPoint, Vec3 offset)>;

    /// A time of 0 keeps the usual smoothing; any other holds until the camera has nearly arrived.
    void SetTarget(SceneNode* target, float timeToReachTarget);
    /// Without one, the camera looks at the look point itself. The look point glides after the target as it
    /// would without; the framing's shift glides with the usual smoothing.
    void SetFraming(Framing framing) { _framing = std::move(framing); }
    void Tick(float dt);

private:
    Ref<SceneNode> _transform;
    Vec3 _offset;
    float _defaultSmoothSpeed;
    float _currSmoothSpeed;
    Ref<SceneNode> _target;
    Framing _framing;
    Vec3 _shift{0}; ///< From the look point to what the camera looks at.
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
