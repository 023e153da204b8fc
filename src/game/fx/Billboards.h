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

/// Keeps its node level, turned only as its parent turns about the upright: a ring round a creature lies flat
/// on the ground or the water while the creature rears, dives or rolls, rather than stand up over the hero
/// that it bites.
class LevelBeh final : public Component {
private:
    void OnEnable() override { KeepLevel(); }
    void OnLateUpdate() override { KeepLevel(); }
    void KeepLevel();
};

} // namespace tide
