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

/// A long, thin wedge that lies on the deck.
void AddGrain(MeshKit& kit, float plankLength, Color color) {
    const float reach = kit.Random(0.1f, 0.22f) * plankLength;
    const Vec3 center{kit.Random(-0.25f, 0.25f) * plankLength, 0.004f, kit.Random(-0.1f, 0.1f)};
    kit.Polygon({{-reach, 0, 0}, {kit.Random(-reach, reach), 0, 0.024f}, {reach, 0, 0}}, color).At(center);
}

/// Whole cells leave out the faces at the planks' ends, which look along x: in the dark seam between two
/// cells the camera sees them edge on, and the seam's shade shows where they were.
enum class PlankEnds { Hidden, Shown };

void AddPlankBoard(MeshKit& kit, float length, Color color, PlankEnds ends) {
    const float halfLength = length / 2;
    const float halfWidth = (PLANK_PITCH + 0.02f) / 2;
    const float topWidth = halfWidth * 0.86f;
    const Color side = color.Shaded(0.68f);
    kit.Polygon({{-halfLength, 0, -topWidth},
                 {-halfLength, 0, topWidth},
                 {halfLength, 0, topWidth},
                 {halfLength, 0, -topWidth}},
                color);
    kit.Polygon({{-halfLength, -PLANK_THICKNESS, -halfWidth},
                 {-halfLength, 0, -topWidth},
                 {halfLength, 0, -topWidth},
                 {halfLength, -PLANK_THICKNESS, -halfWidth}},
                side)
        .MirrorZ();
    if (ends == PlankEnds::Shown) {
        kit.Polygon({{-halfLength, -PLANK_THICKNESS, -halfWidth},
                     {-halfLength, -PLANK_THICKNESS, halfWidth},
                     {-halfLength, 0, topWidth},
                     {-halfLength, 0, -topWidth}},
                    side)
            .MirrorX();
    }
}

/// From one x to another. Its sides slope down to meet its neighbours', which makes the dark seams.
void AddPlank(MeshKit& kit, int plank, float from, float to, Color color,
              PlankEnds ends = PlankEnds::Hidden) {
    const float length = to - from;
    const float yaw = kit.Random(-0.7f, 0.7f);
    const float sag = kit.Random(-0.02f, 0);
    kit.Add([&](MeshKit&) {
           AddPlankBoard(kit, length, color, ends);
           if (!kit.IsLight()) {
               AddGrain(kit, length, color.Shaded(0.86f));
           }
       })
        .Turn(0, yaw, 0)
        .At((from + to) / 2, sag, GetPlankZ(plank));
}

/// A cross of rope over a plank, where it meets a log.
void AddLashing(MeshKit& kit, float x, int plank) {
    const std::vector<Vec3> strand{
        {-0.1f, 0, -0.19f}, {0.04f, 0.02f, 0.19f}, {0.1f, 0.02f, 0.19f}, {-0.04f, 0, -0.19f}};
    kit.Polygon(strand, ROPE).At(x, 0.012f, GetPlankZ(plank));
    kit.Polygon(strand, ROPE.Shaded(0.88f)).Scale(-1, 0.5f, 1).At(x, 0.008f, GetPlankZ(plank));
}

/// As much of a log of radius 1 as lies above the water and beyond the deck.
void AddLogEnd(MeshKit& kit, float end, Color bark) {
    constexpr float START = 0.8f;
    const std::vector<Vec3> cut{{0.9f, -0.7f, end},  {0.95f, 0.3f, end},  {0.4f, 0.92f, end},
                                {-0.4f, 0.92f, end}, {-0.95f, 0.3f, end}, {-0.9f, -0.7f, end}};
    kit.Polygon(cut, WOOD_LIGHT.Shaded(1.15f));
    for (std::size_t side = 1; side + 2 < cut.size(); ++side) {
        kit.Polygon({cut[side + 1], cut[side], {Vec2(cut[side]), START}, {Vec2(cut[side + 1]), START}}, bark);
    }
}

/// Only what shows past the deck is built, since a large raft draws it a hundred times over: the ends of the
/// three logs on the +z side.
void BuildLogEnds(MeshKit& kit) {
    const Color bark = WOOD_DARK.Shaded(1.2f);
    for (const float x : {-LASHING_X, 0.0f, LASHING_X}) {
        const float radius = LOG_RADIUS * kit.Random(0.95f, 1.08f);
        const float end = kit.Random(1.08f, 1.2f);
        const Color shade = kit.Vary(bark);
        kit.Add([&](MeshKit&) { AddLogEnd(kit, end, shade); }).Scale(radius, radius, 1).At(x, LOG_HEIGHT, 0);
    }
}

/// The flank of the outer log on the +z side.
void BuildLogFlank(MeshKit& kit) {
    kit.Polygon({{-0.9f, -0.2f, 0.86f}, {-0.9f, -0.6f, 0.96f}, {0.9f, -0.6f, 0.96f}, {0.9f, -0.2f, 0.86f}},
                WOOD_DARK.Shaded(1.2f));
}

/// The logs under a cell, each side a child of its own whose forward axis looks that way. The ends on -z are
/// a mirror image, so that each log keeps its girth at both.
void AddLogs(SceneNode& logs, int variant) {
    const std::string ends = "RaftLogs" + std::to_string(variant);
    AddModel(logs, ends, BuildLogEnds);
    AddModel(logs, ends, BuildLogEnds).SetLocalEuler({0, 180, 0}).SetLocalScale({-1, 1, 1});
    for (const float yaw : {90.0f, -90.0f}) {
        AddModel(logs, "RaftLogFlank", BuildLogFlank).SetLocalEuler({0, yaw, 0});
    }
}

/// Darkens the gap between two cells.
void AddSeamShade(MeshKit& kit) {
    kit.Polygon({{0.9f, 0, -1}, {0.9f, 0, 1}, {1, 0, 1}, {1, 0, -1}}, WOOD_DARK)
        .At(0, -PLANK_THICKNESS, 0)
        .MirrorX();
}

void BuildDeck(MeshKit& kit, int variant) {
    AddSeamShade(kit);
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

/// Turns of rope round a spar. They are one block with a dark band laid on it, since a large raft shows
/// hundreds. The block's ends, which look along x, are left out: they hang over the spar's sides, which the
/// camera sees edge on.
void BuildRopeTurns(MeshKit& kit) {
    constexpr float HALF_WIDTH = 0.1f;
    constexpr float TOP = 0.05f;
    constexpr float FOOT = -0.05f;
    constexpr float TOP_DEPTH = 0.075f;
    constexpr float FOOT_DEPTH = 0.085f;
    const auto addBand = [](MeshKit& kit, float halfDepth, float y, Color color) {
        kit.Polygon({{-HALF_WIDTH, y, -halfDepth},
                     {-HALF_WIDTH, y, halfDepth},
                     {HALF_WIDTH, y, halfDepth},
                     {HALF_WIDTH, y, -halfDepth}},
                    color);
    };
    addBand(kit, TOP_DEPTH, TOP, ROPE);
    if (!kit.IsLight()) {
        addBand(kit, 0.012f, TOP + 0.004f, ROPE.Shaded(0.72f));
    }
    kit.Polygon({{-HALF_WIDTH, FOOT, -FOOT_DEPTH},
                 {-HALF_WIDTH, TOP, -TOP_DEPTH},
                 {HALF_WIDTH, TOP, -TOP_DEPTH},
                 {HALF_WIDTH, FOOT, -FOOT_DEPTH}},
                ROPE)
        .MirrorZ();
}

/// The light build binds each spar in two places instead of three.
void AddSparFrame(MeshKit& kit) {
    kit.Box({0.17f, 0.1f, 1.98f}, WOOD_DARK.Shaded(1.35f), 0).NoBottom().At(0.9f, -0.02f, 0).MirrorX();
    const std::vector<float> bindings =
        kit.IsLight() ? std::vector{-0.45f, 0.45f} : std::vector{-0.62f, 0.0f, 0.62f};
    for (const float z : bindings) {
        kit.Add(BuildRopeTurns).At(0.9f, 0, z).MirrorX();
    }
}

/// The bars of the light build, which are sharp, are a little narrower to keep the seam between two cells
/// that the bevels made; its rivets are at the corners only.
void AddIronFrame(MeshKit& kit) {
    const Vec3 seam = kit.IsLight() ? Vec3(0.02f, 0, 0.02f) : Vec3(); // Units.
    kit.Plank(Vec3(0.14f, 0.14f, 1.6f) - seam, IRON.Shaded(1.25f)).At(0.93f, -0.05f, 0).Around(4);
    kit.Plank(Vec3(0.32f, 0.16f, 0.32f) - seam, STEEL.Shaded(0.8f)).At(0.84f, -0.045f, 0.84f).Around(4);
    kit.Cone(0.06f, 0.035f, STEEL, 4).NoBottom().At(0.84f, 0.035f, 0.84f).Around(4);
    if (!kit.IsLight()) {
        kit.Cone(0.04f, 0.03f, STEEL, 3).NoBottom().At(0.93f, 0.02f, 0.25f).MirrorZ().Around(4);
    }
}

SceneNode& AddFramedModel(SceneNode& parent, const std::string& name, FloorGrade grade,
                          const MeshKit::Recipe& planks) {
    constexpr std::array PREFIXES{"", "Lashed", "Ironclad"};
    return AddModel(parent, PREFIXES[static_cast<std::size_t>(grade)] + name, [&](MeshKit& kit) {
        planks(kit);
        if (grade == FloorGrade::Lashed) {
            AddSparFrame(kit);
        } else if (grade == FloorGrade::Ironclad) {
            AddIronFrame(kit);
        }
    });
}

SceneNode& AddFoam(SceneNode& floor) {
    floor.AddComponent<FoamMark>(FoamMark::Shape{.size = {1.7f, 1.9f}, .radius = 0.15f, .shallows = 5});
    return floor;
}

} // namespace

void BuildBrokenRaftFloor(MeshKit& kit) {
    kit.Add(BuildLogEnds).MirrorZ();
    kit.Add(BuildLogFlank).Turn(0, 90, 0).MirrorX();
    AddSeamShade(kit);
    for (const float x : {-LASHING_X, 0.0f, LASHING_X}) {
        kit.Log({x, LOG_HEIGHT, -0.9f}, {x, LOG_HEIGHT, 0.9f}, LOG_RADIUS).NoBottom();
    }
    AddPlank(kit, 0, -1, 0.1f, PLANK_COLORS[4], PlankEnds::Shown);
    AddPlank(kit, 1, -0.97f, -0.3f, PLANK_COLORS[1], PlankEnds::Shown);
    AddPlank(kit, 1, 0.45f, 0.98f, PLANK_COLORS[1], PlankEnds::Shown);
    AddPlank(kit, 2, -1, 0.96f, PLANK_COLORS[3], PlankEnds::Shown);
    AddPlank(kit, 3, -0.2f, 1, PLANK_COLORS[4], PlankEnds::Shown);
    AddPlank(kit, 4, -0.95f, 1, PLANK_COLORS[1], PlankEnds::Shown);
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

SceneNode& AddRaftFloor(SceneNode& parent, int variant, FloorGrade grade) {
    const auto recipe = [variant](MeshKit& kit) { BuildDeck(kit, variant); };
    SceneNode& deck = AddFramedModel(parent, "RaftFloor" + std::to_string(variant), grade, recipe);
    AddLogs(AddFoam(deck.AddChild("RaftLogs")), variant);
    return deck;
}

SceneNode& AddBrokenRaftFloor(SceneNode& parent, FloorGrade grade) {
    return AddFoam(AddFramedModel(parent, "BrokenRaftFloor", grade, BuildBrokenRaftFloor));
}

} // namespace tide
