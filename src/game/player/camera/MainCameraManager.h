#pragma once

#include "engine/scene/Component.h"

namespace tide {

class SceneNode;

/// Gives the main camera the trigger within which enemies come into focus, and keeps it no wider than the
/// view, so that nothing beyond the screen's sides is aimed at.
class MainCameraManager final : public Component {
public:
    /// Stretches the trigger about the camera. As it is, it suits a camera 10 units from the hero.
    Vec3 focusScale{1};

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    SceneNode* _focus = nullptr;
};

} // namespace tide
