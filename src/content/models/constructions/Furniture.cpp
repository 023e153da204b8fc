/*
 * Builds models of furniture, stores and a boat out of primitives and the shared fittings, each in
 * its own space about the origin. Helpers hold what several models have in common: both
 * metal-bound chests come from one builder that takes size and colours, and both rain collectors
 * stand on the same leaning poles. The boat's hull, lining and floor are cut from one ring
 * function, which is what lets them join. Where a model has parts that touch, their positions are
 * worked out by hand from each other's numbers, so moving one means moving its neighbour.
 */
#include "content/models/constructions/Furniture.h"

#include "content/models/Barrel.h"
#include "content/models/Palm.h"
#include "content/models/constructions/Fittings.h"

#include <cmath>

namespace tide {

using namespace palette;
using namespace fittings;

namespace {

/// Half a barrel on its side along x, for the lid of a chest.
MeshKit::Part Vault(MeshKit& kit, float length, float radius, Color color) {
    // Six points from 0 to 180 degrees, 36 apart, flattened to 0.7 of a half circle. For a radius
    // of 0.45 the points at 72 and 108 degrees make a level crown about 0.3 high.
    std::vector<Vec2> arc;
    for (int step = 0; step <= 5; ++step) {
        const float angle = PI * static_cast<float>(step) / 5;
        arc.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius * 0.7f);
    }
    return kit.Extrude(arc, length, color).Turn(0, 90, 0);
}

void BuildVaultedChest(MeshKit& kit, Vec3 size, Color wood, Color metal) {
    const float strapX = size.x * 0.34f;
    kit.Plank(size, wood.Shaded(0.85f)).At(0, size.y / 2, 0);
    Vault(kit, size.x, size.z / 2, wood).Mottle(0.08f).At(0, size.y, 0);
    kit.Box({size.x + 0.05f, 0.08f, size.z + 0.05f}, metal, 0)
        .NoBottom()
        .At(0, 0.04f, 0)
        .Repeat(2, {0, size.y - 0.06f, 0});
    kit.Box({0.13f, size.y, size.z + 0.06f}, metal, 0).NoBottom().At(strapX, size.y / 2, 0).MirrorX();
    // The radius is 0.035 more than the lid's, so the metal shows above the wood instead of
    // sharing its surface.
    Vault(kit, 0.13f, size.z / 2 + 0.035f, metal).At(strapX, size.y, 0).MirrorX();
    kit.Box({0.2f, 0.26f, 0.08f}, GOLD).At(0, size.y - 0.02f, -size.z / 2 - 0.03f);
    kit.Box({0.05f, 0.1f, 0.02f}, INK, 0).At(0, size.y - 0.04f, -size.z / 2 - 0.07f);
}

/// The outline of the skiff from above, `width` across, at a height.
std::vector<Vec3> HullRing(float width, float length, float y, float sheer) {
    // Every ring has nine points in the same order, from the bow at +z round by the stern at -z,
    // so that Loft can join one to the next. The bow rises by the full sheer, the stern by half.
    const float x = width / 2;
    const float z = length / 2;
    return {{0, y + sheer, z},
            {x * 0.75f, y, z * 0.55f},
            {x, y, 0},
            {x * 0.9f, y, -z * 0.6f},
            {x * 0.6f, y + sheer / 2, -z},
            {-x * 0.6f, y + sheer / 2, -z},
            {-x * 0.9f, y, -z * 0.6f},
            {-x, y, 0},
            {-x * 0.75f, y, z * 0.55f}};
}

/// Four poles that lean outward, to hold up a funnel.
/// Four poles leaning out from the corners, `spread` times as far apart as a full cell's.
void BuildPoles(MeshKit& kit, float height, float spread = 1) {
    const auto pole = [height, spread](MeshKit& one) {
        // At `height` the pole has leaned out to about 0.69, which is where the rope goes.
        // `spread` scales these positions but not the thickness.
        one.Rod({0.55f * spread, 0, 0.55f * spread}, {0.7f * spread, height + 0.14f, 0.7f * spread}, 0.055f,
                WOOD_DARK, 5);
        Lashing(one, {0.69f * spread, height, 0.69f * spread}, 0.085f);
    };
    kit.Add(pole).Around(4);
}

} // namespace

void BuildRailing(MeshKit& kit) {
    constexpr float EDGE = -0.93f;
    for (const float z : {-0.9f, 0.0f, 0.9f}) {
        // The foot stands in the deck, so it needs no end.
        kit.Log({EDGE, -0.1f, z}, {EDGE + kit.Random(-0.02f, 0.02f), kit.Random(1, 1.1f), z}, 0.085f,
                WOOD_DARK, 5)
            .NoBottom();
        Lashing(kit, {EDGE, 0.5f, z}, 0.11f);
    }
    kit.Plank({0.14f, 0.13f, 2}, WOOD_LIGHT).At(EDGE + 0.09f, 0.85f, 0);
    kit.Tube(MeshKit::Curve({EDGE, 0.5f, 0}, {EDGE, 0.2f, 0.45f}, {EDGE, 0.5f, 0.9f}, 3), {0.035f}, ROPE, 3)
        .MirrorZ();
}

void BuildLantern(MeshKit& kit) {
    const auto lamp = [](MeshKit& glass) {
        glass.Lathe({{0.15f, 0}, {0.21f, 0.38f}}, Color::Hex(0xFFE08A), 6).Glow();
        glass.Cone(0.29f, 0.2f, TEAL, 6).At(0, 0.38f, 0);
        glass.Cylinder(0.18f, 0.05f, TEAL, 6).At(0, -0.05f, 0);
        glass.Rod({0, 0, 0.155f}, {0, 0.38f, 0.215f}, 0.018f, TEAL, 3).Around(6);
        glass.Rod({0, 0.55f, 0}, {0, 0.75f, 0}, 0.02f, IRON, 4);
    };
    kit.Plank({0.8f, 0.12f, 0.18f}, WOOD).At(0, 0.06f, 0).Around(3).At(-0.25f, 0, 0);
    kit.Tube({{-0.25f, 0, 0}, {-0.3f, 1, 0}, {-0.22f, 1.8f, 0}, {0.05f, 2.05f, 0}, {0.42f, 2, 0}},
             {0.1f, 0.05f}, DRIFTWOOD);
    Lashing(kit, {-0.26f, 0.25f, 0}, 0.13f);
    // At this height the top of the hook, 0.75 up in the lamp's space, comes to 2.0 and meets the
    // end of the bent post.
    kit.Add(lamp).At(0.35f, 1.25f, 0);
}

void BuildPottedPalm(MeshKit& kit) {
    constexpr PalmDetail POTTED{.trunkLengths = 5, .barkSides = 5, .frondSegments = 4};
    constexpr PalmDetail LIGHT{.trunkLengths = 3, .barkSides = 4, .frondSegments = 3};
    const PalmDetail detail = kit.IsLight() ? LIGHT : POTTED;
    kit.Lathe({{0.3f, 0}, {0.44f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.64f}, {0.4f, 0.64f}, {0.4f, 0.55f}},
              CORAL.Shaded(0.9f), 7)
        .NoBottom();
    kit.Disc(0.41f, SOIL, 7).At(0, 0.56f, 0);
    kit.Add([=](MeshKit& palm) { BuildPalm(palm, 2.6f, detail); })
        .Scale(0.24f, 0.8f, 0.24f)
        .At(-0.05f, 0.55f, 0);
}

void BuildBox(MeshKit& kit) {
    BoardWalls(kit, {1.15f, 0.72f, 0.9f});
    for (const float z : {-0.32f, 0.0f, 0.32f}) {
        kit.Plank({1.26f, 0.08f, 0.3f}, kit.Vary(WOOD_LIGHT)).Turn(0, kit.Random(-2, 2), 0).At(0, 0.78f, z);
    }
    kit.Box({0.07f, 0.85f, 1.02f}, ROPE, 0).NoBottom().At(0.3f, 0.42f, 0).MirrorX();
}

void BuildChest(MeshKit& kit) {
    BuildVaultedChest(kit, {1.3f, 0.62f, 0.9f}, WOOD, IRON);
}

void BuildSeaChest(MeshKit& kit) {
    BuildVaultedChest(kit, {1.45f, 0.7f, 1}, Color::Hex(0x22808C), GOLD.Shaded(0.92f));
    kit.Torus(0.12f, 0.03f, GOLD, 6).Turn(0, 0, 70).At(0.77f, 0.42f, 0).MirrorX();
}

void BuildSkiff(MeshKit& kit) {
    // Faces that look up are the pale rim; of the rest, those centred above -0.14 are the painted
    // band. So the faces between the rings at -0.2 and 0.05 are coral, and those from -0.75 up to
    // -0.2 stay plain wood.
    const auto strake = [](Vec3 center, Vec3 normal) {
        if (normal.y > 0.8f) {
            return WOOD_LIGHT;
        }
        return center.y > -0.14f ? CORAL : WOOD;
    };
    kit.Loft({HullRing(0.9f, 2.7f, -0.75f, 0), HullRing(1.5f, 3.4f, -0.2f, 0.08f),
              HullRing(1.65f, 3.7f, 0.05f, 0.2f), HullRing(1.42f, 3.4f, 0.06f, 0.2f)},
             WOOD)
        .Paint(strake);
    // Starts on the hull's last ring and runs down inside to the floor's ring, so hull, lining and
    // floor join edge to edge. The crate and barrel stand at that floor's -0.3.
    kit.Loft({HullRing(1.42f, 3.4f, 0.06f, 0.2f), HullRing(1.2f, 3.1f, -0.3f, 0)}, WOOD.Shaded(0.8f));
    kit.Polygon(HullRing(1.2f, 3.1f, -0.3f, 0), WOOD_DARK);
    kit.Plank({1.2f, 0.07f, 0.3f}, WOOD_LIGHT).At(0, 0, -1.2f);
    kit.Add([](MeshKit& cargo) { Crate(cargo, 0.75f); }).Turn(0, 8, 0).At(-0.1f, -0.3f, -0.4f);
    kit.Add(BuildBarrel).Scale(0.75f).At(0.2f, -0.3f, 0.45f);
    kit.Blob({0.55f, 0.5f, 0.6f}, CLOTH).At(-0.2f, -0.05f, 0.95f);
}

/// All of it within its solid footprint, 1.2 wide, so that no one stands among its poles and leaves.
void BuildRainCatcher(MeshKit& kit) {
    constexpr float HEIGHT = 1.3f;
    constexpr float SPREAD = 0.78f;
    BuildPoles(kit, HEIGHT, SPREAD);
    for (int i = 0; i < 8; ++i) {
        // Leaves on the diagonals can be longer: 0.8 at 45 degrees reaches only about 0.57 along x
        // and z, within the 0.6 that the straight ones keep to with 0.58.
        const float reach = i % 2 == 0 ? 0.58f : 0.8f;
        kit.Leaf(MeshKit::Curve({0, HEIGHT, reach}, {0, HEIGHT - 0.05f, 0.4f}, {0, 0.85f, 0.02f}, 3), 0.5f,
                 i % 2 == 0 ? LEAF : LEAF_LIGHT)
            .Turn(0, 45 * static_cast<float>(i), 0);
    }
    kit.Lathe({{0.28f, 0}, {0.38f, 0.55f}, {0.33f, 0.55f}, {0.3f, 0.2f}, {0, 0.2f}}, Color::Hex(0x4A9FD8));
}

void BuildRainButt(MeshKit& kit) {
    constexpr float HEIGHT = 1.65f;
    const auto stripes = [](Vec3 center, Vec3) {
        // Eight stripes of 45 degrees. The angle in eighths of a turn runs from -4 to 4, and
        // adding 8 makes it positive without swapping odd and even: -100 degrees gives 5.78, so 5,
        // and coral.
        return FloorToInt(std::atan2(center.x, center.z) / (PI / 4) + 8) % 2 == 0 ? CLOTH : CORAL;
    };
    BuildPoles(kit, HEIGHT);
    kit.Lathe({{0.2f, 1.05f}, {0.95f, HEIGHT}, {0.9f, HEIGHT + 0.02f}, {0.2f, 1.2f}, {0, 1.2f}}, CLOTH)
        .Paint(stripes);
    kit.Add(BuildBarrel).Scale(1.3f, 1.05f, 1.3f);
    kit.Tube({{0, 0.35f, -0.5f}, {0, 0.35f, -0.72f}, {0, 0.22f, -0.75f}}, {0.05f}, COPPER, 5);
}

} // namespace tide
