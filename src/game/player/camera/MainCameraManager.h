#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Gives the main camera the trigger within which enemies come into focus. The trigger's box may reach beyond
/// the screen: the focus itself lets in only what of it the player sees.
class MainCameraManager final : public Component {
public:
    /// Stretches the trigger about the camera. As it is, it suits a camera 10 units from the hero.
    Vec3 focusScale{1};

private:
    void OnCreate() override;
};

} // namespace tide
