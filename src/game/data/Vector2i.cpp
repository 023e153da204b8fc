/*
 * Holds the parts of the grid vector that need rounding, square roots or text. Rounding and Min
 * and Max work on each axis separately.
 */
#include "game/data/Vector2i.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tide {

Vector2i Vector2i::FloorToInt(Vec2 point) {
    return {tide::FloorToInt(point.x), tide::FloorToInt(point.y)};
}

Vector2i Vector2i::CeilToInt(Vec2 point) {
    return {tide::CeilToInt(point.x), tide::CeilToInt(point.y)};
}

Vector2i Vector2i::RoundToInt(Vec2 point) {
    return {tide::RoundToInt(point.x), tide::RoundToInt(point.y)};
}

Vector2i Vector2i::Min(Vector2i a, Vector2i b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2i Vector2i::Max(Vector2i a, Vector2i b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Vector2i::Distance(Vector2i a, Vector2i b) {
    const Vector2i step = a - b;
    // Squaring in double keeps long steps exact where int would wrap: 65536 squared is 4294967296.
    // A step of (3, 4) gives 5.
    const double across = static_cast<float>(step.x);
    const double along = static_cast<float>(step.y);
    return static_cast<float>(std::sqrt(across * across + along * along));
}

int Vector2i::GetSqrMagnitude() const {
    // Wraps like the other arithmetic, so (65536, 0) gives 0.
    return Wrap(Bits(x) * Bits(x) + Bits(y) * Bits(y));
}

float Vector2i::GetMagnitude() const {
    return std::sqrt(static_cast<float>(GetSqrMagnitude()));
}

std::string Vector2i::ToString() const {
    return fmt::format("({}, {})", x, y);
}

int& Vector2i::operator[](int index) {
    // Checked before a reference is handed out, since callers may write through it.
    if (index != 0 && index != 1) {
        throw std::out_of_range(fmt::format("Invalid Vector2i index addressed: {}!", index));
    }
    return index == 0 ? x : y;
}

} // namespace tide
