/*
 * Models two machines: a harpoon gun in separate pieces, and an engine on floats in a wrecked and
 * a working form. The gun, its bolt and its upgrades share one space with +z ahead, so they fit
 * together without being moved. Both engines start from the same floats and boiler in different
 * colours, then add their own parts at fixed places on them, so a change to either shared part has
 * to suit both.
 */
#include "content/models/constructions/Machines.h"

#include "content/models/constructions/Fittings.h"

namespace tide {

using namespace palette;
using namespace fittings;

namespace {

// The line of the bolt, just clear of the stock's top at 0.15. The gun's string ends on it too, so
// the two must agree.
constexpr float BOLT_HEIGHT = 0.2f;
// With a shell radius of 0.54 the boiler's underside is at 0.21, sunk into cradles that reach up
// to 0.4.
constexpr float BOILER_HEIGHT = 0.75f;

void BuildFloats(MeshKit& kit, Color drums, Color deck) {
    kit.Lathe({{0, -1.85f}, {0.3f, -1.7f}, {0.38f, -1.3f}, {0.38f, 1.3f}, {0.3f, 1.7f}, {0, 1.85f}}, drums, 7)
        .Turn(0, 0, 90)
        .At(0, -0.42f, 0.56f)
        .MirrorZ();
    for (int board = 0; board < 8; ++board) {
        // Boards 0.38 wide every 0.4, centred from -1.4 to 1.4, which leaves gaps of 0.02.
        kit.Plank({0.38f, 0.1f, kit.Random(1.6f, 1.75f)}, kit.Vary(deck))
            .At(0.4f * static_cast<float>(board) - 1.4f, -0.03f, 0);
    }
    kit.Box({0.16f, 0.4f, 0.9f}, IRON, 0).At(-1, 0.2f, 0).Repeat(2, {1.1f, 0, 0});
}

/// Lies along x, over the cradles of the floats.
void BuildBoiler(MeshKit& kit, Color shell, Color bands) {
    const auto upright = [=](MeshKit& boiler) {
        boiler
            .Lathe({{0, -1},
                    {0.36f, -0.95f},
                    {0.54f, -0.75f},
                    {0.54f, 0},
                    {0.54f, 0.75f},
                    {0.36f, 0.95f},
                    {0, 1}},
                   shell, 10)
            .Mottle(0.08f);
        boiler.Cylinder(0.57f, 0.1f, bands, 10).At(0, -0.7f, 0).Repeat(3, {0, 0.65f, 0});
    };
    kit.Add(upright).Turn(0, 0, 90).At(-0.45f, BOILER_HEIGHT, 0);
}

} // namespace

void BuildHarpoonStand(MeshKit& kit) {
    kit.Cylinder(0.62f, 0.14f, WOOD_DARK).Top(WOOD).NoBottom();
    kit.Log({0, 0.1f, 0}, {0, 0.9f, 0}, 0.17f);
    kit.Rod({0.52f, 0.12f, 0}, {0.1f, 0.72f, 0}, 0.06f, WOOD_LIGHT, 4).Turn(0, 45, 0).Around(4);
    kit.Cylinder(0.26f, 0.1f, IRON).At(0, 0.85f, 0);
}

void BuildHarpoonGun(MeshKit& kit) {
    // Where limb and string meet; from here the string runs back to -0.3, the tail of the bolt.
    const Vec3 tip{0.54f, 0.12f, 0.16f};
    kit.Box({0.3f, 0.24f, 1.1f}, TEAL.Shaded(1.4f)).At(0, 0.03f, 0);
    kit.Box({0.34f, 0.28f, 0.09f}, GOLD, 0).At(0, 0.03f, -0.3f).Repeat(2, {0, 0, 0.76f});
    kit.Tube(MeshKit::Curve({0, 0.1f, 0.42f}, {0.38f, 0.1f, 0.45f}, tip, 3), {0.07f, 0.035f}, WOOD_LIGHT, 5)
        .MirrorX();
    kit.Rod(tip, {0, BOLT_HEIGHT, -0.3f}, 0.018f, ROPE, 3).MirrorX();
    kit.Rod({0.08f, 0, -0.45f}, {0.17f, -0.08f, -0.56f}, 0.04f, WOOD_DARK, 5).MirrorX();
}

void BuildHarpoonBolt(MeshKit& kit) {
    kit.Rod({0, BOLT_HEIGHT, -0.3f}, {0, BOLT_HEIGHT, 0.36f}, 0.035f, WOOD_LIGHT, 5);
    // The turn lays the point of the outline along +z, ending at 0.58, with the shaft running 0.04
    // into its notch.
    kit.Extrude({{0, 0.28f}, {0.11f, -0.04f}, {0, 0.02f}, {-0.11f, -0.04f}}, 0.05f, STEEL)
        .Turn(90, 0, 0)
        .At(0, BOLT_HEIGHT, 0.3f);
    kit.Box({0.14f, 0.03f, 0.16f}, CORAL, 0).At(0, BOLT_HEIGHT + 0.02f, -0.2f);
}

void BuildHarpoonBarbs(MeshKit& kit) {
    // The steps follow the limb as it sweeps back, from 0.16 out to 0.4. Mirroring last copies the
    // whole row.
    kit.Cone(0.05f, 0.16f, FOAM, 4)
        .Turn(90, 25, 0)
        .At(0.16f, 0.1f, 0.4f)
        .Repeat(3, {0.12f, 0, -0.08f})
        .MirrorX();
}

void BuildHarpoonSpyglass(MeshKit& kit) {
    kit.Rod({0.12f, 0.1f, -0.15f}, {0.24f, 0.27f, -0.15f}, 0.03f, IRON, 4);
    kit.Tube({{0.24f, 0.3f, -0.42f}, {0.24f, 0.3f, -0.15f}, {0.24f, 0.3f, 0.08f}}, {0.04f, 0.09f}, GOLD);
}

void BuildHarpoonWinch(MeshKit& kit) {
    kit.Rod({-0.15f, 0, -0.22f}, {-0.34f, 0, -0.22f}, 0.13f, ROPE, 8);
    kit.Add([](MeshKit& crank) { SpokedWheel(crank, 0.2f, CORAL); }).Turn(0, 90, 0).At(-0.38f, 0, -0.22f);
}

void BuildHarpoonSpring(MeshKit& kit) {
    kit.Torus(0.2f, 0.03f, COPPER, 7).Turn(90, 0, 0).At(0, 0.06f, -0.1f).Repeat(4, {0, 0, 0.12f});
}

void BuildBrokenEngine(MeshKit& kit) {
    BuildFloats(kit, RUST.Shaded(0.8f), DRIFTWOOD);
    BuildBoiler(kit, RUST, STONE_DARK);
    // A dark patch sunk in the shell: its centre is 0.47 from the boiler's axis, inside the radius
    // of 0.54, and the 35 degrees make it face the way the shell does there.
    kit.Blob({0.6f, 0.45f, 0.2f}, COAL, 0.25f).Turn(35, 0, 0).At(-0.2f, 1.02f, -0.38f);
    kit.Lathe({{0.18f, 0}, {0.18f, 0.55f}, {0.12f, 0.5f}, {0, 0.3f}}, STONE_DARK, 7)
        .Jitter(0.05f)
        .Turn(0, 0, 20)
        .At(-0.9f, 1.15f, 0);
    kit.Add([](MeshKit& wheel) { SpokedWheel(wheel, 0.5f, RUST); }).Turn(68, 25, 0).At(1.05f, 0.24f, -0.1f);
    kit.Leaf(MeshKit::Curve({-1.3f, 1.15f, -0.2f}, {-1.3f, 1.1f, -0.7f}, {-1.25f, 0.2f, -0.62f}, 4), 0.2f,
             LEAF_DARK, 0.4f)
        .Repeat(2, {1.6f, 0, 0});
}

void BuildSteamEngine(MeshKit& kit) {
    const Vec3 funnelFoot{ENGINE_FUNNEL_TOP.x, 1.15f, 0};
    // Comes to 1.2 with the present top. The profile bends at 0.8 and again 0.1 below the rim, so
    // this must stay above 0.9 or the outline folds back on itself.
    const float funnelHeight = ENGINE_FUNNEL_TOP.y - funnelFoot.y;
    BuildFloats(kit, TEAL.Shaded(1.4f), WOOD);
    BuildBoiler(kit, COPPER, GOLD);
    kit.Lathe({{0.19f, 0},
               {0.19f, 0.8f},
               {0.3f, funnelHeight - 0.1f},
               {0.3f, funnelHeight},
               {0.2f, funnelHeight}},
              IRON)
        .At(funnelFoot);
    kit.Cylinder(0.21f, 0.16f, CORAL).At(funnelFoot + Vec3(0, 0.55f, 0));
    kit.Disc(0.22f, COAL, 8).At(ENGINE_FUNNEL_TOP - Vec3(0, 0.01f, 0));
    kit.Ball(0.22f, GOLD).At(-0.1f, 1.32f, 0);
    kit.Cylinder(0.16f, 0.08f, GOLD).Top(FOAM).Turn(-60, 0, 0).At(-0.75f, 1.02f, -0.45f);

    kit.Box({0.6f, 0.7f, 0.6f}, IRON).At(1.05f, 0.37f, 0.1f);
    kit.Tube({{-0.1f, 1.4f, 0}, {0.5f, 1.5f, 0.05f}, {1, 1.25f, 0.1f}, {1.05f, 0.7f, 0.1f}}, {0.07f}, COPPER,
             5);
    kit.Add([](MeshKit& wheel) { SpokedWheel(wheel, 0.55f, CORAL); }).At(1.05f, 0.68f, -0.45f);
    // Ends about 0.23 off the wheel's centre and just in front of its hub, as a crank rod would.
    kit.Rod({0.1f, 0.45f, -0.62f}, {1.2f, 0.85f, -0.58f}, 0.045f, STEEL, 5);
}

} // namespace tide
