// A frame should cost what its updating components and moving colliders cost, however many nodes stand idle.

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace tide {

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int NODES_PER_ROW = 100;
constexpr float NODE_SPACING = 3;

// Overrides nothing, so it shows what a component costs by merely being there.
class Idler final : public Component {};

class Bobber final : public Component {
    // Writes the position on every frame, which is what makes the node a moving one. Only the
    // height changes, between -1 and 1, and all nodes bob in step.
    void OnUpdate() override {
        Vec3 position = GetNode().GetLocalPosition();
        position.y = static_cast<float>(std::sin(Time::GetGameTime()));
        GetNode().SetLocalPosition(position);
    }
};

/// Times a frame over a grid of nodes, each fitted out by `equip`.
void MeasureFrames(benchmark::State& state, void (*equip)(SceneNode& node)) {
    Engine engine;
    SceneNode& root = SceneNode::Create("Grid");
    for (int index = 0; index < state.range(0); ++index) {
        // Fills rows of a hundred: index 250 is column 50 of row 2, at (150, 0, 6).
        equip(root.AddChild("Node", Vec3(index % NODES_PER_ROW, 0, index / NODES_PER_ROW) * NODE_SPACING));
    }
    // One frame runs untimed, so that the work of starting the new components stays out of the
    // figures.
    engine.RunFrame(FRAME_SECONDS);
    for ([[maybe_unused]] auto iteration : state) {
        engine.RunFrame(FRAME_SECONDS);
    }
}

void IdleNodes(benchmark::State& state) {
    MeasureFrames(state, [](SceneNode& node) { node.AddComponent<Idler>(); });
}

void IdleTriggers(benchmark::State& state) {
    MeasureFrames(state, [](SceneNode& node) { node.AddComponent<SphereCollider>().SetTrigger(true); });
}

void UpdatingNodes(benchmark::State& state) {
    MeasureFrames(state, [](SceneNode& node) { node.AddComponent<Bobber>(); });
}

// Differs from UpdatingNodes only by the collider, so the gap between the two is the price of
// moving colliders.
void MovingTriggers(benchmark::State& state) {
    MeasureFrames(state, [](SceneNode& node) {
        node.AddComponent<SphereCollider>().SetTrigger(true);
        node.AddComponent<Bobber>();
    });
}

// The empty grid gives the base cost of a frame, against which the ten thousand idle nodes are
// read.
BENCHMARK(IdleNodes)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleTriggers)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdatingNodes)->Arg(100)->Arg(1'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MovingTriggers)->Arg(100)->Arg(1'000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace tide
