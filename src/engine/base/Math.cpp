/*
 * Implements number, vector, rotation and matrix helpers on top of glm. The overloads for two and
 * three dimensions share templates, in which a near-zero vector normalizes to exactly zero. That
 * zero carries meaning further down: the functions that build rotations test for it to catch
 * missing or parallel directions, then fall back to identity or another axis.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tide {

namespace {

/// Shorter vectors have no direction.
constexpr float NEAR_ZERO = 1e-5f;

template <class Vector> Vector NormalizedOrZero(Vector vector) {
    const float length = Length(vector);
    return length > NEAR_ZERO ? vector / length : Vector();
}

template <class Vector> Vector Shortened(Vector vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <class Vector> float AngleBetween(Vector from, Vector to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can carry the quotient slightly past 1, where acos gives NaN.
    return std::acos(std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Crossing with an axis nearly parallel to `unit` would give almost zero, so a vector close to
    // z is crossed with y instead.
    return Normalized(Cross(std::abs(unit.z) < 0.9f ? axis::FORWARD : axis::UP, unit));
}

} // namespace

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 2 gives -8 / -10 = 0.8.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    // Flooring makes negative values wrap upwards: -90 with length 360 gives -90 + 360 = 270. The
    // clamp catches results that rounding pushes outside the range.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn wraps to 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value. Its tiny floor lets two zeros pass the strict
    // comparison.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number outside `int` is undefined, so both are dealt with first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Length(Vec2 vector) {
    return std::sqrt(SqrLength(vector));
}

float Length(Vec3 vector) {
    return std::sqrt(SqrLength(vector));
}

float SqrLength(Vec2 vector) {
    return Dot(vector, vector);
}

float SqrLength(Vec3 vector) {
    return Dot(vector, vector);
}

float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test guards the division when `maxStep` is negative, a step that leads away from
    // the target.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

float Angle(Vec2 from, Vec2 to) {
    return AngleBetween(from, to);
}

float Angle(Vec3 from, Vec3 to) {
    return AngleBetween(from, to);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, axis::UP) * AngleAxis(x, axis::RIGHT) * AngleAxis(z, axis::FORWARD);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

// Reads the angles off the rotated axes. Pitch comes from how far forward dips, yaw from its
// heading, and roll from the heights of right and up, where the cosine of the pitch is a common
// factor that cancels.
Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * axis::RIGHT;
    const Vec3 up = rotation * axis::UP;
    const Vec3 forward = rotation * axis::FORWARD;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
    const bool isVertical = level < 1e-4f;
    const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = isVertical ? 0 : std::atan2(right.y, up.y);

    const auto toDegrees = [](float radians) {
        // A tiny negative angle would otherwise wrap to nearly 360.
        return std::abs(radians) < 1e-6f ? 0 : Repeat(radians * RAD_TO_DEG, 360);
    };
    return {toDegrees(pitch), toDegrees(yaw), toDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) {
        return {};
    }
    const Vec3 right = Normalized(Cross(up, forward));
    // With `forward` parallel to `up` the roll is left open, so the shortest turn decides.
    if (right == Vec3()) {
        return FromToRotation(axis::FORWARD, forward);
    }
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 pivot = Normalized(Cross(from, to));
    // The pivot vanishes for equal and for opposite directions alike. Equal ones need no turn, and
    // the zero axis gives identity; opposite ones need a half turn about some perpendicular.
    const bool isOpposite = pivot == Vec3() && Dot(from, to) < 0;
    return AngleAxis(Angle(from, to), isOpposite ? AnyPerpendicular(from) : pivot);
}

Quat Inverse(Quat rotation) {
    // Holds for unit quaternions only.
    return glm::conjugate(rotation);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter
    // way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const float cosine = std::abs(glm::dot(a, b));
    // The dot product is the cosine of half the angle, and its sign does not matter. The cutoff
    // also keeps acos away from values above 1.
    return cosine > 1 - 1e-6f ? 0 : 2 * std::acos(cosine) * RAD_TO_DEG;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation means that scale applies first, then rotation, then
    // position.
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
            Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    // The 1 lets the translation act; `TransformVector` passes 0 to leave it out.
    return Vec3(matrix * Vec4(point, 1));
}

Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

} // namespace tide
