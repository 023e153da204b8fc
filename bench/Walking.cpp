// What a crowd of walkers costs on an island: baking its mesh, finding paths and moving over its ground.

#include "engine/base/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tide {

namespace {

// 61 vertices make 60 squares of one unit, which span the island from -30 to 30.
constexpr std::uint32_t ISLAND_VERTICES_PER_SIDE = 61;
constexpr float ISLAND_HALF_SIDE = 30;
constexpr int TREES = 80;
constexpr int WALKERS = 20;

// The one source of heights, for the mesh and for what is placed on it, so that trees and walkers
// start at ground level.
Vec3 OnGround(float x, float z) {
    return {x, 1.5f * std::sin(x * 0.4f) + std::cos(z * 0.6f), z};
}

Vec3 PickPlace() {
    // Stays five units inside the shore.
    const Vec2 place = Random::InsideUnitCircle() * (ISLAND_HALF_SIDE - 5);
    return OnGround(place.x, place.y);
}

void AddIsland() {
    constexpr std::uint32_t SIDE = ISLAND_VERTICES_PER_SIDE;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t at = 0; at < SIDE * SIDE; ++at) {
        // Vertices run along x first: number 62 is column 1 of row 1, at (-29, -29).
        const Vec2 place = Vec2(at % SIDE, at / SIDE) - ISLAND_HALF_SIDE;
        vertices.push_back(OnGround(place.x, place.y));
        // The last column and row start no square, since their indices would run into the next row
        // or past the end.
        if (std::max(place.x, place.y) < ISLAND_HALF_SIDE) {
            indices.insert(indices.end(), {at, at + SIDE, at + 1, at + 1, at + SIDE, at + SIDE + 1});
        }
    }
    SceneNode::Create("Ground").AddComponent<MeshCollider>(vertices, indices);
    for (int tree = 0; tree < TREES; ++tree) {
        SceneNode::Create("Tree").SetPosition(PickPlace()).AddComponent<CapsuleCollider>(0.4f, 6.0f);
    }
}

/// A running engine with a hilly, wooded island and its navigation surface.
struct Island {
    // The body runs after all members are built, so the engine already exists when the ground is
    // added.
    Island() { AddIsland(); }

    Engine engine;
    // Stands before the surface because the surface refers to this agent type by name.
    NavMeshFilter filter{NavMesh::DefineAgentType({.name = "Walker"})};
    NavMeshSurface& surface = SceneNode::Create("Navigation").AddComponent<NavMeshSurface>("Walker");
};

void BakeIsland(benchmark::State& state) {
    Island island;
    for ([[maybe_unused]] auto iteration : state) {
        // Switching the node off and on makes the surface bake anew. The query is timed too, so a
        // bake put off until it is needed still counts.
        island.surface.GetNode().SetActive(false).SetActive(true);
        benchmark::DoNotOptimize(NavMesh::SamplePosition({}, 5, island.filter));
    }
}

void PathAcrossIsland(benchmark::State& state) {
    Island island;
    // Lets the new scene have a frame before the timed searches begin.
    island.engine.RunFrame(0);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(NavMesh::CalculatePath(PickPlace(), PickPlace(), island.filter));
    }
}

void MoveTwentyWalkers(benchmark::State& state) {
    Island island;
    std::vector<CharacterController*> walkers(WALKERS);
    for (CharacterController*& walker : walkers) {
        walker = &SceneNode::Create("Walker").SetPosition(PickPlace()).AddComponent<CharacterController>();
    }
    float heading = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The heading turns two degrees a pass, so an unhindered walker closes a circle of about
        // two units' radius in 180 passes and stays near its start. The downward part holds it to
        // the ground.
        const Vec3 stride = Euler(0, heading += 2, 0) * Vec3(0, -0.03f, 0.07f);
        for (CharacterController* walker : walkers) {
            walker->Move(stride);
        }
    }
}

BENCHMARK(BakeIsland)->Unit(benchmark::kMillisecond);
BENCHMARK(PathAcrossIsland)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveTwentyWalkers)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace tide
