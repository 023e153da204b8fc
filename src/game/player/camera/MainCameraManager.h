#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Gives the main camera the trigger within which enemies come into focus.
class MainCameraManager final : public Component {
private:
    void OnCreate() override;
};

} // namespace tide
