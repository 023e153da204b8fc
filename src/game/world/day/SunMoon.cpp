/*
 * Moves heavenly bodies by the day's progress and turns a light after them. The path component
 * sets a position on the orbit, the ecliptic component turns its node with the camera, and the
 * light reads its body's facing in the late update.
 */
#include "game/world/day/SunMoon.h"

#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/world/day/DayManager.h"

#include <cmath>

namespace tide {

namespace {

constexpr float LIGHT_FOLLOW_SHARE = 0.28f;
constexpr float LIGHT_STEP_DEGREES = 0.4f;

} // namespace

void SunMoonEclipticBeh::OnUpdate() {
    const Vec3 view = mainCamera->GetNode().GetEuler();
    GetNode().SetEuler({0, view.y, view.z});
}

Vec3 SunMoonPathBeh::CalcLocalPosition(float halfDayProgress) const {
    // Past 0.5 the angle jumps from PI / 2 to -PI / 2, so a body that sets at x = -orbit rises
    // again at x = +orbit.
    const float angle = (halfDayProgress > 0.5f ? halfDayProgress - 1 : halfDayProgress) * PI;
    return orbit * Vec3(-std::sin(angle), std::cos(angle), (std::cos(angle) - 0.5f) * tiltStrength);
}

void SunMoonPathBeh::Construct(Container& container) {
    _dayManager = container.Resolve<DayManager>();
}

void SunMoonPathBeh::OnUpdate() {
    if (_dayManager) {
        const float progress = _dayManager->GetProgress();
        // Each half of the day is one full pass: progress 0.25 and 0.75 both give 0.5, the
        // horizon, and noon gives 1, the top.
        GetNode()
            .SetLocalPosition(CalcLocalPosition(2 * (progress > 0.5f ? progress - 0.5f : progress)))
            .LookAt({});
    }
}

void SunlightBeh::OnCreate() {
    _restDirection = GetNode().GetForward();
}

void SunlightBeh::OnLateUpdate() {
    const Quat wanted = LookRotation(Lerp(_restDirection, body->GetForward(), LIGHT_FOLLOW_SHARE));
    const Quat current = GetNode().GetRotation();
    // The first aim jumps to the wanted rotation. Later ones wait until it is more than 0.4
    // degrees away.
    if (!std::exchange(_isAimed, true)) {
        GetNode().SetRotation(wanted);
    } else if (Angle(current, wanted) > LIGHT_STEP_DEGREES) {
        GetNode().SetRotation(RotateTowards(current, wanted, LIGHT_STEP_DEGREES));
    }
}

} // namespace tide
