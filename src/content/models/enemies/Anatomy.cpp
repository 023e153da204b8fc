/*
 * Builds the parts that enemy figures share: lofted bodies, plates, eyes, named joints, upright
 * solids and a two-layer animator. A figure is made from the root down: AddFigure scales the root
 * and adds the node that the presence layer moves, the caller hangs joints below it, and AddBulk
 * reads the world scale set by then. Clips find nodes by name, so the names given to joints and to
 * clips must agree.
 */
#include "content/models/enemies/Anatomy.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/utilities/LayerMaskStruct.h"

#include <cmath>

namespace tide {

using namespace enemy_animation;

namespace {

constexpr const char* FIGURE = "Figure";
constexpr float CHARGE_SPEED = 2;
/// How long a blow broken off takes to settle back into the stride.
constexpr float CALL_OFF_SECONDS = 0.2f;

/// Lies flat, as a loft wants it; turned a quarter about x it stands across the body.
std::vector<Vec3> MakeRing(const Rib& rib, int sides) {
    std::vector<Vec3> ring;
    // Side 0 ends up at the bottom. The rib {0.15, 0.38, 0.39, 0.05} gives it (0, 0.15, 0.34),
    // which Trunk's turn takes to y = -0.34, z = 0.15; height changes sign in that turn, so rib.y
    // is subtracted.
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * PI * static_cast<float>(side) / static_cast<float>(sides);
        ring.emplace_back(rib.halfWidth * std::sin(angle), rib.z, rib.halfHeight * std::cos(angle) - rib.y);
    }
    return ring;
}

/// On a layer of its own, so that a blow interrupts nothing.
void AddPresence(AnimatorController& controller, float depth) {
    AnimatorLayer& layer = controller.AddLayer("Presence");
    // Counts in the scaled root's units: a depth of 1.7 under a root scaled by 2.3 comes to 3.91.
    const Vec3 below{0, -depth, 0};
    layer.AddState("Arrive", AnimationClip::Once(1.2f).Move(FIGURE, {{0, below}, {1, {}, Ease::OutQuad}}));
    layer.AddState("Present");
    layer.AddState("Leave", AnimationClip::Once(2.5f).Move(FIGURE, {{1, below, Ease::InQuad}}));
    layer.AddTransition("Arrive", "Present").AtEnd();
    layer.AddTransitionFromAny("Leave").When(GONE);
    layer.AddAction(DAMAGE,
                    AnimationClip::Once(0.3f)
                        .Scale(FIGURE, {{0.25f, {1.15f, 0.82f, 0.92f}, Ease::OutQuad}, {1, Vec3(1)}})
                        .Move(FIGURE, {{0.25f, {0, 0, -0.18f}, Ease::OutQuad}, {1, {}}}),
                    "Present");
}

} // namespace

MeshKit::Part Trunk(MeshKit& kit, const std::vector<Rib>& ribs, Color back, Color belly, int sides) {
    std::vector<std::vector<Vec3>> rings;
    for (const Rib& rib : ribs) {
        rings.push_back(MakeRing(rib, sides));
    }
    // The turn comes before the paint, so normal.y is already the finished body's upward direction
    // when it picks belly or back.
    return kit.Loft(rings, back).Turn(90, 0, 0).Paint([=](Vec3, Vec3 normal) {
        return normal.y < -0.15f ? belly : back.Shaded(normal.y > 0.6f ? 0.9f : 1.08f);
    });
}

MeshKit::Part Crest(MeshKit& kit, std::vector<Vec2> outline, float thickness, Color color) {
    return kit.Extrude(std::move(outline), thickness, color).Turn(0, -90, 0);
}

void Eyes(MeshKit& kit, Vec3 right, Vec3 gaze, float radius, Color white) {
    kit.Ball(radius, white, 6).At(right).Glow().MirrorX();
    // The pupil reaches 0.58 + 0.62 = 1.2 radii from the eye's centre, so it stands 0.2 radii
    // proud of the white.
    kit.Ball(radius * 0.62f, palette::COAL, 5).At(right + Normalized(gaze) * (radius * 0.58f)).MirrorX();
}

SceneNode& Skeleton::AddJoint(SceneNode& parent, const std::string& name, Vec3 position,
                              const MeshKit::Recipe& recipe) const {
    SceneNode& joint = parent.AddChild(name, position);
    joint.AddComponent<MeshRenderer>(MeshKit::Shared(kind + "/" + name, recipe));
    return joint;
}

std::array<SceneNode*, 2> Skeleton::AddPair(SceneNode& parent, const std::string& name, Vec3 right,
                                            const MeshKit::Recipe& recipe) const {
    // The mesh is mirrored, not the node, so the left joint's angles are not: a clip must give it
    // the opposite yaw and roll when both sides should match.
    const auto mirrored = [&recipe](MeshKit& kit) { kit.Add(recipe).Scale(-1, 1, 1); };
    return {&AddJoint(parent, name + "Right", right, recipe),
            &AddJoint(parent, name + "Left", {-right.x, right.y, right.z}, mirrored)};
}

AnimatorLayer& AuthorEnemyAnimator(AnimatorController& controller, const EnemyClips& clips,
                                   float arrivalDepth) {
    controller.AddFloat(SPEED)
        .AddTrigger(DAMAGE)
        .AddTrigger(ATTACK)
        .AddTrigger(CALL_OFF)
        .AddBool(DEAD)
        .AddBool(GONE);
    AnimatorLayer& body = controller.AddLayer("Base");
    body.AddState("Move").Blend(SPEED, {{0, clips.idle}, {1, clips.stroll}, {CHARGE_SPEED, clips.charge}});
    body.AddState(DEAD_STATE, clips.death);
    body.AddTransitionFromAny(DEAD_STATE).When(DEAD);
    body.AddAction(ATTACK, clips.attack, "Move");
    // ATTACK here names the state that AddAction made, so the action is added first.
    body.AddTransition(ATTACK, "Move").When(CALL_OFF).Over(CALL_OFF_SECONDS);
    AddPresence(controller, arrivalDepth);
    return body;
}

SceneNode& AddFigure(SceneNode& root, const char* animator, float scale) {
    root.SetLocalScale(scale).AddComponent<Animator>(animator);
    return root.AddChild(FIGURE);
}

void AddBulk(SceneNode& figure, float height, std::initializer_list<Bulk> solids) {
    SceneNode& bulk = figure.AddChild(BULK).SetLayer(LayerMaskStruct::Enemy);
    // Cancels the scale inherited from above, read from x alone, so that scale has to be uniform
    // and set beforehand.
    bulk.SetLocalScale(1 / figure.GetWorldScale().x);
    for (const Bulk solid : solids) {
        // Round ends below the ground and above the top: as wide at the hero's feet as at his head.
        bulk.AddComponent<CapsuleCollider>(solid.radius, height + 2 * solid.radius,
                                           Vec3(solid.x, height / 2, solid.z));
    }
}

} // namespace tide
