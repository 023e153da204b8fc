#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Shows a swimmer's foam only while its node is near enough to the surface to stir it.
class SurfaceWake final : public Component {
public:
    Link<SceneNode> foam{this, "foam"};
    float lowestHeight = 0;

private:
    void OnLateUpdate() override { foam->SetActive(GetNode().GetPosition().y > lowestHeight); }
};

} // namespace tide
