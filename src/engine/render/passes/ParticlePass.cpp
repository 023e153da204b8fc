/*
 * Gathers glints and particles as quads in one vertex list and one index list, uploads them once
 * and draws them as two ranges. Glints and ordinary systems fill the first range, which the
 * stencil keeps off pixels that the meshes marked. Systems on the camera's seen-through layers
 * fill the second, drawn without that test. Both lists are emptied at each draw, so nothing
 * carries over from the frame before.
 */
#include "engine/render/passes/ParticlePass.h"

#include "engine/render/Camera.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/View.h"

#include <cmath>

namespace tide {

namespace {

constexpr float STREAK_SECONDS = 0.025f; // Of flight, on either side of the particle.
constexpr float TUMBLES_IN_A_LIFE = 1.5f;

/// From the middle of a sprite to its right and upper edges.
struct Spread {
    Vec3 right;
    Vec3 up;
};

Spread GetSpread(ParticleShape shape, const ParticleSystem::Particle& particle, Quat facing, float radius) {
    switch (shape) {
    case ParticleShape::Ripple:
        return {axis::RIGHT * radius, axis::FORWARD * radius};
    case ParticleShape::Streak:
        // Square to both the flight and the line of sight, so the streak shows its full width. At
        // 8 units a second it reaches 0.2 units each way.
        return {Normalized(Cross(particle.velocity, facing * axis::FORWARD)) * radius,
                particle.velocity * STREAK_SECONDS};
    case ParticleShape::Chip: {
        // The sign of the spin picks the direction as well as the starting angle. At age 0.5 a
        // chip has turned by 0.75 of a turn.
        const float angle =
            particle.spin + std::copysign(particle.age * TUMBLES_IN_A_LIFE * 2 * PI, particle.spin);
        const Quat turned = facing * AngleAxis(angle * RAD_TO_DEG, axis::FORWARD);
        return {turned * axis::RIGHT * radius, turned * axis::UP * (radius * 0.4f)};
    }
    default:
        return {facing * axis::RIGHT * radius, facing * axis::UP * radius};
    }
}

} // namespace

ParticlePass::ParticlePass()
    : _geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                 {3, GL_FLOAT, offsetof(Vertex, corner)}}) {}

void ParticlePass::Draw(const View& view, std::span<const Glint> glints) {
    _vertices.clear();
    _indices.clear();
    const SceneNode& eye = view.camera.GetNode();
    for (const Glint& glint : glints) {
        AddSprite(glint.position, eye.GetRight() * glint.radius, eye.GetUp() * glint.radius, Color::White(),
                  ParticleShape::Star);
    }
    AddSystems(view, false);
    // Must be read between the two calls, since it is where the second range starts.
    const std::size_t aroundFigures = _indices.size();
    AddSystems(view, true);
    if (_indices.empty() || !_program.Use()) {
        return;
    }
    view.Apply(_program);
    _geometry.Upload(_vertices, _indices);
    glEnable(GL_STENCIL_TEST);
    // Only the lowest bit is compared: a pixel holding 2, `GHOST_BEHIND` alone, still passes,
    // while 1 and 3 are refused.
    glStencilFunc(GL_NOTEQUAL, MeshPass::SHAPE_SHOWN, MeshPass::SHAPE_SHOWN);
    _geometry.Draw(0, aroundFigures);
    glDisable(GL_STENCIL_TEST);
    _geometry.Draw(aroundFigures, _indices.size() - aroundFigures);
}

/// Those that the figures seen through the rest carry, or the others: a spray of blood or a shower of rain
/// before the hero never hides him, while his own sparks show over him.
void ParticlePass::AddSystems(const View& view, bool ofFigures) {
    for (const ParticleSystem* system : ParticleSystem::GetEnabled()) {
        const int layer = system->GetNode().GetLayer();
        if (MaskHasLayer(view.camera.cullingMask, layer) &&
            MaskHasLayer(view.camera.seenThroughMask, layer) == ofFigures) {
            Add(view, *system);
        }
    }
}

void ParticlePass::Add(const View& view, const ParticleSystem& system) {
    const ParticleSettings& settings = system.settings;
    const Color start = settings.glows ? settings.startColor : view.Illuminate(settings.startColor);
    const Color end = settings.glows ? settings.endColor : view.Illuminate(settings.endColor);
    const Quat facing = view.camera.GetNode().GetRotation();

    for (const ParticleSystem::Particle& particle : system.GetParticles()) {
        const float radius = Lerp(settings.startSize, settings.endSize, particle.age) * particle.scale / 2;
        const Spread spread = GetSpread(settings.shape, particle, facing, radius);
        // Squaring the age holds the first colour longer: at age 0.5 a quarter of the change is
        // done, though the size is halfway.
        AddSprite(particle.position, spread.right, spread.up, Lerp(start, end, particle.age * particle.age),
                  settings.shape);
    }
}

void ParticlePass::AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color, ParticleShape shape) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        _vertices.push_back(
            {center + right * corner.x + up * corner.y, color.Pack(), Vec3(corner, static_cast<int>(shape))});
    }
    // Two triangles that share the diagonal from the first corner to the third, counted from this
    // quad's place in the common list.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace tide
