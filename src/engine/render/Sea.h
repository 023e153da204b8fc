#pragma once

#include "engine/render/MeshRenderer.h"

#include <vector>

namespace tide {

/// Endless, faceted water at its node's height. What lies just below the surface shows through it.
class Sea : public MeshRenderer {
public:
    Sea();

    /// The first enabled sea, or null.
    [[nodiscard]] static const Sea* Find();

    Color deepColor = Color::Hex(0x0E6BA8);
    Color shallowColor = Color::Hex(0x2EC4C6);
    Color foamColor = Color::Hex(0xF2FBFA);
    float waveHeight = 0.09f; ///< Units above and below the water line.
};

/// The murk under a sea, into which all that sinks fades.
class Abyss : public Rostered<Abyss> {
public:
    Link<Sea> sea{this, "sea"};
};

/// Marks an opaque, unturned square about the node, under which the sea need not be drawn. All lids lie at
/// one height.
class SeaLid : public Rostered<SeaLid> {
public:
    explicit SeaLid(float side) : _side(side) {}

    [[nodiscard]] float GetSide() const { return _side; }

private:
    float _side;
};

/// Marks where something meets the sea: foam laps round the shape, and the water near it turns shallow.
/// The shape lies in the node's x and z, and follows its position, yaw and scale.
class FoamMark : public Rostered<FoamMark> {
public:
    struct Shape {
        Vec2 size;                 ///< A rectangle about the node,
        float radius = 0;          ///< grown by this much all round. With no size it is a disc.
        std::vector<Vec2> shore{}; ///< In place of the rectangle: a closed water line.
        float shallows = 1.5f;     ///< Units from the edge at which the water is deep again.
    };

    explicit FoamMark(Shape shape) : _shape(std::move(shape)) {}

    [[nodiscard]] const Shape& GetShape() const { return _shape; }

private:
    friend class ShoreMap;

    Shape _shape;
    Stillness _stillness;
};

} // namespace tide
