/*
 * Paints a cover with an oval hole of light as rings of shaded quads around one centre.
 * `FindLight` turns the shape's position and size into a fully lit core and a rim, and `Paint`
 * fills outward from the centre through both until the whole rectangle is covered.
 */
#include "engine/canvas/Spotlight.h"

#include "engine/canvas/drawing/Painter.h"

#include <cmath>

namespace tide {

namespace {

constexpr int SEGMENTS = 48;
constexpr int SOFT_RINGS = 6;
/// The parts of the oval's radius that are fully lit, and beyond which it is fully covered. The oval is kept
/// well larger than what it shows, so the light fades out inside it.
constexpr float CORE = 0.5f;
constexpr float RIM = 0.85f;

/// An oval line of one colour.
struct Ring {
    Vec2 radii;
    Color color;
};

void FillBetween(Painter& painter, Vec2 center, const Ring& inner, const Ring& outer) {
    const auto pointOn = [center](const Ring& ring, int segment) {
        // The wrap makes the last quad end on exactly the first point, so the oval closes without
        // a seam.
        const float angle = 2 * PI * static_cast<float>(segment % SEGMENTS) / SEGMENTS;
        return Painter::ShadedPoint{center + ring.radii * Vec2(std::cos(angle), std::sin(angle)), ring.color};
    };
    for (int segment = 0; segment < SEGMENTS; ++segment) {
        painter.FillQuad({pointOn(inner, segment), pointOn(outer, segment), pointOn(outer, segment + 1),
                          pointOn(inner, segment + 1)});
    }
}

} // namespace

std::optional<Spotlight::Light> Spotlight::FindLight() const {
    if (!shape || !shape->GetNode().IsActiveInHierarchy()) {
        return std::nullopt;
    }
    const Vec2 center = Vec2(shape->GetNode().GetLocalPosition()) * shapeScale;
    const Vec2 radii = shape->GetSize() * shapeScale * 0.5f;
    const Vec2 core = radii * CORE;
    // Without a soft edge the fade is a share of the oval: a shape of 200 by 100 has radii 100 and
    // 50, a core of 50 and 25, and a rim of 85 and 42.5.
    if (softEdge <= 0) {
        return Light{center, core, radii * RIM};
    }
    const Rect rect = GetRectTransform().GetRect();
    const Rect bounds = lightBounds.IsEmpty() ? rect : lightBounds.Intersection(rect);
    const Vec2 room = glm::min(center - bounds.GetMin(), bounds.GetMax() - center);
    // A core of 50 with a soft edge of 30 would reach 80; room of 70 cuts that to 70, and room of
    // 40 leaves 50, with no fade on that axis.
    return Light{center, core, glm::max(core, glm::min(core + Vec2(softEdge), room))};
}

void Spotlight::Paint(Painter& painter) const {
    const Rect rect = GetRectTransform().GetRect();
    const Color cover = GetDrawnColor();
    const std::optional<Light> light = FindLight();
    if (!light) {
        painter.FillRect(rect, cover);
        return;
    }
    const Color lit = cover.WithAlpha(cover.a * (1 - Clamp01(strength)));
    painter.KeepWithin(rect);

    Ring inner{{}, lit};
    // Step 0 fills the core in the lit colour, from a ring of no size; the other six make the
    // fade.
    for (int step = 0; step <= SOFT_RINGS; ++step) {
        const float t = static_cast<float>(step) / SOFT_RINGS;
        const Ring outer{Lerp(light->coreRadii, light->rimRadii, t), Lerp(lit, cover, SmoothStep(0, 1, t))};
        FillBetween(painter, light->center, std::exchange(inner, outer), outer);
    }
    // More than the distance to the farthest corner, so the last ring covers the rectangle from
    // wherever the light is; `KeepWithin` cuts off the rest.
    const float reach = Distance(light->center, rect.GetCenter()) + Length(rect.size);
    FillBetween(painter, light->center, inner, {light->rimRadii + reach, cover});
}

} // namespace tide
