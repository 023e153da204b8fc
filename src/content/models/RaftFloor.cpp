#include "content/models/RaftFloor.h"

#include "content/models/MeshKit.h"
#include "engine/render/Sea.h"

#include <array>
#include <string>

namespace tide {

using namespace palette;

namespace {

constexpr int PLANK_COUNT = 5;
constexpr float PLANK_PITCH = 2.0f / PLANK_COUNT;
constexpr float PLANK_THICKNESS = 0.12f;
constexpr float LOG_RADIUS = 0.28f;
constexpr float LOG_HEIGHT = -0.41f;
constexpr float LASHING_X = 0.66f;

constexpr std::array<Color, 5> PLANK_COLORS{Color::Hex(0xCE9656), Color::Hex(0xBC8249), Color::Hex(0xD8A565),
                                            Color::Hex(0xC58C50), Color::Hex(0xB27944)};

float GetPlankZ(int plank) {
    return (static_cast<float>(plank) + 0.5f) * PLANK_PITCH - 1;
}

/// A long, thin diamond that lies on the deck.
void AddGrain(MeshKit& kit, Vec3 center, float reach, Color color) {
    kit.Polygon({{-reach, 0, 0}, {0, 0, 0.014f}, {reach, 0, 0}, {0, 0, -0.014f}}, color).At(center);
}

/// From one x to another, across the logs.
void AddPlank(MeshKit& kit, int plank, float from, float to, Color color) {
    const float length = to - from;
    const float yaw = kit.Random(-0.9f, 0.9f);
    const float sag = kit.Random(-0.02f, 0);
    kit.Add([&](MeshKit&) {
           kit.Plank({length, PLANK_THICKNESS, PLANK_PITCH - 0.035f}, color).At(0, -PLANK_THICKNESS / 2, 0);
           for (const float side : {-1.0f, 1.0f}) {
               const Vec3 center{kit.Random(-0.2f, 0.2f) * length, 0.004f, side * kit.Random(0.03f, 0.11f)};
               AddGrain(kit, center, kit.Random(0.1f, 0.26f) * length, color.Shaded(0.86f));
           }
       })
        .Turn(0, yaw, 0)
        .At((from + to) / 2, sag, GetPlankZ(plank));
}

/// A cross of rope over a plank, where it meets a log.
void AddLashing(MeshKit& kit, float x, int plank) {
    constexpr float REACH = PLANK_PITCH / 2;
    const std::vector<Vec3> left{{-0.028f, 0, -REACH}, {0, 0.03f, -REACH}, {0.028f, 0, -REACH}};
    for (const float yaw : {-20.0f, 20.0f}) {
        kit.Polygon({left[0], left[0] + Vec3(0, 0, 2 * REACH), left[1] + Vec3(0, 0, 2 * REACH), left[1]},
                    ROPE)
            .MirrorX()
            .Turn(0, yaw, 0)
            .At(x, 0, GetPlankZ(plank));
    }
}

void AddLogs(MeshKit& kit) {
    for (const float x : {-LASHING_X, 0.0f, LASHING_X}) {
        const Vec3 from{x, LOG_HEIGHT, -kit.Random(1.08f, 1.2f)};
        const Vec3 to{x, LOG_HEIGHT, kit.Random(1.06f, 1.16f)};
        kit.Log(from, to, LOG_RADIUS * kit.Random(0.95f, 1.08f), kit.Vary(WOOD_DARK.Shaded(1.15f)))
            .NoBottom();
    }
    // The gaps between the planks show shade, not water.
    kit.Polygon({{-1, 0, -0.98f}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -0.98f}}, WOOD_DARK.Shaded(0.8f))
        .At(0, -0.1f, 0);
}

SceneNode& AddFoam(SceneNode& floor) {
    floor.AddComponent<FoamMark>(FoamMark::Shape{.size = {1.7f, 1.9f}, .radius = 0.15f, .shallows = 5});
    return floor;
}

} // namespace

void BuildRaftFloor(MeshKit& kit, int variant) {
    AddLogs(kit);
    for (int plank = 0; plank < PLANK_COUNT; ++plank) {
        const Color color = PLANK_COLORS[static_cast<std::size_t>(plank + 2 * variant) % PLANK_COLORS.size()];
        const float from = -kit.Random(0.94f, 1.02f);
        AddPlank(kit, plank, from, kit.Random(0.94f, 1.01f), kit.Vary(color, 0.03f));
    }
    for (const float x : {-LASHING_X, LASHING_X}) {
        AddLashing(kit, x, 0);
        AddLashing(kit, x, PLANK_COUNT - 1);
    }
}

void BuildBrokenRaftFloor(MeshKit& kit) {
    AddLogs(kit);
    AddPlank(kit, 0, -1, 0.1f, PLANK_COLORS[4]);
    AddPlank(kit, 1, -0.97f, -0.3f, PLANK_COLORS[1]);
    AddPlank(kit, 1, 0.45f, 0.98f, PLANK_COLORS[1]);
    AddPlank(kit, 2, -1, 0.96f, PLANK_COLORS[3]);
    AddPlank(kit, 3, -0.2f, 1, PLANK_COLORS[4]);
    AddPlank(kit, 4, -0.95f, 1, PLANK_COLORS[1]);
    AddLashing(kit, -LASHING_X, 0);
    AddLashing(kit, LASHING_X, PLANK_COUNT - 1);

    const auto addSplinters = [&kit](float x, int plank, float yaw) {
        kit.Extrude({{0, -0.17f},
                     {0.2f, -0.13f},
                     {0.05f, -0.05f},
                     {0.3f, 0.03f},
                     {0.06f, 0.08f},
                     {0.14f, 0.17f},
                     {0, 0.17f}},
                    0.08f, WOOD_LIGHT.Shaded(1.1f))
            .Turn(90, yaw, 0)
            .At(x, -0.05f, GetPlankZ(plank));
    };
    addSplinters(0.08f, 0, 0);
    addSplinters(-0.32f, 1, 0);
    addSplinters(0.47f, 1, 180);
    addSplinters(-0.18f, 3, 180);
}

SceneNode& AddRaftFloor(SceneNode& parent, int variant) {
    const auto recipe = [variant](MeshKit& kit) { BuildRaftFloor(kit, variant); };
    return AddFoam(AddModel(parent, "RaftFloor" + std::to_string(variant), recipe));
}

SceneNode& AddBrokenRaftFloor(SceneNode& parent) {
    return AddFoam(AddModel(parent, "BrokenRaftFloor", BuildBrokenRaftFloor));
}

} // namespace tide
