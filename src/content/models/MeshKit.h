#pragma once

#include "content/models/Palette.h"
#include "engine/base/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace tide {

/// Builds a flat-shaded mesh out of simple shapes. Each shape is made about the origin and returned as a
/// `Part`, whose methods then apply in the order written. Every face gets a slightly different tone without
/// being asked.
///
///     void Stool(MeshKit& kit) {
///         kit.Cylinder(0.3f, 0.08f, WOOD).At(0, 0.4f, 0);
///         kit.Rod({0.25f, 0, 0}, {0.15f, 0.4f, 0}, 0.04f, WOOD_DARK).Around(3);
///     }
///     AddModel(root, "Stool", Stool);
class MeshKit {
public:
    /// A flat, convex polygon, clockwise as seen from outside.
    struct Face {
        std::vector<Vec3> corners;
        Color color;
        float tone = 1; ///< Multiplies the colour, and survives repainting.
        bool glows = false;

        [[nodiscard]] Vec3 GetCenter() const;
        [[nodiscard]] Vec3 GetNormal() const;
    };

    /// The faces of the latest shape or group, with its copies. Use it before the next shape is begun.
    class Part {
    public:
        Part At(Vec3 offset);
        Part At(float x, float y, float z) { return At({x, y, z}); }
        /// Euler angles in degrees, about the origin.
        Part Turn(float x, float y, float z);
        /// Turns +y toward the direction.
        Part Aim(Vec3 direction);
        Part Scale(float x, float y, float z);
        Part Scale(float factor) { return Scale(factor, factor, factor); }
        /// Narrows or widens toward the top, where x and z are multiplied by the factor.
        Part Taper(float factor);
        /// Moves each corner by up to `distance` along every axis; corners that met still meet.
        Part Jitter(float distance);
        Part Warp(const std::function<Vec3(Vec3)>& move);

        /// Recolours the faces that look up: grass on a rock, the lid of a barrel.
        Part Top(Color color);
        /// Recolours every face from its centre and normal.
        Part Paint(const std::function<Color(Vec3 center, Vec3 normal)>& colorOf);
        /// Varies the faces' tones further, by up to this share.
        Part Mottle(float amount);
        /// Keeps its colour in shadow and at night: embers, lamps, eyes.
        Part Glow();

        /// Adds the mirror image across x = 0.
        Part MirrorX();
        Part MirrorZ();
        /// Makes it `count` in all, evenly round the y axis.
        Part Around(int count);
        /// Makes it `count` in all, each a step from the last.
        Part Repeat(int count, Vec3 step);
        /// Drops the faces that look down, which the game's camera never sees on what stands upright.
        Part NoBottom();

    private:
        friend class MeshKit;
        Part(MeshKit& kit, std::size_t first) : _kit(&kit), _first(first) {}

        [[nodiscard]] std::span<Face> GetFaces() const;
        Part AddCopies(int count, const std::function<void(Part copy, int number)>& place);

        MeshKit* _kit;
        std::size_t _first;
    };

    using Recipe = std::function<void(MeshKit&)>;

    explicit MeshKit(std::uint64_t seed = 1) : _random(seed) {}

    /// The run's one mesh of that name. The name also seeds its irregularities.
    static std::shared_ptr<const Mesh> Shared(std::string_view name, const Recipe& recipe);

    // Centred on the origin.

    /// With bevelled edges (44 triangles). A negative bevel chooses one to suit the size; 0 is sharp (12
    /// triangles), as is every box of a light build.
    Part Box(Vec3 size, Color color, float bevel = -1);
    /// A board bevelled on top only, with no underside (18 triangles; 10 in a light build).
    Part Plank(Vec3 size, Color color);
    Part Ball(float radius, Color color, int sides = 8);
    /// An uneven lump of many facets: foliage, a cloud, a heap.
    Part Blob(Vec3 size, Color color, float roughness = 0.12f);
    /// A ring that lies flat.
    Part Torus(float radius, float thickness, Color color, int sides = 10);
    /// An outline in x and y, concave or not and in either direction, given depth along z: a fin, a blade, a
    /// sign.
    Part Extrude(std::vector<Vec2> outline, float depth, Color color);

    // Standing on the origin, along +y.

    Part Cylinder(float radius, float height, Color color, int sides = 8);
    Part Cone(float radius, float height, Color color, int sides = 8);
    /// A profile of (radius, height) points turned about y. List them from the bottom, up the outside and,
    /// for a vessel, down the inside; a radius of 0 closes an end.
    Part Lathe(const std::vector<Vec2>& profile, Color color, int sides = 8);
    /// An angular boulder, sunk a little into the ground.
    Part Rock(Vec3 size, Color color = palette::STONE);
    /// Flat, and seen from above only.
    Part Disc(float radius, Color color, int sides = 12);

    // Between given points.

    Part Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    /// A rod of bark with pale, cut ends.
    Part Log(Vec3 from, Vec3 to, float radius, Color bark = palette::WOOD_DARK, int sides = 7);
    /// A closed tube along a path. The radii are spread evenly along it: one, a first and a last, or one for
    /// each point.
    Part Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Color color, int sides = 6);
    /// A pointed blade along a path, folded at its rib and seen from both sides. `notch` (0 to 1) makes it a
    /// frond.
    Part Leaf(const std::vector<Vec3>& path, float width, Color color, float notch = 0);
    /// A convex polygon seen from both sides: a sail, a flag.
    Part Sheet(std::vector<Vec3> corners, Color color);
    /// A convex polygon seen from the side where it is clockwise.
    Part Polygon(std::vector<Vec3> corners, Color color);
    /// A skin over rings of equally many points, each running from +z toward +x when the next lies above it:
    /// a hull, a body. The ends stay open.
    Part Loft(const std::vector<std::vector<Vec3>>& rings, Color color);
    /// Uneven triangles about `cell` wide over a rectangle round the origin, at the heights given. `Paint`
    /// them.
    Part Terrain(Vec2 size, float cell, const std::function<float(Vec2)>& heightAt, Color color);

    /// All that the recipe makes, as one part.
    Part Add(const Recipe& recipe);

    /// `segments` + 1 points from `from` to `to`, drawn toward `pull`: a path for a tube or a leaf.
    static std::vector<Vec3> Curve(Vec3 from, Vec3 pull, Vec3 to, int segments = 5);

    /// Makes a light build of the recipe as well, which low quality shows in place of the full one. Boxes and
    /// planks in it have sharp edges.
    void AlsoBuildLight() { _buildsLight = true; }
    /// Whether this is the light build. Asking makes one.
    [[nodiscard]] bool IsLight() {
        AlsoBuildLight();
        return _isLight;
    }

    float Random(float min, float max) { return _random.Range(min, max); }
    /// The colour, lighter or darker by up to this share.
    Color Vary(Color color, float amount = 0.08f) { return color.Shaded(1 + Random(-amount, amount)); }

    [[nodiscard]] Mesh Build() const;

private:
    Part Begin() { return {*this, _faces.size()}; }
    void AddFace(std::vector<Vec3> corners, Color color);
    void AddSplitQuad(std::array<Vec3, 4> corners, Color color);
    /// As `Lathe`, but in triangles: each ring is turned half a side from the last.
    Part Facets(const std::vector<Vec2>& profile, Color color, int sides);

    std::vector<Face> _faces;
    RandomGenerator _random;
    bool _isLight = false;
    bool _buildsLight = false;
};

/// Adds a child called `name` that shows the shared mesh of that name, and returns the child.
SceneNode& AddModel(SceneNode& parent, std::string_view name, const MeshKit::Recipe& recipe,
                    Vec3 position = {});

} // namespace tide
