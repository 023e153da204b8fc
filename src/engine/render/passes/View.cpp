/*
 * Gathers what the passes need to know about one camera's frame: light, fog, grading, sea and the
 * patch of ground in sight. Studio light is set first as a fallback, and a camera with a sky then
 * replaces whatever the scene provides. The footprint comes last because it lies at the height of
 * the sea found before. `Apply` hands the result to a program, after `ShadowPass` has set the
 * shadow matrix for the passes that use shadows.
 */
#include "engine/render/passes/View.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sea.h"
#include "engine/render/gl/Gl.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float FOOTPRINT_REACH = 55; // Units from the camera.
constexpr float SUN_GAIN = 0.68f;     // Makes a deck in daylight show its own colour.
constexpr float FAR_AWAY = 1e5f;
// The shares add up to 1, so that changing the saturation leaves greys as they are.
constexpr Vec3 LUMINANCE{0.3f, 0.59f, 0.11f};

Vec3 ToVector(Color color) {
    return {color.r, color.g, color.b};
}

Mat4 GetGrading(const GradingVolume& volume) {
    const float weight = Clamp01(volume.weight);
    const float saturation = Lerp(1, volume.saturation, weight);
    const float contrast = Lerp(1, volume.contrast, weight);
    const Vec3 gain = Lerp(Vec3(1), ToVector(volume.multiply), weight);

    Mat4 grading{1};
    for (int channel = 0; channel < 3; ++channel) {
        // A column holds what one input channel adds to each output channel, so the luminance
        // share goes to all three.
        const Vec3 saturated = Vec3(grading[channel]) * saturation + LUMINANCE[channel] * (1 - saturation);
        grading[channel] = Vec4(saturated * contrast * gain, 0);
    }
    // Contrast pivots on 0.5: with a contrast of 1.2 and no other change, 0.5 stays and 0.75
    // becomes 0.8. At weight 0 the whole matrix is the identity.
    grading[3] = Vec4(gain * (1 - contrast) * 0.5f + ToVector(volume.add) * weight, 1);
    return grading;
}

} // namespace

View::View(const Camera& viewer)
    : camera(viewer), viewProjection(viewer.GetViewProjection()), sight(viewProjection) {
    TakeStudioLight();
    if (camera.backdrop == Backdrop::Sky) {
        TakeSceneLight();
    }
    FindFootprint();
}

void View::TakeStudioLight() {
    // Given relative to the camera, so the light turns with it.
    toSun = camera.GetNode().GetRotation() * Normalized(Vec3(-0.5f, 0.6f, -0.7f));
    sunlight = {0.52f, 0.48f, 0.42f};
    ambient = ToVector(Atmosphere::DAYLIGHT_AMBIENT) * 1.1f;
    fogRange = {FAR_AWAY, 2 * FAR_AWAY};
}

void View::TakeSceneLight() {
    if (!Light::GetEnabled().empty()) {
        const Light& sun = *Light::GetEnabled().front();
        toSun = -sun.GetNode().GetForward();
        sunlight = ToVector(sun.color) * sun.intensity * SUN_GAIN;
        shadowStrength = Clamp01(sun.shadowStrength);
    }
    for (const GradingVolume* volume : GradingVolume::GetEnabled()) {
        // Each volume grades the result of those before it. This must be done before the first
        // `Illuminate`, which reads the grading, the sun and the ambient light.
        grading = GetGrading(*volume) * grading;
    }
    fogColor = skyColor = camera.backgroundColor;
    if (const Atmosphere* air = Atmosphere::GetCurrent()) {
        ambient = ToVector(air->ambientColor);
        fogColor = Illuminate(air->fogColor);
        skyColor = Illuminate(air->skyColor);
        // The end is kept at least one unit past the start: 30 and 20 become 30 and 31.
        fogRange = {air->fogStart, std::max(air->fogEnd, air->fogStart + 1)};
    }
    if (const Sea* water = Sea::Find();
        water && MaskHasLayer(camera.cullingMask, water->GetNode().GetLayer())) {
        sea = water;
    }
    const std::vector<Abyss*>& abysses = Abyss::GetEnabled();
    hasAbyss = !abysses.empty() && MaskHasLayer(camera.cullingMask, abysses[0]->GetNode().GetLayer());
    abyssColor = hasAbyss ? Illuminate(abysses[0]->sea->deepColor.Shaded(0.8f)) : camera.backgroundColor;
}

void View::FindFootprint() {
    const Plane ground{axis::UP, sea ? sea->GetNode().GetPosition() : Vec3()};
    // The first and last corners must stay those of the near edge, for `ShadowPass` takes the
    // middle between them.
    const std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    std::ranges::transform(corners, footprint.begin(), [&](Vec2 corner) {
        const Ray ray = camera.ViewportPointToRay(corner);
        // A ray that misses the ground, as one above the horizon does, is cut off at the reach and
        // marks the view as seeing far.
        const float distance = std::min(ground.Raycast(ray).value_or(FAR_AWAY), FOOTPRINT_REACH);
        seesFar = seesFar || distance == FOOTPRINT_REACH;
        return Flattened(ray.GetPoint(distance)) + axis::UP * ground.point.y;
    });
}

Color View::Illuminate(Color color) const {
    // Lights the colour like a face turned straight up; a sun below the horizon adds nothing.
    const Vec4 lit = grading * Vec4(ToVector(color) * (ambient + sunlight * std::max(toSun.y, 0.0f)), 1);
    return {lit.r, lit.g, lit.b, color.a};
}

void View::Apply(const gl::Program& program) const {
    program.Set("uViewProjection", viewProjection);
    program.Set("uEye", camera.GetNode().GetPosition());
    program.Set("uToSun", toSun);
    program.Set("uSunlight", sunlight);
    program.Set("uAmbient", ambient);
    program.Set("uShadowStrength", shadowStrength);
    program.Set("uShadowMatrix", shadowMatrix);
    program.Set("uGrading", grading);
    program.Set("uFogColor", ToVector(fogColor));
    program.Set("uFogRange", fogRange);
    program.Set("uAbyssColor", ToVector(abyssColor));
    // Without both a sea and an abyss in view, the water line is put far below the world.
    program.Set("uWaterLine", sea && hasAbyss ? sea->GetNode().GetPosition().y : -FAR_AWAY);
}

} // namespace tide
