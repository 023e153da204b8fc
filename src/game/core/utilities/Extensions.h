#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace tide {

/// Closeness of rotations.
class Extensions {
public:
    static bool Approximately(Quat a, Quat b, float acceptableRange);
};

/// Lists an enumeration.
class EnumUtil {
public:
    template <class T> static std::vector<T> GetValues() { return EnumValues<T>(); }
};

enum class VectorComponent : int { X, Y, Z };

/// Copies of a vector with some components replaced.
class VectorExtensions {
public:
    using Maybe = std::optional<float>;

    static Vec3 With(Vec3 vector, Maybe x, Maybe y = {}, Maybe z = {}) {
        return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
    }
    static Vec2 With(Vec2 vector, Maybe x, Maybe y = {}) {
        return {x.value_or(vector.x), y.value_or(vector.y)};
    }
    static Vec2 ToVector2(Vec3 vector) { return {vector.x, vector.y}; }

    template <class Vector> static Vector ChangeX(Vector vector, float x) { return With(vector, x); }
    template <class Vector> static Vector ChangeY(Vector vector, float y) { return With(vector, {}, y); }
    template <class Vector> static Vec3 ChangeZ(Vector vector, float z) { return {vector.x, vector.y, z}; }
};

/// Rich-text helpers.
class StringExtensions {
public:
    /// Wraps the text in a colour tag; alpha is dropped.
    static std::string WithColour(std::string_view text, Color colour);
};

/// A 2D vector as authored events carry it.
struct SerializableVector2 : Vec2 {
    SerializableVector2(Vec2 vector = {}) : Vec2(vector) {}
    [[nodiscard]] std::string ToString() const;
};

/// A 3D vector as authored events carry it.
struct SerializableVector3 : Vec3 {
    SerializableVector3(Vec3 vector = {}) : Vec3(vector) {}
    [[nodiscard]] std::string ToString() const;
};

} // namespace tide
