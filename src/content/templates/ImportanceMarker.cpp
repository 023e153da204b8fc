#include "content/templates/ImportanceMarker.h"

#include "content/models/MeshKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"
#include "game/core/scene/TemplateSpawner.h"
#include "game/world/objects/CollisionChecker.h"

namespace tide {

namespace {

constexpr const char* ANIMATOR = "ImportanceMarkerAnimator";
constexpr const char* MARK = "ExclamationMark";

void BuildMark(MeshKit& kit) {
    kit.Lathe({{0, 0.24f}, {0.07f, 0.28f}, {0.15f, 0.78f}, {0, 0.88f}}, palette::GOLD, 6).Glow();
    kit.Ball(0.1f, palette::GOLD, 6).At(0, 0.05f, 0).Glow();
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
        AddModel(root, MARK, BuildMark, {0, IMPORTANCE_MARK_FOOT + 0.05f, 0}).SetLocalEuler({25, 0, 0});
    });
}

} // namespace tide
