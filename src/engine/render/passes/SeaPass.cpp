/*
 * Rebuilds the sea's surface each time it is prepared, as a lattice of uneven triangles that keeps
 * only those in sight and not hidden by lids. Facets are sorted into near-shore and open water,
 * whose indices share one buffer with the shore's first, so drawing either kind is a matter of
 * picking a range. Facets of open water may also leave a glint. `Prepare` must come before `Draw`,
 * which reuses its time, sparkle, shore map and index counts.
 */
#include "engine/render/passes/SeaPass.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sea.h"
#include "engine/render/passes/View.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

constexpr float FACET_SIZE = 1.15f; // Units.
constexpr float MAX_FACETS_ACROSS = 56;
constexpr float FAR_FACETS_ACROSS = 24;
constexpr float UNEVENNESS = 0.26f;   // Of a facet.
constexpr float GLINT_RADIUS = 0.17f; // Units.
constexpr float GLINT_THRESHOLD = 0.975f;

/// Seconds. Every wave's speed is a multiple of 0.1 radians a second, so the motion repeats without a seam.
float GetWaveTime() {
    // A speed of 1.1 makes exactly 110 turns in this period. The glints' rhythms must keep to
    // multiples of 0.1 too.
    return static_cast<float>(std::fmod(Time::GetGameTime(), 200 * static_cast<double>(PI)));
}

/// Four bytes of noise that belong to one point of the lattice.
std::uint32_t Scramble(int column, int row) {
    // Unsigned arithmetic wraps, so negative columns and rows work, and a point gets the same
    // noise in every frame.
    std::uint32_t bits =
        static_cast<std::uint32_t>(column) * 0x9E3779B1u + static_cast<std::uint32_t>(row) * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return bits ^ (bits >> 15);
}

/// From -1 to 1.
float PickNoise(std::uint32_t noise, int byte) {
    return static_cast<float>((noise >> (8 * byte)) & 0xFF) / 127.5f - 1;
}

/// From -1 to 1: two long swells that cross, and each point's own bobbing.
float GetWave(Vec2 place, float phase, float time) {
    // The weights add up to 1, which keeps the sum in range.
    return 0.35f * std::sin(place.x * 0.55f + place.y * 0.75f + time * 1.1f) +
           0.25f * std::sin(place.x * -0.9f + place.y * 0.4f + time * 0.8f) +
           0.4f * std::sin(phase + time * 1.4f);
}

float GetSparkle(const Material& water) {
    return Clamp01(water.GetFloat(property::LIGHT_INTENSITY, Light::DAYLIGHT_INTENSITY) /
                   Light::DAYLIGHT_INTENSITY);
}

Rect GetFootprintArea(const View& view) {
    // Starts from a corner rather than the origin, which would otherwise stretch the area. The
    // footprint must not be empty.
    Bounds area{view.footprint.front(), Vec3()};
    for (const Vec3& corner : view.footprint) {
        area.Encapsulate(corner);
    }
    return {{area.GetMin().x, area.GetMin().z}, {area.size.x, area.size.z}};
}

} // namespace

void SeaPass::Prepare(const View& view) {
    _time = GetWaveTime();
    _sparkle = GetSparkle(*view.sea->GetSharedMaterial());
    const Rect area = GetFootprintArea(view);
    // The lattice reads the shore map and the lids, so both must be moved to the new centre before
    // it is built.
    _shore.Update(area.GetCenter());
    _lids.Update(area.GetCenter());
    _eye = view.camera.GetNode().GetPosition();

    _vertices.clear();
    _shoreIndices.clear();
    _openIndices.clear();
    _glints.clear();
    const float waterLine = view.sea->GetNode().GetPosition().y;
    // Facets grow in whole steps as the view widens, which bounds their number: 100 units across
    // gives 100 / 64.4, rounded up to 2, so facets of 2.3 units. The floor of 1 keeps an empty
    // area from giving a size of zero.
    const float coarseness =
        std::ceil(std::max({area.size.x, area.size.y, 1.0f}) / (FACET_SIZE * MAX_FACETS_ACROSS));
    AddLattice(view, {area, FACET_SIZE * coarseness, waterLine, view.sea->waveHeight});
    if (view.seesFar) {
        const Vec2 reach(view.camera.farClip);
        const Rect farArea{area.GetCenter() - reach, reach * 2.0f};
        // Flat and two wave heights down, below the deepest trough of the near lattice, so the two
        // don't cut through each other.
        AddLattice(view,
                   {farArea, farArea.size.x / FAR_FACETS_ACROSS, waterLine - 2 * view.sea->waveHeight, 0});
    }
    std::vector<std::uint32_t> indices = _shoreIndices;
    indices.insert(indices.end(), _openIndices.begin(), _openIndices.end());
    _geometry.Upload(_vertices, indices);
    // Last, because it waits for the shadow map, which is being filled meanwhile.
    _shoreTexture.Upload(0, 0, ShoreMap::TEXELS, ShoreMap::TEXELS, _shore.GetTexels().data(), GL_RG);
}

/// Odd rows are shifted by half a facet. Each point is stored twice, since it carries the normals of two
/// facets.
/// The vertices hold noise in place of a colour, and shallowness in place of glow.
void SeaPass::AddLattice(const View& view, const Lattice& lattice) {
    // The margin covers the shift and the unevenness, which together move a point by up to 0.76 of
    // a facet. Whole multiples of the facet size keep points fixed in the world while the camera
    // moves.
    const glm::ivec2 first = glm::ivec2(glm::floor(lattice.area.GetMin() / lattice.facetSize)) - 2;
    const glm::ivec2 last = glm::ivec2(glm::ceil(lattice.area.GetMax() / lattice.facetSize)) + 1;
    const auto rowLength = static_cast<std::uint32_t>(2 * (last.x - first.x + 1));

    for (int row = first.y; row <= last.y; ++row) {
        const bool isShifted = (row & 1) != 0;
        for (int column = first.x; column <= last.x; ++column) {
            const std::uint32_t noise = Scramble(column, row);
            const Vec2 offset = Vec2(PickNoise(noise, 0), PickNoise(noise, 1)) * UNEVENNESS;
            const Vec2 place =
                (Vec2(column, row) + offset + Vec2(isShifted ? 0.5f : 0, 0)) * lattice.facetSize;
            const float wave = GetWave(place, PickNoise(noise, 2) * PI, _time);
            const Vec3 position{place.x, lattice.height + wave * lattice.waveHeight, place.y};
            // Halved to fit a signed byte: 255 becomes 127.
            const auto shallowness = static_cast<std::int8_t>(_shore.GetTexelAt(place).shallowness / 2);
            const auto here = static_cast<std::uint32_t>(_vertices.size());
            _vertices.push_back({.position = position, .color = noise, .glow = shallowness});
            _vertices.push_back({.position = position, .color = Scramble(row, ~column), .glow = shallowness});
            if (row > first.y && column > first.x) {
                // Each point has two vertices, so the left neighbour is two back and the row below
                // a whole `rowLength` back. The diagonal changes with the row's shift, to keep the
                // triangles even. The last corners, `below - 2` and `below + 1`, are a first and a
                // second copy, so no two facets write their normal to the same vertex.
                const std::uint32_t left = here - 2;
                const std::uint32_t below = here - rowLength;
                AddFacet(view, {left, isShifted ? below : here, below - 2});
                AddFacet(view, {isShifted ? left : below - 2, here, below + 1});
            }
        }
    }
}

void SeaPass::AddFacet(const View& view, const std::array<std::uint32_t, 3>& corners) {
    const Vec3 a = _vertices[corners[0]].position;
    const Vec3 b = _vertices[corners[1]].position;
    const Vec3 c = _vertices[corners[2]].position;
    const Bounds bounds = Bounds::FromCorners(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
    if (!view.sight.MayShow(bounds) || _lids.Hides({a, b, c}, _eye)) {
        return;
    }
    MeshVertex& carrier = _vertices[corners[2]];
    // The last corner carries the normal, as OpenGL by default takes flat-shaded values from a
    // triangle's last vertex. The corners' order makes it point up.
    carrier.SetNormal(Normalized(Cross(b - a, c - a)));

    // The middles of the edges are probed too, since a shore can cross a facet between its
    // corners.
    const std::array<Vec3, 6> probes{a, b, c, (a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f};
    const bool isNearShore = std::ranges::any_of(probes, [this](Vec3 probe) {
        return _shore.GetTexelAt({probe.x, probe.z}).nearness > 0;
    });
    if (!isNearShore) {
        AddGlint((a + b + c) / 3.0f, carrier.color);
    }

    std::vector<std::uint32_t>& indices = isNearShore ? _shoreIndices : _openIndices;
    indices.insert(indices.end(), corners.begin(), corners.end());
}

/// Each facet flares for a moment now and then, in a rhythm of its own.
void SeaPass::AddGlint(Vec3 position, std::uint32_t noise) {
    const float rhythm = 0.5f + 0.1f * static_cast<float>(noise % 4);
    // Flares only near the top of the sine: 0.9875 gives 0.5, and so half the full radius. The
    // test of another noise byte below leaves about half of the facets without glints.
    const float flare = InverseLerp(GLINT_THRESHOLD, 1, std::sin(_time * rhythm + PickNoise(noise, 3) * PI));
    if (flare > 0 && PickNoise(noise, 1) > 0) {
        _glints.push_back({position + axis::UP * GLINT_RADIUS, flare * GLINT_RADIUS * _sparkle});
    }
}

void SeaPass::Draw(const View& view, Water water) const {
    _shoreTexture.Bind(1);
    // Any value but these two draws both ranges.
    if (water != Water::Open) {
        DrawFacets(view, _shoreWater, 0, _shoreIndices.size());
    }
    if (water != Water::NearShore) {
        DrawFacets(view, _openWater, _shoreIndices.size(), _openIndices.size());
    }
    glActiveTexture(GL_TEXTURE0);
}

void SeaPass::DrawFacets(const View& view, const gl::Program& program, std::size_t first,
                         std::size_t count) const {
    if (!program.Use()) {
        return;
    }
    const Sea& sea = *view.sea;
    const Color tint = sea.GetSharedMaterial()->GetColor(property::TINT_COLOR);
    view.Apply(program);
    program.Set("uTime", _time);
    program.Set("uDeepColor", view.Illuminate(sea.deepColor * tint));
    program.Set("uShallowColor", view.Illuminate(sea.shallowColor * tint));
    program.Set("uFoamColor", view.Illuminate(sea.foamColor));
    program.Set("uSparkle", _sparkle);
    // The texture unit that `Draw` binds the shore map to; the two must agree.
    program.Set("uShoreMap", 1);
    program.Set("uShoreArea", Vec3(_shore.GetOrigin(), ShoreMap::SIZE));
    program.Set("uFoamReach", ShoreMap::FOAM_REACH);
    _geometry.Draw(first, count);
}

} // namespace tide
