// A whole frame of the largest raft: 150 constructions, sea, shadows, moving things and a HUD, at 1280x720.

#include "content/models/Barrel.h"
#include "content/models/MeshKit.h"
#include "content/models/Palm.h"
#include "content/models/Particles.h"
#include "content/models/RaftFloor.h"
#include "content/scenes/SeaAndSky.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sea.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Environment.h"
#include "platform/window/OffscreenContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace tide {

namespace {

// The step handed to each frame is fixed, however long the frame takes to draw, so every run shows
// the same motion. The 900 measured frames make 15 seconds of game time.
constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int WARM_UP_FRAMES = 20;
// Odd, so that the halved side, 5 in whole numbers, puts a cell right on the middle of the raft.
constexpr int RAFT_SIDE = 11;
// With the 121 floors this makes the 150 constructions. The last one stands on cell 28 * 4 + 2 =
// 114; a count above 30 would run past cell 120 and off the raft.
constexpr int FURNISHED_CELLS = 29;

/// Carries its children round the middle of the raft.
class Carousel final : public Component {
    // The angle is worked out from the game time rather than added up, so no error gathers. At 24
    // degrees a second a full turn takes 15 seconds.
    void OnUpdate() override {
        GetNode().SetLocalEuler({0, static_cast<float>(Time::GetGameTime()) * 24, 0});
    }
};

/// Keeps the camera on the walker.
class Follower final : public Component {
public:
    // Must be set before the first late update, which reads it without a check.
    Ref<SceneNode> target;

private:
    // Steps back from the target along the camera's own view direction. The rotation stays as it
    // was, so the target remains in the middle of the picture.
    void OnLateUpdate() override {
        GetNode().SetPosition(target->GetPosition() - GetNode().GetForward() * WORLD_CAMERA_DISTANCE);
    }
};

// Cells are numbered along x first, then z, two units apart and centred on the origin: cell 0 lies
// at (-10, 0, -10), cell 60 at the origin and cell 120 at (10, 0, 10).
Vec3 GetCellPosition(int cell) {
    return Vec3(cell % RAFT_SIDE - RAFT_SIDE / 2, 0, cell / RAFT_SIDE - RAFT_SIDE / 2) * 2.0f;
}

/// About as many triangles as a workstation.
void BuildStores(MeshKit& kit) {
    kit.Add(BuildBarrel).At(0, 0, 0.5f).Around(3);
}

void AddRaft(SceneNode& raft) {
    for (int cell = 0; cell < RAFT_SIDE * RAFT_SIDE; ++cell) {
        AddRaftFloor(raft, cell % RAFT_FLOOR_VARIANTS).SetLocalPosition(GetCellPosition(cell));
    }
    for (int number = 0; number < FURNISHED_CELLS; ++number) {
        // Every fourth cell from cell 2 on. As 4 does not divide the side of 11, the columns shift
        // from row to row instead of lining up.
        const Vec3 position = GetCellPosition(number * 4 + 2);
        // Numbers 0, 10 and 20 become palms, the other 26 stores.
        if (number % 10 == 0) {
            AddModel(
                raft, "Palm", [](MeshKit& kit) { BuildPalm(kit); }, position);
        } else {
            AddModel(raft, "Stores", BuildStores, position);
        }
    }
    raft.AddChild("Fire").AddComponent<ParticleSystem>(particles::Flames());
}

/// Returns the walker, who has as many moving parts as the hero.
SceneNode& AddMovers(SceneNode& carousel) {
    carousel.AddComponent<Carousel>();
    for (int number = 0; number < 10; ++number) {
        // Ten barrels 36 degrees apart close a ring. Its radius of 17 keeps them outside the
        // corner cells, whose centres lie about 14 from the middle.
        const Vec3 position = Euler(0, static_cast<float>(number) * 36, 0) * Vec3(0, -0.9f, 17);
        AddModel(carousel, "Barrel", BuildBarrel, position)
            .AddComponent<FoamMark>(FoamMark::Shape{.radius = 0.4f});
    }
    SceneNode& walker = carousel.AddChild("Walker", {0, 0, 7});
    for (int part = 0; part < 14; ++part) {
        // The parts are stacked from 0 to 1.69. At 0.13 apart, balls of radius 0.25 overlap into
        // one body.
        const Vec3 position{0, 0.13f * static_cast<float>(part), 0};
        AddModel(
            walker, "Limb", [](MeshKit& kit) { kit.Ball(0.25f, palette::CORAL); }, position);
    }
    return walker;
}

void AddHud(SceneNode& canvas) {
    canvas.AddComponent<Canvas>();
    for (int number = 0; number < 20; ++number) {
        SceneNode& button = canvas.AddChild("Button");
        // The whole-number division comes first, so buttons 0 and 1 share the column at -810, and
        // 18 and 19 the one at 810. The even one goes to the top, the odd one to the bottom.
        const Vec2 offset{static_cast<float>(number / 2 * 180 - 810), 0};
        RectTransform::Of(button)
            .Pin(number % 2 == 0 ? anchor::TOP : anchor::BOTTOM, offset)
            .SetSize({130, 130});
        button.AddComponent<Image>().SetSprite("ui_slot");
        button.AddChild("Count").AddComponent<Text>().SetText(std::to_string(number * 37));
    }
}

void BuildScene(Scene& scene) {
    AddSeaAndSky(scene);
    AddRaft(scene.AddRoot("Raft"));
    SceneNode& camera = scene.AddRoot("Camera");
    AddWorldCamera(camera);
    // The movers are built and the target is set before any frame runs, as the follower needs.
    camera.AddComponent<Follower>().target = AddMovers(scene.AddRoot("Carousel"));
    AddHud(scene.AddRoot("Hud"));
}

/// The CPU column is the time of all threads together, which says more than the clock on a busy machine.
void BusyRaft(benchmark::State& state) {
    // Declared first and so destroyed last: the context outlives the engine and the renderer.
    OffscreenContext context;
    Engine engine({.assetsFolder = FindAssetsFolder()});
    Renderer renderer;
    Quality::SetLevel(static_cast<Quality::Level>(state.range(0)));
    BuildScene(Scenes::GetCurrent());

    // The clock stops only once Finish has returned, so update, drawing and that call all count.
    const auto runFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(FRAME_SECONDS);
        renderer.DrawFrame();
        renderer.Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        runFrame();
    }
    std::vector<double> milliseconds;
    RenderStats most;
    for ([[maybe_unused]] auto iteration : state) {
        milliseconds.push_back(runFrame());
        // The view changes as the camera goes round, so the peak is kept rather than the last
        // frame's figure.
        most.drawCalls = std::max(most.drawCalls, renderer.GetStats().drawCalls);
        most.triangles = std::max(most.triangles, renderer.GetStats().triangles);
    }
    // Sorted so that a rank is an index: of 900 samples the median is element 450 and the 99th
    // percentile element 891. At least one sample is needed.
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["most_draw_calls"] = most.drawCalls;
    state.counters["most_triangles"] = most.triangles;
}

// 900 frames are one walk round the raft.
BENCHMARK(BusyRaft)->ArgName("quality")->DenseRange(1, 3)->Iterations(900)->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

} // namespace

} // namespace tide
