#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Camera;
class GameConstruction;
class GameRaft;

/// While enabled, slides the camera at its own height until it looks at whatever was just built.
class CameraFocusOnConstruction final : public Component {
private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Focus(const std::shared_ptr<GameConstruction>& construction);

    Ref<GameRaft> _gameRaft;
    Ref<Camera> _camera;
};

} // namespace tide
