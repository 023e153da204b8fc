#pragma once

#include "game/player/input/TouchInputBeh.h"

#include <memory>

namespace tide {

class UpdateProcessHelper;

/// Pans the camera over the raft after a dragged finger, and lets it glide on when the finger lifts.
class CameraMoveBeh final : public Component {
public:
    float speed = 0.5f;
    float decay = 0.9f;            ///< What is left of the glide after each tick.
    float fingerMoveTolerance = 2; ///< Pixels.

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFingerDown(TouchInputBeh& sender, const TouchInputBeh::Finger& finger);
    void OnFingerMove(TouchInputBeh& sender, const TouchInputBeh::Finger& finger);
    void OnFingerUp();
    void Glide(float dt);
    void MoveCamera(float dt) const;

    Ref<SceneNode> _camera;
    Ref<TouchInputBeh> _touchInputBeh;
    std::shared_ptr<UpdateProcessHelper> _updater;
    Vec3 _velocity;
    Vec2 _prevPos;
    bool _canMove = false;
};

} // namespace tide
