/*
 * Draws the fishing gear: hook, rope, two rods and bobber. The rods differ in colours alone, for
 * AddRod gives both the same shape, with the shaft ending at ROD_TIP, where the line starts. Hook
 * and rope are drawn along +y and then aimed forward.
 */
#include "content/models/sea/Tackle.h"

#include "content/models/MeshKit.h"
#include "content/models/Palette.h"

namespace tide {

using namespace palette;

namespace {

void AddRod(MeshKit& kit, Color shaft, Color grip, Color fittings) {
    const auto path = MeshKit::Curve({0, -0.25f, 0}, {0, 1.2f, -0.04f}, ROD_TIP, 6);
    kit.Tube(path, {0.04f, 0.018f}, shaft, 5);
    kit.Cylinder(0.052f, 0.42f, grip, 6).At(0, -0.22f, 0);
    kit.Rod({-0.05f, 0.3f, 0.1f}, {0.05f, 0.3f, 0.1f}, 0.085f, fittings, 8);
    kit.Rod({0.05f, 0.3f, 0.1f}, {0.12f, 0.36f, 0.14f}, 0.018f, IRON, 4);
    // These index the curve's points, so a curve of fewer than 6 steps needs a shorter list.
    for (const std::size_t joint : {2, 4, 6}) {
        kit.Ball(0.04f, fittings, 5).At(path[joint]);
    }
}

} // namespace

void BuildThrownHook(MeshKit& kit) {
    kit.Add([](MeshKit& hook) {
           hook.Ball(0.085f, ROPE, 6);
           hook.Cylinder(0.06f, 0.22f, CORAL, 6);
           hook.Cylinder(0.04f, 0.56f, STEEL, 6);
           hook.Tube(MeshKit::Curve({0, 0.52f, 0}, {0, 0.72f, 0.32f}, {0, 0.28f, 0.3f}, 4),
                     {0.045f, 0.04f, 0.008f}, STEEL, 5)
               .Around(3);
       })
        .Aim(axis::FORWARD);
}

void BuildRope(MeshKit& kit) {
    constexpr int STRANDS = 14;
    constexpr float STEP = 1.0f / STRANDS;
    for (int strand = 0; strand < STRANDS; ++strand) {
        const float start = static_cast<float>(strand) * STEP;
        // Strands alternate between a lighter and a darker shade and join end to end: the first
        // covers 0 to 1/14 and the last 13/14 to 1, which keeps the rope one unit long however
        // many there are.
        kit.Lathe({{0.032f, start}, {0.032f, start + STEP}}, ROPE.Shaded(strand % 2 == 0 ? 1.05f : 0.86f), 5)
            .Aim(axis::FORWARD);
    }
}

void BuildWoodenRod(MeshKit& kit) {
    AddRod(kit, WOOD_DARK, ROPE, WOOD_LIGHT);
}

void BuildCopperRod(MeshKit& kit) {
    AddRod(kit, TEAL, INK, COPPER);
}

void BuildBobber(MeshKit& kit) {
    kit.Lathe({{0, -0.12f}, {0.13f, -0.02f}, {0.16f, 0.1f}}, FOAM);
    kit.Lathe({{0.16f, 0.1f}, {0.12f, 0.21f}, {0, 0.27f}}, CORAL);
    kit.Cylinder(0.025f, 0.18f, GOLD, 5).At(0, 0.25f, 0);
}

} // namespace tide
