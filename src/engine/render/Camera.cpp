/*
 * Converts between world, viewport and screen points and builds the matrices for drawing.
 * `GetHalfExtent` holds the rule for the size of the view, and both the projection and the point
 * conversions rely on it, so what is picked matches what is drawn. Screen conversions only scale
 * by the pixel size and pass on to the viewport ones.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>

namespace tide {

Camera* Camera::GetMain() {
    for (Camera* camera : GetEnabled()) {
        if (camera->GetNode().GetTag() == MAIN_TAG) {
            return camera;
        }
    }
    return nullptr;
}

Vec2 Camera::GetPixelSize() const {
    if (targetTexture) {
        return {targetTexture->GetWidth(), targetTexture->GetHeight()};
    }
    // At least one pixel each way, so that the aspect and the screen conversions never divide by
    // zero.
    return glm::max(Screen::GetSize(), Vec2(1));
}

Mat4 Camera::GetViewMatrix() const {
    // Unit scale keeps the node's own scale out of the view.
    return Inverse(ComposeMatrix(GetNode().GetPosition(), GetNode().GetRotation(), Vec3(1)));
}

Mat4 Camera::GetProjectionMatrix() const {
    const Vec2 half = GetHalfExtent(nearClip);
    if (isOrthographic) {
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    // The angle is recovered from the half height, not read from `fieldOfView`, so that it
    // includes any widening.
    return glm::perspectiveLH_NO(2 * std::atan(half.y / nearClip), half.x / half.y, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / GetPixelSize());
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorldPoint({point, nearClip});
    // Taking two points at different depths suits both projections: the rays fan out in
    // perspective and run parallel in orthographic.
    return {origin, Normalized(ViewportToWorldPoint({point, farClip}) - origin)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(GetPixelSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = Inverse(GetNode().GetRotation()) * (point - GetNode().GetPosition());
    const Vec2 half = GetHalfExtent(seen.z);
    // In perspective the view has no extent at the camera's own depth, so such a point gives zero.
    if (half.y == 0) {
        return {};
    }
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(GetPixelSize(), 1));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * GetHalfExtent(point.z), point.z};
    return GetNode().GetPosition() + GetNode().GetRotation() * seen;
}

Vec2 Camera::GetHalfExtent(float distance) const {
    const float height =
        isOrthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * DEG_TO_RAD);
    const Vec2 pixels = GetPixelSize();
    const float aspect = pixels.x / pixels.y;
    // Scales both sides: an aspect of 0.5 with `narrowestAspect` 1 doubles them, so half the width
    // equals `height`, as at aspect 1, and half the height is twice that.
    const float widening = aspect < narrowestAspect ? narrowestAspect / aspect : 1;
    return Vec2(aspect, 1) * height * widening;
}

} // namespace tide
