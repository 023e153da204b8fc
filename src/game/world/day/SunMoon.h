#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Camera;
class DayManager;

/// Turns the plane of the sun's path with the camera, though not with its pitch.
class SunMoonEclipticBeh final : public Component {
public:
    Link<Camera> mainCamera{this, "mainCamera"};

private:
    void OnUpdate() override;
};

/// Carries its node across the sky, facing the world's origin: as the sun by day, and again as the moon.
class SunMoonPathBeh final : public Component {
public:
    float orbit = 50;
    float tiltStrength = 0.7f;

    /// The top of the orbit is at 0 and at 1; the body sets and rises at 0.5.
    [[nodiscard]] Vec3 CalcLocalPosition(float halfDayProgress) const;

private:
    void Construct(Container& container) override;
    void OnUpdate() override;

    Ref<DayManager> _dayManager;
};

/// Leans the light on its node toward the way a heavenly body faces. It follows only part of the way, so that
/// the world stays well lit, and in small steps, because every turn redraws all shadows.
class SunlightBeh final : public Component {
public:
    Link<SceneNode> body{this, "body"};

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec3 _restDirection;
    bool _isAimed = false;
};

} // namespace tide
