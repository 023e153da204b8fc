#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Camera;

/// Turns its node to look the way the main camera does, when it is enabled.
class BillboardBeh final : public Component {
public:
    bool updateEachFrame = false;

    void DoBillboardStuff();

private:
    void OnEnable() override { DoBillboardStuff(); }
    void OnUpdate() override;

    Ref<Camera> _camera;
};

/// Keeps its node looking the way a given camera does.
class WorldSpaceBillboard final : public Component {
public:
    Ref<Camera> camera;

private:
    void OnUpdate() override;
};

} // namespace tide
