/*
 * Builds a tied sack from simple solids and registers it as the "DeathBag" template. The root
 * carries the trigger, the interaction listener and the outline on the Info layer, while the drawn
 * model hangs below it on the Default layer.
 */
#include "content/models/hero/DeathBag.h"

#include "content/models/MeshKit.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/interaction/InteractionListeners.h"

namespace tide {

using namespace palette;

namespace {

constexpr Color BURLAP = Color::Hex(0x8F5B4A);

void Skull(MeshKit& kit) {
    kit.Ball(0.12f, CLOTH).Scale(1, 0.9f, 0.35f);
    kit.Box({0.12f, 0.08f, 0.05f}, CLOTH).At(0, -0.11f, 0);
    kit.Ball(0.033f, INK, 6).Scale(1, 1, 0.5f).At(0.047f, -0.01f, 0.034f).MirrorX();
    kit.Rod({-0.18f, -0.16f, -0.015f}, {0.18f, 0.08f, -0.015f}, 0.02f, CLOTH, 4).MirrorX();
}

void Sack(MeshKit& kit) {
    // The profile is narrowest at 0.72, where the coral tie goes round it, and its last point
    // drops from the rim at 0.88 to 0.8, which leaves the mouth hollow.
    kit.Lathe({{0, 0},
               {0.36f, 0},
               {0.47f, 0.14f},
               {0.45f, 0.3f},
               {0.28f, 0.6f},
               {0.11f, 0.72f},
               {0.21f, 0.88f},
               {0, 0.8f}},
              BURLAP, 10)
        .Jitter(0.015f)
        .Mottle(0.08f);
    kit.Torus(0.125f, 0.035f, CORAL, 8).At(0, 0.72f, 0);
    kit.Leaf(MeshKit::Curve({0.12f, 0.72f, 0}, {0.36f, 0.76f, 0.04f}, {0.47f, 0.48f, 0.08f}), 0.14f, CORAL);
    // The tilt lays the skull on the slope of the sack: between heights 0.3 and 0.6 the radius
    // shrinks by 0.17, about 30 degrees, and at 0.46 it is about 0.36, just under the skull's
    // 0.365.
    kit.Add(Skull).Turn(-30, 0, 0).At(0, 0.46f, 0.365f).MirrorZ();
    kit.Log({-0.02f, 0.75f, 0}, {-0.16f, 1.08f, 0.05f}, 0.04f, WOOD);
    kit.Cylinder(0.06f, 0.02f, GOLD).At(0.46f, 0, -0.3f).Repeat(2, {-0.1f, 0, -0.14f});
}

/// Its trigger reaches past the sack, so that the hero who stands on it or beside it has it in hand.
void BuildDeathBag(SceneNode& root) {
    constexpr float REACH = 0.9f;
    root.SetLayer(LayerMaskStruct::Info);
    root.AddComponent<SphereCollider>(REACH, Vec3(0, 0.45f, 0)).SetTrigger(true);
    root.AddComponent<PlayerInteractionListener>();
    root.AddComponent<OutlineBeh>();
    AddModel(root, "DeathSack", Sack).SetLayer(LayerMaskStruct::Default);
}

} // namespace

void RegisterDeathBag() {
    Template::Register("DeathBag", BuildDeathBag);
}

} // namespace tide
