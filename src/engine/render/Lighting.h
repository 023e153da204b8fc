#pragma once

#include "engine/base/Color.h"
#include "engine/render/Roster.h"

namespace tide {

/// The sun or moon, shining along its node's +z. The first enabled one lights the scene. Turning it redraws
/// every shadow, so a light that stands still is cheaper.
class Light : public Rostered<Light> {
public:
    static constexpr float DAYLIGHT_INTENSITY = 0.7f;

    Color color = Color::Hex(0xFFF3D0);
    float intensity = DAYLIGHT_INTENSITY;
    float shadowStrength = 1; ///< 0 to 1.
};

/// A scene's air: the light that comes from all round, the fog and the sky. The last one enabled holds.
class Atmosphere : public Rostered<Atmosphere> {
public:
    static constexpr Color DAYLIGHT_AMBIENT = Color::Hex(0xA0A9C0);

    /// Null when no scene has one.
    [[nodiscard]] static Atmosphere* GetCurrent();

    Color ambientColor = DAYLIGHT_AMBIENT;
    /// The colours of fog and sky are those of full daylight; they dim and warm with the light.
    Color fogColor = Color::Hex(0xBFE6F2);
    Color skyColor = Color::Hex(0x4FA8E8);
    float fogStart = 35; ///< Units from the camera.
    float fogEnd = 140;
};

/// Shifts the colours of the whole world, though not of the canvas, by as much as its weight. Volumes add up.
class GradingVolume : public Rostered<GradingVolume> {
public:
    float weight = 1; ///< 0 to 1.
    float saturation = 1;
    float contrast = 1;
    Color multiply = Color::White();
    Color add = Color::Black();
};

} // namespace tide
