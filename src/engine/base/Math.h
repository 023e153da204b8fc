#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed with y up and +z forward. Positive yaw turns +z toward +x. Angles are in degrees.
// Vectors start at zero and quaternions at identity.

namespace tide {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

namespace axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
} // namespace axis

// Numbers

float Clamp01(float value);
/// Every `Lerp` clamps `t` to 0..1.
float Lerp(float from, float to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
/// Wraps `value` into 0..`length`.
float Repeat(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

// These four saturate at the ends of `int` and give 0 for NaN. Rounding sends halves to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// Vectors

float Length(Vec2 vector);
float Length(Vec3 vector);
float SqrLength(Vec2 vector);
float SqrLength(Vec3 vector);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
float Dot(Vec2 a, Vec2 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
/// A near-zero vector gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// The same vector with y set to 0.
Vec3 Flattened(Vec3 vector);
/// 0..180; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// -180..180, positive when a positive turn about `axis` leads from `from` to `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

/// Applied about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z toward `forward`. A zero direction gives identity; `SceneNode::LookAlong` keeps the rotation
/// instead.
Quat LookRotation(Vec3 forward, Vec3 up = axis::UP);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

// Matrices

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);
Vec3 TransformVector(const Mat4& matrix, Vec3 vector);

} // namespace tide
