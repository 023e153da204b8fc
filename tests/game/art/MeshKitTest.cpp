/*
 * Builds meshes from MeshKit recipes and checks them by measure: enclosed volume, triangle and
 * corner counts, and the separate light build. The volume helper works on a finished mesh, so the
 * table of solids and the ball with two levels of detail share one check. While it sums, it also
 * compares the winding of the triangles with their stored normals, so a solid can fail on its
 * faces even when its volume is right.
 */
#include "content/models/MeshKit.h"

#include <gtest/gtest.h>

namespace tide {

namespace {

using palette::WOOD;

/// Right only for a closed mesh whose triangles all face outward. Also checks the normal that each one
/// carries.
float MeasureVolume(const Mesh& mesh) {
    // Every triangle spans a tetrahedron with the origin, and a sixth of the triple product is its
    // signed volume. Over a closed surface the parts outside the solid cancel out.
    float volume = 0;
    for (std::size_t first = 0; first < mesh.GetIndices().size(); first += 3) {
        const auto corner = [&](std::size_t step) {
            return mesh.GetVertices()[mesh.GetIndices()[first + step]];
        };
        const Vec3 area =
            Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The cross product follows the winding, so an inside-out triangle gives a negative dot
        // product. The limit of 0.9 lets a smooth normal lean about 25 degrees. The normal is read
        // from the third corner alone, as the other two may belong to neighbouring faces.
        EXPECT_GT(Dot(Normalized(area), corner(2).GetNormal()), 0.9f);
        volume += Dot(corner(0).position, area) / 6;
    }
    return volume;
}

} // namespace

TEST(MeshKitTest, SolidsAreClosedAndFaceOutward) {
    const struct {
        const char* name;
        MeshKit::Recipe recipe;
        float volume;
        // A share of the volume, not an absolute error: 0.03 on a volume of 6 allows 0.18.
        float tolerance = 0.03f;
    } solids[] = {
        {"sharp box",
         [](MeshKit& kit) {
             kit.Box({1, 2, 3}, WOOD, 0);
         },
         6},
        {"bevelled box",
         [](MeshKit& kit) {
             kit.Box({1, 1, 1}, WOOD, 0.1f);
         },
         0.945f, 0.005f},
        {"cylinder", [](MeshKit& kit) { kit.Cylinder(1, 2, WOOD, 4); }, 4},
        {"cone", [](MeshKit& kit) { kit.Cone(1, 3, WOOD, 4); }, 2},
        {"ball", [](MeshKit& kit) { kit.Ball(1, WOOD, 32); }, 4 * PI / 3},
        {"torus", [](MeshKit& kit) { kit.Torus(1, 0.2f, WOOD, 32); }, 0.04f * PI},
        {"blob",
         [](MeshKit& kit) {
             kit.Blob({1, 1, 1}, WOOD);
         },
         0.45f, 0.2f},
        {"rod downward",
         [](MeshKit& kit) {
             // Four sides at radius 1 make a square with a diagonal of 2, so its area is 2; over a
             // length of 2 that gives 4. Running from top to bottom must not turn the faces
             // inward.
             kit.Rod({0, 2, 0}, {}, 1, WOOD, 4);
         },
         4},
        {"bent tube",
         [](MeshKit& kit) {
             // The square section of radius 0.5 has an area of 0.5, so 4.06 stands for a curve
             // about 8.12 long.
             kit.Tube(MeshKit::Curve({}, {0, 5, 0}, {5, 5, 0}, 12), {0.5f}, WOOD, 4);
         },
         4.06f},
        {"concave, clockwise outline",
         [](MeshKit& kit) {
             // An L of area 3, whose first corner is the inward one.
             kit.Extrude({{1, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 2}, {1, 2}}, 1, WOOD);
         },
         3},
        {"copies",
         [](MeshKit& kit) {
             // One box, doubled by the mirror and repeated three times, makes 6. A mirrored copy
             // that kept its winding would count as negative volume.
             kit.Box({1, 1, 1}, WOOD, 0).At(2, 0, 5).MirrorX().Around(3);
         },
         6},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshKit kit;
        kit.Add(solid.recipe).At(3, 4, 5); // Away from the origin, a hole changes the volume.
        EXPECT_NEAR(MeasureVolume(kit.Build()), solid.volume, solid.volume * solid.tolerance);
    }
}

TEST(MeshKitTest, FlatFacesShareTheirCorners) {
    MeshKit kit;
    kit.Box({1, 1, 1}, WOOD, 0).Jitter(0.05f);
    EXPECT_EQ(kit.Build().GetTriangleCount(), 12);
    // Eight corners and at most one spare; separate corners for each face would take 24.
    EXPECT_LE(kit.Build().GetVertices().size(), 9u);
}

TEST(MeshKitTest, ARecipeHasALightBuildOnlyWhenItAsksForOne) {
    const auto plain = MeshKit::Shared("PlainTestBox", [](MeshKit& kit) { kit.Box({1, 1, 1}, WOOD); });
    EXPECT_EQ(&plain->GetLighter(), plain.get());

    const auto sharpened = MeshKit::Shared("SharpenedTestBoxes", [](MeshKit& kit) {
        kit.AlsoBuildLight();
        kit.Box({1, 1, 1}, WOOD);
        kit.Plank({1, 1, 1}, WOOD).At(2, 0, 0);
    });
    // The box's 44 are 12 on its faces, 24 along its bevelled edges and 8 at its corners; the
    // light box keeps the 12.
    EXPECT_EQ(sharpened->GetTriangleCount(), 44 + 18);
    EXPECT_EQ(sharpened->GetLighter().GetTriangleCount(), 12 + 10);

    const auto detailed = MeshKit::Shared("DetailedTestBall", [](MeshKit& kit) {
        // Asking IsLight is enough to get a light build, even from a nested part and without
        // AlsoBuildLight.
        kit.Add([](MeshKit& part) { part.Ball(1, WOOD, part.IsLight() ? 4 : 32); });
    });
    EXPECT_NEAR(MeasureVolume(*detailed), 4 * PI / 3, 0.1f);
    EXPECT_LT(MeasureVolume(detailed->GetLighter()), 3);
}

} // namespace tide
