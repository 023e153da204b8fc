#include "content/scenes/SeaAndSky.h"

#include "content/models/Palette.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sea.h"
#include "engine/scene/Scenes.h"
#include "game/core/utilities/LayerMaskStruct.h"

namespace tide {

namespace {

/// From the viewer's left and a little behind, so that faces are lit and shadows fall in plain sight.
constexpr Vec3 SUN_ANGLES{52, 55, 0};
constexpr float FIELD_OF_VIEW = 34;
/// The HUD's own shape: on a narrower screen the sea is seen as wide as the HUD is laid out for, so that both
/// shrink together and what lies beside the hero stays as clear of the HUD's columns as on a wide screen.
constexpr float NARROWEST_ASPECT = Canvas::REFERENCE_SIZE.x / Canvas::REFERENCE_SIZE.y;
/// The shape of the hero, or of a creature of an island, where a canopy, a wall or a rock stands before it: a
/// pale fill within a dark rim, so that against a white sail the rim shows him and against a dark rock the
/// fill does.
constexpr Color SEEN_THROUGH_COLOR = Color::Hex(0xBFE6FF);
constexpr Color SEEN_THROUGH_RIM_COLOR = Color::Hex(0x17375F);
/// Units: a line of a few pixels round him at the camera's distance.
constexpr float SEEN_THROUGH_RIM_WIDTH = 0.05f;
/// Nearer than this to it along the line of sight, a thing hides it as it hides anything else: the hero's
/// feet beyond a box that he stands beside are not drawn over the box.
constexpr float HIDER_MARGIN = 0.6f;
/// Over his soles, what the margin is kept for: his feet and shins. What stands before more of him than that
/// lets his shape through, however near it stands.
constexpr float HIDER_MARGIN_HEIGHT = 0.45f;
/// Units beyond his figure, as seen, to which what stands before the hero thins out, so that he is seen as
/// himself behind an umbrella or a canopy and not as his shape alone.
constexpr float CLEARING_REACH = 0.25f;

Sea& AddSea(SceneNode& root) {
    SceneNode& water = root.AddChild("Water", {0, WATER_LINE, 0});
    Sea& sea = water.AddChild("WaterTile").AddComponent<Sea>();
    water.AddChild("Underwater").AddComponent<Abyss>().sea = sea;
    sea.deepColor = palette::SEA_DEEP;
    sea.shallowColor = palette::SEA_SHALLOW;
    sea.foamColor = palette::FOAM;
    return sea;
}

GradingVolume& AddMood(SceneNode& root, std::string name, float saturation, Color multiply, Color add) {
    auto& volume = root.AddChild(std::move(name)).AddComponent<GradingVolume>();
    volume.weight = 0;
    volume.saturation = saturation;
    volume.multiply = multiply;
    volume.add = add;
    return volume;
}

} // namespace

SeaAndSky AddSeaAndSky(Scene& scene) {
    SceneNode& root = scene.AddRoot("SeaAndSky");
    return {.sea = AddSea(root),
            .sun = root.AddChild("Sun").SetLocalEuler(SUN_ANGLES).AddComponent<Light>(),
            .atmosphere = root.AddChild("Atmosphere").AddComponent<Atmosphere>(),
            .sunset = AddMood(root, "Sunset", 1.05f, {0.98f, 0.9f, 0.84f}, {0.11f, 0.045f, 0.01f}),
            // The night and the rain cool and darken, and take little of the colour: greyed, a warm skin and
            // a warm deck turn to one grey, and the hero looks as though the deck showed through him. The
            // night reads as night at a glance, a deep blue over sea and deck, and adds little light.
            .night = AddMood(root, "Night", 1, {0.58f, 0.64f, 0.82f}, {0.0f, 0.01f, 0.04f}),
            .rain = AddMood(root, "Rain", 0.85f, {0.9f, 0.93f, 0.96f}, {0.02f, 0.03f, 0.04f}),
            .dying = AddMood(root, "Dying", 0, Color::White(), Color::Black())};
}

Camera& AddWorldCamera(SceneNode& node, Vec3 target) {
    node.SetTag(std::string(Camera::MAIN_TAG)).SetEuler({WORLD_CAMERA_PITCH, 0, 0});
    node.SetPosition(target - node.GetForward() * WORLD_CAMERA_DISTANCE);
    auto& camera = node.AddComponent<Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.narrowestAspect = NARROWEST_ASPECT;
    camera.seenThroughMask = MaskOfLayer(LayerMaskStruct::Player) | MaskOfLayer(LayerMaskStruct::Equipment) |
                             MaskOfLayer(LayerMaskStruct::Enemy);
    camera.seenThroughColor = SEEN_THROUGH_COLOR;
    camera.seenThroughRimColor = SEEN_THROUGH_RIM_COLOR;
    camera.seenThroughRimWidth = SEEN_THROUGH_RIM_WIDTH;
    camera.seenThroughMargin = HIDER_MARGIN;
    camera.seenThroughMarginHeight = HIDER_MARGIN_HEIGHT;
    camera.clearedTag = "Player";
    camera.clearingReach = CLEARING_REACH;
    return camera;
}

} // namespace tide
