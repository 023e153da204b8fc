/*
 * Provides an integer pair for grid positions, usable as a value, in arithmetic and as a hash key.
 * The operators convert to unsigned, calculate there and convert back, because signed overflow is
 * undefined in C++ while unsigned arithmetic wraps. Scale, Clamp and the product with a single
 * factor build on the same operators and so share that behaviour.
 */
#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tide {

/// A cell of the raft's grid, or a step between cells. Arithmetic wraps on overflow.
struct Vector2i {
    int x = 0; ///< Column.
    int y = 0; ///< Row.

    static constexpr Vector2i Zero() { return {0, 0}; }
    static constexpr Vector2i One() { return {1, 1}; }
    static constexpr Vector2i Up() { return {0, 1}; }
    static constexpr Vector2i Down() { return {0, -1}; }
    static constexpr Vector2i Left() { return {-1, 0}; }
    static constexpr Vector2i Right() { return {1, 0}; }

    static Vector2i FloorToInt(Vec2 point);
    static Vector2i CeilToInt(Vec2 point);
    static Vector2i RoundToInt(Vec2 point);
    static Vector2i Min(Vector2i a, Vector2i b);
    static Vector2i Max(Vector2i a, Vector2i b);
    static Vector2i Scale(Vector2i a, Vector2i b) { return a * b; }
    static float Distance(Vector2i a, Vector2i b);

    void Set(int column, int row) { *this = {column, row}; }
    void Scale(Vector2i factors) { *this = *this * factors; }
    /// Where `min` exceeds `max`, `max` wins.
    void Clamp(Vector2i min, Vector2i max) { *this = Min(max, Max(min, *this)); }

    [[nodiscard]] int GetSqrMagnitude() const;
    [[nodiscard]] float GetMagnitude() const;
    // Equal cells hash alike, but different ones may collide: (4, 0) and (0, 1) both give 4.
    // Containers must still compare with ==.
    [[nodiscard]] int GetHashCode() const { return Wrap(Bits(x) ^ (Bits(y) << 2)); }
    [[nodiscard]] std::string ToString() const;

    /// 0 is x and 1 is y; any other index throws.
    int& operator[](int index);
    // Works on a copy to reuse the index check of the mutable version; it returns a value, so
    // nothing refers to the copy afterwards.
    int operator[](int index) const { return Vector2i(*this)[index]; }

    operator Vec2() const { return {x, y}; }
    // Explicit, unlike the conversion to Vec2, because it adds a z of 0.
    explicit operator glm::ivec3() const { return {x, y, 0}; }

    bool operator==(const Vector2i&) const = default;

    friend constexpr Vector2i operator+(Vector2i a, Vector2i b) {
        // The largest int plus 1 becomes the smallest int.
        return {Wrap(Bits(a.x) + Bits(b.x)), Wrap(Bits(a.y) + Bits(b.y))};
    }
    friend constexpr Vector2i operator-(Vector2i a, Vector2i b) {
        return {Wrap(Bits(a.x) - Bits(b.x)), Wrap(Bits(a.y) - Bits(b.y))};
    }
    friend constexpr Vector2i operator*(Vector2i a, Vector2i b) {
        return {Wrap(Bits(a.x) * Bits(b.x)), Wrap(Bits(a.y) * Bits(b.y))};
    }
    friend constexpr Vector2i operator*(Vector2i a, int factor) { return a * Vector2i{factor, factor}; }

private:
    static constexpr std::uint32_t Bits(int value) { return static_cast<std::uint32_t>(value); }
    static constexpr int Wrap(std::uint32_t bits) { return static_cast<int>(bits); }
};

} // namespace tide

// Lets standard unordered containers take cells as keys without a hasher being named.
template <> struct std::hash<tide::Vector2i> {
    std::size_t operator()(tide::Vector2i cell) const { return static_cast<std::size_t>(cell.GetHashCode()); }
};
