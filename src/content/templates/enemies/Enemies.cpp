/*
 * Registers the enemies' figures, then their controllers, then the selector that marks the one in
 * focus. The selector is a flat mesh drawn in code, with its material and mesh shared by name.
 */
#include "content/templates/enemies/Enemies.h"

#include "content/models/MeshKit.h"
#include "content/models/enemies/EnemyFigures.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/fx/Billboards.h"
#include "game/fx/outline/FocusOutliner.h"

namespace tide {

namespace {

/// Four arcs with a pointer in each gap; one unit across.
void SelectionCircle(MeshKit& kit) {
    // Five steps of 13 degrees run from 12.5 to 77.5. Four copies, 90 degrees apart, leave gaps of
    // 25 degrees centred on 0, 90, 180 and 270, where the pointers go.
    constexpr int STEPS = 5;
    constexpr float STEP_DEGREES = 13;
    const auto at = [](float degrees, float radius) { return Euler(0, degrees, 0) * axis::FORWARD * radius; };
    for (int step = 0; step < STEPS; ++step) {
        const float from = 12.5f + STEP_DEGREES * static_cast<float>(step);
        const float to = from + STEP_DEGREES;
        kit.Polygon({at(from, 0.43f), at(from, 0.47f), at(to, 0.47f), at(to, 0.43f)}, palette::CORAL)
            .Around(4);
    }
    // The single corner at 0.39 is the tip, so the pointer aims inward. It spans 12 degrees of the
    // 25 in its gap.
    kit.Polygon({at(0, 0.39f), at(-6, 0.51f), at(6, 0.51f)}, palette::FOAM).Around(4);
}

void BuildSelector(SceneNode& root) {
    const auto flat = Material::Shared("EnemySelector", Shader::Unlit, [](Material&) {});
    SceneNode& circle = root.AddChild("Circle", {0, 0.055f, 0});
    circle.AddComponent<LevelBeh>();
    circle.AddComponent<MeshRenderer>(MeshKit::Shared("EnemySelector", SelectionCircle), flat).castsShadows =
        false;
}

} // namespace

void RegisterEnemies() {
    RegisterSharkFigures();
    RegisterCrabFigures();
    RegisterBeastFigures();
    RegisterSharkController();
    RegisterWalkerControllers();
    Template::Register(FocusOutliner::SELECTOR_TEMPLATE, BuildSelector);
}

} // namespace tide
