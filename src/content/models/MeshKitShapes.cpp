/*
 * Makes the faces of the kit's shapes and appends them to its one list. A part notes where that
 * list ended before its first face went in, so a shape can call other shapes and still return all
 * their faces as one part. Round shapes hand a profile to `Lathe`, which skins pairs of circles
 * with `Loft`; boxes, planks and tubes give `Loft` rings of their own; blobs and rocks go through
 * `Facets`. Rings run from +z toward +x, clockwise from above, so a cap that looks down takes its
 * ring reversed.
 */
#include "content/models/MeshKit.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

using Ring = std::vector<Vec3>;

float Share(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Half a step round, so that a flat side faces +z and four sides make an upright square.
Ring MakeCircle(float radius, float height, int sides, float stepsTurned = 0.5f) {
    // The radius reaches the corners, not the flat sides: four sides at radius 1 put the first
    // corner at x = z = 0.71, a square 1.41 wide.
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * PI * (static_cast<float>(side) + stepsTurned) / static_cast<float>(sides);
        ring.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return ring;
}

/// A rectangle with its corners cut off.
Ring MakeOctagon(Vec2 half, float cut, float height) {
    // A cut of 0 still gives eight points, in four pairs that coincide, so a sharp ring can be
    // lofted to a bevelled one.
    const Vec2 in = half - cut;
    return {{in.x, height, half.y},  {half.x, height, in.y},   {half.x, height, -in.y},
            {in.x, height, -half.y}, {-in.x, height, -half.y}, {-half.x, height, -in.y},
            {-half.x, height, in.y}, {-in.x, height, half.y}};
}

Ring Reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

Vec3 GetTangent(const std::vector<Vec3>& path, std::size_t index) {
    // Inner points look from the neighbour before to the one after, which splits the bend between
    // two equal steps; an end has only one neighbour to use.
    return Normalized(path[std::min(index + 1, path.size() - 1)] - path[index == 0 ? 0 : index - 1]);
}

float Sample(const std::vector<float>& values, float share) {
    // Two values at a share of 0.25 give a quarter of the way from the first to the last, and a
    // single value holds throughout. At a share of 1 `below` is already the last index, hence the
    // `min`. An empty list makes `at` throw.
    const float place = share * static_cast<float>(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    return Lerp(values.at(below), values.at(std::min(below + 1, values.size() - 1)),
                place - std::floor(place));
}

/// Positive when the three points turn anticlockwise.
float GetTurn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void MakeAnticlockwise(std::vector<Vec2>& outline) {
    // Twice the signed area, summed over a fan from the first corner; where the outline is
    // concave, the surplus cancels out. The square (0,0), (0,1), (1,1), (1,0) sums to -2 and is
    // reversed.
    float area = 0;
    for (std::size_t next = 1; next + 1 < outline.size(); ++next) {
        area += GetTurn(outline[0], outline[next], outline[next + 1]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
}

/// Splits an anticlockwise outline into triangles by cutting off one corner after another.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // Each cut removes one corner, so seven corners give five triangles. If a whole round finds no
    // corner to cut, the loop ends and what is left gets no triangles.
    for (std::size_t tip = 0; outline.size() >= 3 && tip < outline.size();) {
        const Vec2 a = outline[(tip + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[tip];
        const Vec2 c = outline[(tip + 1) % outline.size()];
        // The triangle's own corners are told apart by value, so another point at the same place
        // does not block the cut. A point on an edge counts as inside.
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && GetTurn(a, b, p) >= 0 && GetTurn(b, c, p) >= 0 &&
                   GetTurn(c, a, p) >= 0;
        };
        // A corner that turns inward lies in a notch, and a triangle there would cover ground
        // outside the outline.
        if (GetTurn(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++tip;
            continue;
        }
        triangles.push_back({a, b, c});
        // Starts again from 0, because a corner refused earlier may be free now that this one is
        // gone.
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(std::exchange(tip, 0)));
    }
    return triangles;
}

} // namespace

MeshKit::Part MeshKit::Polygon(std::vector<Vec3> corners, Color color) {
    const Part part = Begin();
    AddFace(std::move(corners), color);
    return part;
}

MeshKit::Part MeshKit::Sheet(std::vector<Vec3> corners, Color color) {
    // `Polygon` gets a copy because the corners are needed again for the back. Its part begins at
    // the front face and so takes in the back as well.
    const Part part = Polygon(corners, color);
    AddFace(Reversed(std::move(corners)), color);
    return part;
}

MeshKit::Part MeshKit::Disc(float radius, Color color, int sides) {
    return Polygon(MakeCircle(radius, 0, sides), color);
}

MeshKit::Part MeshKit::Loft(const std::vector<Ring>& rings, Color color) {
    const Part part = Begin();
    for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& lower = rings[level];
        const Ring& upper = rings[level + 1];
        for (std::size_t side = 0; side < lower.size(); ++side) {
            const std::size_t next = (side + 1) % lower.size();
            // Along the lower ring and back along the upper, which is clockwise from outside. `at`
            // throws if the next ring has fewer points.
            AddFace({lower[side], lower[next], upper.at(next), upper.at(side)}, color);
        }
    }
    return part;
}

MeshKit::Part MeshKit::Box(Vec3 size, Color color, float bevel) {
    const float thinnest = std::min({size.x, size.y, size.z});
    // A cube of 1 would get 0.16 and is held to 0.06; a thickness of 0.1 gets 0.016. A given bevel
    // stops at half the thinnest side, where opposite bevels meet.
    const float chosen = bevel < 0 ? std::min(thinnest * 0.16f, 0.06f) : std::min(bevel, thinnest / 2);
    const float cut = _isLight ? 0 : chosen;
    const Vec2 half{size.x / 2, size.z / 2};
    const float top = size.y / 2;
    // The bands between these rings come to 12, 16 and 12 triangles, since quads at a doubled
    // corner shrink to a triangle or to nothing; the caps add 2 each, 44 in all. With no cut the
    // outer bands have no height, which leaves 8 + 4.
    const std::vector<Ring> rings{MakeOctagon(half - cut, 0, -top), MakeOctagon(half, cut, cut - top),
                                  MakeOctagon(half, cut, top - cut), MakeOctagon(half - cut, 0, top)};
    const Part part = Loft(rings, color);
    AddFace(Reversed(rings.front()), color);
    AddFace(rings.back(), color);
    return part;
}

MeshKit::Part MeshKit::Plank(Vec3 size, Color color) {
    const float cut = _isLight ? 0 : std::min(std::min({size.x, size.y, size.z}) * 0.3f, 0.04f);
    const Vec2 half{size.x / 2, size.z / 2};
    const float top = size.y / 2;
    std::vector<Ring> rings{MakeOctagon(half, 0, -top), MakeOctagon(half, 0, top - cut),
                            MakeOctagon(half - cut, 0, top)};
    // Without a bevel the middle ring lies on the top one, and the band between them would have no
    // height.
    if (cut == 0) {
        rings.erase(rings.begin() + 1);
    }
    const Part part = Loft(rings, color);
    AddFace(rings.back(), color);
    return part;
}

MeshKit::Part MeshKit::Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    const Part part = Begin();
    for (std::size_t step = 0; step + 1 < profile.size(); ++step) {
        const Vec2 from = profile[step];
        const Vec2 to = profile[step + 1];
        const Ring lower = MakeCircle(from.x, from.y, sides);
        const Ring upper = MakeCircle(to.x, to.y, sides);
        // A level step to or from the axis is a cap, made as one polygon: it looks up when the
        // profile ends at the axis and down when it starts there. The heights must be exactly
        // equal.
        if (from.y == to.y && (from.x == 0 || to.x == 0)) {
            AddFace(to.x == 0 ? lower : Reversed(upper), color);
        } else {
            Loft({lower, upper}, color);
        }
    }
    return part;
}

MeshKit::Part MeshKit::Cylinder(float radius, float height, Color color, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, color, sides);
}

MeshKit::Part MeshKit::Cone(float radius, float height, Color color, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, color, sides);
}

MeshKit::Part MeshKit::Ball(float radius, Color color, int sides) {
    const auto bands = static_cast<std::size_t>(std::max(sides / 2 + 1, 2));
    std::vector<Vec2> profile;
    for (std::size_t band = 0; band <= bands; ++band) {
        const float angle = PI * Share(band, bands);
        // The sine of a rounded pi is not quite 0, so the last radius is set outright to close the
        // top.
        profile.emplace_back(band == bands ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    return Lathe(profile, color, sides);
}

MeshKit::Part MeshKit::Torus(float radius, float thickness, Color color, int sides) {
    const float half = thickness / 2;
    // A diamond that returns to its first point, so the tube closes on itself. `thickness` is
    // measured from tip to tip.
    return Lathe({{radius, -half}, {radius + half, 0}, {radius, half}, {radius - half, 0}, {radius, -half}},
                 color, sides);
}

MeshKit::Part MeshKit::Facets(const std::vector<Vec2>& profile, Color color, int sides) {
    const Part part = Begin();
    for (std::size_t step = 0; step + 1 < profile.size(); ++step) {
        // A band's upper ring is turned exactly as far as the next band's lower one, so the bands
        // share corners and stay joined under `Jitter`.
        const float turned = static_cast<float>(step) / 2;
        const Ring lower = MakeCircle(profile[step].x, profile[step].y, sides, turned);
        const Ring upper = MakeCircle(profile[step + 1].x, profile[step + 1].y, sides, turned + 0.5f);
        for (std::size_t side = 0; side < lower.size(); ++side) {
            const std::size_t next = (side + 1) % lower.size();
            // `upper[side]` stands over the middle of this lower edge, so triangles alternate
            // between pointing up and down. Where a ring has radius 0, one of the two collapses: a
            // blob has 7 + 14 + 14 + 7 = 42.
            AddFace({lower[side], lower[next], upper[side]}, color);
            AddFace({lower[next], upper[next], upper[side]}, color);
        }
    }
    return part;
}

MeshKit::Part MeshKit::Blob(Vec3 size, Color color, float roughness) {
    // Roughened at a height of 1 and scaled afterwards, so the lumps grow with the size.
    return Facets({{0, -0.5f}, {0.37f, -0.33f}, {0.52f, 0}, {0.37f, 0.33f}, {0, 0.5f}}, color, 7)
        .Jitter(roughness / 2)
        .Scale(size.x, size.y, size.z);
}

MeshKit::Part MeshKit::Rock(Vec3 size, Color color) {
    // The profile starts at radius 0.46 below the ground with no cap, so the underside is open.
    // The turn spans one of the six sides and comes before `Scale`, which keeps width and depth
    // along x and z.
    return Facets({{0.46f, -0.15f}, {0.54f, 0.35f}, {0.34f, 0.86f}, {0, 1}}, color, 6)
        .Jitter(0.09f)
        .Turn(0, Random(0, 60), 0)
        .Scale(size.x, size.y, size.z)
        .Mottle(0.04f);
}

MeshKit::Part MeshKit::Extrude(std::vector<Vec2> outline, float depth, Color color) {
    MakeAnticlockwise(outline);
    const float front = depth / 2;
    const Part part = Begin();
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // Pushed directly, these keep the default tone of 1, so the triangles of one flat side
        // match. The back takes its corners in the opposite order.
        _faces.push_back({{{a, front}, {b, front}, {c, front}}, color});
        _faces.push_back({{{c, -front}, {b, -front}, {a, -front}}, color});
    }
    for (std::size_t side = 0; side < outline.size(); ++side) {
        const Vec2 from = outline[side];
        const Vec2 to = outline[(side + 1) % outline.size()];
        AddFace({{from, -front}, {to, -front}, {to, front}, {from, front}}, color);
    }
    return part;
}

MeshKit::Part MeshKit::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    // Aimed while its foot is still at the origin, and only then moved to `from`.
    return Cylinder(radius, Distance(from, to), color, sides).Aim(to - from).At(from);
}

MeshKit::Part MeshKit::Log(Vec3 from, Vec3 to, float radius, Color bark, int sides) {
    // Tells the cut ends by their normals along y, which holds only while the log stands upright;
    // `Paint` must therefore come before `Aim`.
    const auto colorOf = [bark](Vec3, Vec3 normal) {
        return std::abs(normal.y) > 0.9f ? palette::WOOD_LIGHT : bark;
    };
    return Cylinder(radius, Distance(from, to), bark, sides)
        .Taper(0.92f)
        .Paint(colorOf)
        .Mottle(0.06f)
        .Aim(to - from)
        .At(from);
}

MeshKit::Part MeshKit::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Color color,
                            int sides) {
    // One point has no direction, and its share of the path would divide by zero.
    if (path.size() < 2) {
        return Begin();
    }
    std::vector<Ring> rings;
    Quat frame;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // Each frame is the last one turned just far enough to follow the new tangent, so the
        // rings' corners stay in line and the skin does not twist.
        frame = FromToRotation(frame * axis::UP, GetTangent(path, index)) * frame;
        Ring& ring = rings.emplace_back(MakeCircle(Sample(radii, Share(index, path.size() - 1)), 0, sides));
        std::ranges::transform(ring, ring.begin(), [&](Vec3 corner) { return path[index] + frame * corner; });
    }
    const Part part = Loft(rings, color);
    AddFace(Reversed(rings.front()), color);
    AddFace(rings.back(), color);
    return part;
}

MeshKit::Part MeshKit::Leaf(const std::vector<Vec3>& path, float width, Color color, float notch) {
    constexpr float FOLD = 0.35f;
    const Part part = Begin();
    const Vec3 across = Normalized(Cross(axis::UP, path.at(path.size() - 1) - path.front()));
    const auto edgeAt = [&](std::size_t index, float side, float share) {
        // A path that runs straight up or down has no sideways direction of its own.
        const Vec3 right = SqrLength(across) > 0 ? across : axis::RIGHT;
        // Zero at the base and, but for rounding, at the tip; the power moves the widest point to
        // about 37% of the way along.
        const float swell = std::sin(PI * std::pow(Share(index, path.size() - 1), 0.7f));
        // Both edges drop below the rib by 0.35 of their reach, like a roof.
        const Vec3 outward = right * side - Cross(GetTangent(path, index), right) * FOLD;
        return path[index] + outward * (width / 2 * swell * share);
    };
    for (std::size_t index = 0; index + 1 < path.size(); ++index) {
        for (const float side : {-1.0f, 1.0f}) {
            // Each length ends at full width and the next starts at `1 - notch` of it, so 0.38
            // steps back to 0.62 and gives a saw-toothed edge. At 0 the lengths meet.
            Sheet({path[index], path[index + 1], edgeAt(index + 1, side, 1), edgeAt(index, side, 1 - notch)},
                  color);
        }
    }
    return part;
}

MeshKit::Part MeshKit::Terrain(Vec2 size, float cell, const std::function<float(Vec2)>& heightAt,
                               Color color) {
    constexpr float UNEVENNESS = 0.28f;
    // Rounded up, so cells are no wider than asked: a width of 5 with cells of 2 gives three
    // columns of 1.67.
    const int columns = std::max(CeilToInt(size.x / cell), 1);
    const int rows = std::max(CeilToInt(size.y / cell), 1);
    const Part part = Begin();
    Ring near;
    for (int row = 0; row <= rows; ++row) {
        Ring far;
        for (int column = 0; column <= columns; ++column) {
            // Two neighbours shifted 0.28 of a cell toward each other are still 0.44 apart, so
            // they cannot change places.
            const Vec2 step = Vec2(column, row) + _random.InsideUnitCircle() * UNEVENNESS;
            const Vec2 place = (step / Vec2(columns, rows) - 0.5f) * size;
            far.emplace_back(place.x, heightAt(place), place.y);
        }
        // `near` is empty on the first pass, so quads begin with the second row. Reusing its
        // points keeps the rows joined without gaps.
        for (std::size_t left = 0; left + 1 < near.size(); ++left) {
            AddSplitQuad({near[left], far[left], far[left + 1], near[left + 1]}, color);
        }
        near = std::move(far);
    }
    return part;
}

/// Splits along the shorter diagonal, which keeps slopes free of slivers.
void MeshKit::AddSplitQuad(std::array<Vec3, 4> corners, Color color) {
    if (Distance(corners[0], corners[2]) > Distance(corners[1], corners[3])) {
        // Moves the other diagonal to corners 0 and 2, where the cut is made, without changing the
        // winding.
        std::ranges::rotate(corners, corners.begin() + 1);
    }
    AddFace({corners[0], corners[1], corners[2]}, color);
    AddFace({corners[0], corners[2], corners[3]}, color);
}

std::vector<Vec3> MeshKit::Curve(Vec3 from, Vec3 pull, Vec3 to, int segments) {
    std::vector<Vec3> path;
    for (int point = 0; point <= segments; ++point) {
        // `segments` must be at least 1, or this divides zero by zero.
        const float share = static_cast<float>(point) / static_cast<float>(segments);
        // A quadratic Bézier curve: it meets both ends but only leans toward `pull`, which has
        // half the weight at the middle.
        path.push_back(Lerp(Lerp(from, pull, share), Lerp(pull, to, share), share));
    }
    return path;
}

} // namespace tide
