/*
 * Builds walkable meshes from boxes, terrain and a water sheet, then checks the paths found on
 * them. The fixture defines the agent type and gives the surface that type's name; the walker
 * filter joins the type's id with a mask of permitted areas. Each test lays out its scenery before
 * the first query, and later changes reach the paths through obstacles or by marking the mesh
 * stale.
 */
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {
namespace {

constexpr int WATER_AREA = 3;

// Adds up the stretches between neighbouring corners. Starting at 1 makes an empty path or a
// single corner give 0 without reading out of range.
float LengthOf(const NavMeshPath& path) {
    float length = 0;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        length += Distance(path.corners[corner - 1], path.corners[corner]);
    }
    return length;
}

class NavMeshTest : public EngineTest {
protected:
    // The mask has one bit for each area, so 1 admits area 0 alone.
    NavMeshFilter walker{NavMesh::DefineAgentType({.name = "Walker"}), 1};
    NavMeshSurface& surface = SceneNode::Create("Navigation").AddComponent<NavMeshSurface>("Walker");
};

TEST_F(NavMeshTest, GoesRoundAnObstacleUntilItMovesOrGoes) {
    AddBox({0, -0.5f, 0}, {20, 1, 20});
    SceneNode& crate = AddBox({0, 1, 0}, {2, 2, 6}).GetNode();
    crate.AddComponent<NavMeshObstacle>(Vec3(2, 2, 6));
    RunFrames();
    const Vec3 start{-6, 0, 0.5f};
    const auto findPath = [&] { return NavMesh::CalculatePath(start, {6, 0, 0.5f}, walker); };

    const NavMeshPath detour = findPath();
    ASSERT_EQ(detour.status, PathStatus::Complete);
    EXPECT_EQ(detour.corners.front(), start);
    // The crate covers z from -3 to 3 and the start lies at 0.5, so the way round the positive end
    // is shorter. The corner lies beyond 3.1 because the walker's own breadth needs room.
    EXPECT_GT(detour.corners.at(1).z, 3.1f);
    EXPECT_NEAR(LengthOf(detour), 13.6f, 0.4f);

    crate.SetPosition({0, 1, -6});
    EXPECT_EQ(findPath().corners.size(), 2u);
    // Now the crate covers z from -2 to 4. From 0.5 the negative end is 2.5 away and the positive
    // one 3.5, so the path changes sides.
    crate.SetPosition({0, 1, 1});
    EXPECT_LT(findPath().corners.at(1).z, -2.1f);
    crate.Destroy();
    EXPECT_EQ(findPath().corners.size(), 2u);
}

TEST_F(NavMeshTest, AGapGivesAPartialPathUntilItIsBridged) {
    AddBox({0, -0.2f, 0}, {2, 0.4f, 2});
    AddBox({4, -0.2f, 0}, {2, 0.4f, 2});
    const NavMeshPath partial = NavMesh::CalculatePath({}, {4, 0, 0}, walker);
    ASSERT_EQ(partial.status, PathStatus::Partial);
    // The platforms end at x = 1 and begin again at x = 3. The path stops near 0.6, short of the
    // edge, since the mesh keeps a margin there.
    EXPECT_TRUE(IsNear(partial.corners.back(), {0.6f, 0, 0}, 0.3f));
    // This goal lies on no platform at all, which gives no corners, unlike a goal that is on the
    // mesh but cut off.
    EXPECT_THAT(NavMesh::CalculatePath({}, {0, 0, 9}, walker).corners, testing::IsEmpty());

    AddBox({2, -0.2f, 0}, {2, 0.4f, 2});
    // The new box is no obstacle component, so the mesh already built has to be marked stale
    // before the bridge counts.
    NavMesh::MarkStale();
    EXPECT_EQ(NavMesh::CalculatePath({}, {4, 0, 0}, walker).status, PathStatus::Complete);
}

TEST_F(NavMeshTest, AreasDecideWhoCrossesTheWater) {
    surface.sheet = {.height = -0.5f, .area = WATER_AREA};
    AddBox({0, -0.2f, 0}, {4, 0.4f, 4});
    const NavMeshFilter swimmer{walker.agentTypeId, 1 << WATER_AREA};
    // The bits combine: 1 for the walker and 8 for the swimmer give 9, so the wader may use both
    // raft and water.
    const NavMeshFilter wader{walker.agentTypeId, walker.areaMask | swimmer.areaMask};
    const Vec3 west{-6, -0.5f, 0};

    EXPECT_FALSE(NavMesh::CalculatePath(west, {}, walker).IsFound());
    EXPECT_EQ(NavMesh::CalculatePath(west, {}, wader).status, PathStatus::Complete);
    // The straight line is 12 long but crosses the raft, which the swimmer may not enter; the
    // extra length shows that he went round it.
    EXPECT_GT(LengthOf(NavMesh::CalculatePath(west, {6, -0.5f, 0}, swimmer)), 12.8f);

    // The nearest ground open to the walker is the raft's edge at x = -2, 4 away from x = -6. A
    // reach of 3 misses it, and 100 finds it.
    EXPECT_FALSE(NavMesh::SamplePosition(west, 3, walker));
    EXPECT_TRUE(IsNear(NavMesh::SamplePosition(west, 100, walker).value(), {-2, 0, 0}, 0.3f));
}

TEST_F(NavMeshTest, CrossesAnIslandRoundItsCliffAndTrees) {
    AddTerrain(30, [](float x, float z) {
        // Within 8 of the centre the ground rises by 5, forming a cliff. The straight way would be
        // 42 long, so about 46 means the path went round.
        return std::sin(x * 0.3f) + std::cos(z * 0.2f) + (std::hypot(x, z) < 8 ? 5.0f : 0.0f);
    });
    SceneNode::Create("Palm").SetPosition({0, 0, 20}).AddComponent<CapsuleCollider>(0.5f, 8.0f);
    const NavMeshPath path = NavMesh::CalculatePath({-21, 1, 0}, {21, 1, 0}, walker);
    ASSERT_EQ(path.status, PathStatus::Complete);
    EXPECT_NEAR(LengthOf(path), 46, 1.5f);
    EXPECT_GT(NavMesh::CalculatePath({-2, -1, 20}, {2, 0, 20}, walker).corners.size(), 2u);
}

TEST_F(NavMeshTest, AnUnknownAgentTypeIsReportedAndFindsNothing) {
    AddBox({0, -0.5f, 0}, {20, 1, 20});
    // The surface now names a type that was never defined, so the walker, whose own type is still
    // valid, is left without a mesh.
    surface.agentType = "Flier";
    RunFrames();
    ExpectError("Flier");
    EXPECT_FALSE(NavMesh::CalculatePath({}, {1, 0, 0}, walker).IsFound());
}

} // namespace
} // namespace tide
