/*
 * Registers the template of a floating mark: a root with the spawner, the interaction behaviour
 * and the animator, and a child model that the animation moves. The controller is authored under
 * the same name that the animator asks for.
 */
#include "content/templates/ImportanceMarker.h"

#include "content/models/MeshKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/world/objects/CollisionChecker.h"

namespace tide {

namespace {

constexpr const char* ANIMATOR = "ImportanceMarkerAnimator";
// Names both the model's node and the target of the bob clip, so the two must stay the same or the
// mark hangs still.
constexpr const char* MARK = "ExclamationMark";

void BuildMark(MeshKit& kit) {
    kit.Lathe({{0, 0.24f}, {0.07f, 0.28f}, {0.15f, 0.78f}, {0, 0.88f}}, palette::GOLD, 6).Glow();
    kit.Ball(0.1f, palette::GOLD, 6).At(0, 0.05f, 0).Glow();
}

/// Lit as any part, but drawn over the shape of a figure that stands behind it.
std::shared_ptr<Material> SignMaterial() {
    return Material::Shared("Sign", Shader::Lit, [](Material& sign) { sign.SetFloat(property::IS_SIGN, 1); });
}

} // namespace

void RegisterImportanceMarker() {
    Assets::Author<AnimatorController>(ANIMATOR, [](AnimatorController& marker) {
        marker.AddLayer("Base").AddState("Bob", AnimationClip::Looping(1.2f).Bob(MARK, {0, 0.12f, 0}));
    });
    Template::Register(IMPORTANCE_MARKER_TEMPLATE, [](SceneNode& root) {
        root.AddComponent<TemplateSpawner>();
        root.AddComponent<ImportantInteractionObjectBeh>();
        root.AddComponent<Animator>(ANIMATOR);
        // The dot's centre is at 0.05 and its radius is 0.1, so it reaches 0.05 below the node.
        // Adding 0.05 brings its lowest point to the promised 1.45, before the tilt.
        SceneNode& mark = AddModel(root, MARK, BuildMark, {0, IMPORTANCE_MARK_FOOT + 0.05f, 0});
        mark.SetLocalEuler({25, 0, 0});
        mark.GetComponent<MeshRenderer>()->SetSharedMaterial(SignMaterial());
    });
}

} // namespace tide
