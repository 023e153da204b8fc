#pragma once

#include "content/models/Palette.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace tide {

class MeshKit;
class SceneNode;

/// The colours of an island's ground.
struct Biome {
    Color wetSand;
    Color sand;
    Color verge; ///< The rim of the turf.
    Color turf;
    Color upland;
    Color cliff;
    Color path;
};

namespace biome {
inline constexpr Biome TROPICAL{palette::SAND_WET,    Color::Hex(0xF0DAA6), Color::Hex(0xA9CF62),
                                Color::Hex(0x7DBC52), Color::Hex(0x67AE4D), Color::Hex(0xA39785),
                                Color::Hex(0xD8B77E)};
inline constexpr Biome VOLCANIC{Color::Hex(0x57505A), Color::Hex(0x77707A), Color::Hex(0xB08A58),
                                Color::Hex(0xBC7A4A), Color::Hex(0xA35F3E), Color::Hex(0x4E464C),
                                Color::Hex(0xDDB27A)};
inline constexpr Biome FROZEN{Color::Hex(0x7F92A0), Color::Hex(0xA9B8C2), Color::Hex(0xB9D3E3),
                              Color::Hex(0xCFE0EC), Color::Hex(0xDCE8F0), Color::Hex(0x74849A),
                              Color::Hex(0x9DB6CC)};
inline constexpr Biome CAVE{Color::Hex(0x24222E), Color::Hex(0x4F4A5A), Color::Hex(0x5F5866),
                            Color::Hex(0x6E6570), Color::Hex(0x7A7078), Color::Hex(0x3F3B4C),
                            Color::Hex(0x8E7C6C)};
} // namespace biome

/// A flat-topped hill. A flank less than one and a half times as wide as the hill is high makes a cliff.
struct Rise {
    Vec2 at;
    float radius = 3; ///< Of the top.
    float height = 1;
    float flank = 3;
};

/// A trodden way. One point makes a round clearing.
struct Trail {
    std::vector<Vec2> points;
    float width = 1.7f; ///< A narrower one breaks up between the facets.
};

/// An island as it is drawn on paper. Points are (x, z); the camera looks toward +z. Corners are rounded off.
struct Landscape {
    std::vector<Vec2> shore; ///< The closed water line.
    float beachWidth = 4;
    std::vector<Rise> rises{};
    std::vector<Trail> trails{};
    Biome biome = biome::TROPICAL;
    bool isCave = false; ///< The outline is the foot of rock walls, not a water line.
};

/// The ground that a landscape describes.
class IslandGround {
public:
    explicit IslandGround(Landscape landscape);

    [[nodiscard]] float GetHeight(Vec2 point) const;
    /// From the water line; negative at sea.
    [[nodiscard]] float GetDistanceInland(Vec2 point) const;
    /// From the edge of the turf; negative on the beach.
    [[nodiscard]] float GetDistanceIntoTurf(Vec2 point) const;
    /// From the edge of the nearest trail; negative on it.
    [[nodiscard]] float GetDistanceFromTrail(Vec2 point) const;
    /// The rise over the run.
    [[nodiscard]] float GetSteepness(Vec2 point) const;
    /// Of the rectangle round the origin that holds all the ground.
    [[nodiscard]] Vec2 GetSize() const;

    /// Adds the ground's model, its collider and its foam. The name must be unique in the game.
    void BuildUnder(SceneNode& parent, const std::string& name) const;

private:
    void AddCaveWalls(SceneNode& parent) const;
    void AddSeaEdge(SceneNode& parent, const std::string& name) const;
    [[nodiscard]] float GetCragHeight(Vec2 point, float inland) const;
    [[nodiscard]] float GetRiseHeight(Vec2 point) const;
    [[nodiscard]] float GetCaveFloorReach(Vec3 corner) const;
    void Paint(MeshKit& kit, const std::vector<Vec3>& triangle) const;

    Landscape _landscape;
};

} // namespace tide
