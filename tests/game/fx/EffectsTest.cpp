/*
 * Exercises the visual components of the game in a running engine: pooled effects, linked
 * animators, wobbling bushes, floating numbers, coloured materials, billboards and parallax
 * layers. Each test builds a small scene by hand, lets a set number of frames or seconds pass, and
 * then reads the resulting node, animator or material. Components that act when enabled are added
 * to inactive nodes, so that their fields are filled before they start.
 */
#include "content/templates/Effects.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/fx/AnimationTrigger.h"
#include "game/fx/AnimatorHolder.h"
#include "game/fx/Billboards.h"
#include "game/fx/BushAnimation.h"
#include "game/fx/EffectsManager.h"
#include "game/fx/FlayingAwayNumber.h"
#include "game/fx/MaterialComponents.h"
#include "game/fx/ParallaxOffsetter.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {
namespace {

using enum EffectsManager::EffectType;
using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEffectPlaysWhereItIsAskedForAndIsUsedAgain) {
    RegisterEffects();
    EffectsManager::Init();
    SceneNode& hero = SceneNode::Create("Hero").SetPosition({5, 0, 5});
    EffectsManager::InstantiateEffect(LevelUp, hero, true);
    RunFrames(2);
    ASSERT_EQ(hero.GetChildCount(), 1);
    // The reference outlives the effect's stay under the hero, so the same node can be examined
    // after it has been put away.
    const Ref effect = hero.GetChild(0);
    EXPECT_EQ(effect->GetPosition(), hero.GetPosition());

    RunSeconds(3);
    // A finished effect leaves its parent and is switched off but not destroyed, which is what
    // allows it to be used again.
    EXPECT_EQ(hero.GetChildCount(), 0);
    EXPECT_FALSE(effect->IsActiveInHierarchy());

    EffectsManager::InstantiateEffect(LevelUp, {-9, 0, 0});
    RunFrames();
    // The particles are read from the node kept since the first request. Finding them near the new
    // position shows that the second request reused it.
    const auto& particles = effect->GetComponentInChildren<ParticleSystem>()->GetParticles();
    EXPECT_TRUE(IsNear(particles.at(0).position, {-9, 0, 0}, 0.5f));
}

TEST_F(EffectsTest, DrawsAmongTheNamesOfATypeAndReportsAnEmptyOne) {
    Template::Register("EffectsManager", [](SceneNode& root) {
        // Two entries share the type Blood, so its names form a pool to draw from, while the only
        // name for RaftWaves is empty.
        root.AddComponent<EffectsManager>().allEffects = {{Blood, "Drops"}, {RaftWaves, ""}, {Blood, "Mist"}};
    });
    EffectsManager::Init();
    ExpectError("Empty asset name for effect RaftWaves");

    std::set<std::string> names;
    // With even odds, the chance that 20 draws miss one of the two names is 2 in 2^20, about one
    // in 500,000, so a failure here points to the draw and not to bad luck.
    for (int draw = 0; draw < 20; ++draw) {
        names.insert(EffectsManager::GetAssetNameForEffect(Blood));
    }
    EXPECT_THAT(names, testing::ElementsAre("Drops", "Mist"));
    EffectsManager::InstantiateEffect(RaftWaves, Vec3());
    RunFrames(2);
}

TEST_F(EffectsTest, WornAnimatorsJoinInStepAndFollowTheHolder) {
    Assets::Author<AnimatorController>("Figure", [](AnimatorController& figure) {
        figure.AddFloat("Speed").AddBool("Chop");
        figure.AddLayer("Base").AddState("Walk", AnimationClip::Looping(1).Swing("Leg", {30, 0, 0}));
        figure.AddLayer("Tools", 0).AddState("Chop");
    });
    SceneNode& hero = SceneNode::Create("Hero");
    auto& holder = hero.AddComponent<AnimatorHolder>();
    const auto& body = hero.AddChild("Body").AddComponent<Animator>("Figure");
    // The boots start without a controller; joining the holder must give them what they need to
    // play the same state as the body.
    auto& boots = hero.AddChild("Boots").AddComponent<Animator>();
    holder.SetValue("Speed", 2.0f);
    RunSeconds(0.5);
    // Joining half a second late must copy both the parameters set so far and the playing time, or
    // the boots would walk out of step with the body.
    holder.AddChildAnimator(boots);
    RunFrames();
    EXPECT_EQ(boots.GetFloat("Speed"), 2);
    EXPECT_EQ(boots.GetCurrentState().normalizedTime, body.GetCurrentState().normalizedTime);
    // The holder answers -1 for a layer whose weight has not been set through it, although the
    // controller itself gives "Tools" a weight of 0.
    EXPECT_EQ(holder.GetLayerWeight("Tools"), -1);

    SceneNode& state = hero.AddChild("Chopping").SetActive(false);
    auto& trigger = state.AddComponent<AnimationTrigger>();
    trigger.animatorHolder = holder;
    trigger.onEnable = {AnimationTrigger::ParameterType::Bool, "Chop", true, 0, 0, "Tools", 1};
    // No value is given, so the flag falls back to false. No weight is given either, and the last
    // check shows that the layer then keeps its weight of 1.
    trigger.onDisable = {.parameterType = AnimationTrigger::ParameterType::Bool,
                         .parameterName = "Chop",
                         .layerName = "Tools"};
    state.SetActive(true);
    EXPECT_TRUE(boots.GetBool("Chop"));
    // The boots leave while "Chop" is true. The later change reaches only the body, so the boots
    // keep the value they had.
    holder.RemoveChildAnimator(boots);
    state.SetActive(false);
    EXPECT_FALSE(body.GetBool("Chop"));
    EXPECT_TRUE(boots.GetBool("Chop"));
    EXPECT_EQ(holder.GetLayerWeight("Tools"), 1);
}

TEST_F(EffectsTest, ABushEnteredTwiceWobblesOnceAndKeepsItsSize) {
    SceneNode& bush = SceneNode::Create("Bush").SetLocalScale(2);
    bush.AddComponent<BushAnimation>();
    AddBox({0, 1, 0}, Vec3(1));
    RunFrames();
    RunFrames(2, 0.0875);
    // Two steps of 0.0875 make 0.175 seconds. The wobble multiplies the bush's own scale of 2 by
    // 0.86 sideways and 1.28 upwards, giving 1.72 and 2.56.
    EXPECT_TRUE(IsNear(bush.GetLocalScale(), {1.72f, 2.56f, 1.72f}));
    // The second box arrives in the middle of the wobble. Had the stretched scale been taken as
    // the size to return to, the bush would not end at exactly 2.
    AddBox({0, 1, 0}, Vec3(1));
    RunSeconds(0.6);
    EXPECT_EQ(bush.GetLocalScale(), Vec3(2));
}

TEST_F(EffectsTest, ANumberRisesAndFadesUnlessItIsZero) {
    SceneNode& root = SceneNode::Create("Number").SetActive(false);
    SceneNode& holder = root.AddChild("Canvas");
    auto& number = root.AddComponent<FlayingAwayNumber>();
    number.canvas = holder.AddComponent<Canvas>();
    number.canvasGroup = holder.AddComponent<CanvasGroup>();
    number.text = holder.AddChild("Text").AddComponent<Text>();
    root.SetActive(true);

    number.Show(0);
    // Zero shows nothing at all, so the group is already transparent without any time passing.
    EXPECT_EQ(number.canvasGroup->alpha, 0);
    number.Show(3);
    RunSeconds(0.5);
    EXPECT_EQ(number.text->GetText(), "+3");
    // The small tolerance allows for the fade advancing in whole frames.
    EXPECT_NEAR(number.canvasGroup->alpha, 0.25f, 0.02f);
}

TEST_F(EffectsTest, AColouredMeshLeavesOthersOfItsMaterialAlone) {
    constexpr Color RED{1, 0, 0, 1};
    auto& flag = SceneNode::Create("Flag").AddComponent<MeshRenderer>();
    const auto& sail = SceneNode::Create("Sail").AddComponent<MeshRenderer>();
    auto& coloring = flag.GetNode().AddComponent<MaterialColoring>();
    coloring.coloringRenderer = flag;
    coloring.SetColor(RED);
    // The colour is read through the shared material of each renderer. The flag must therefore
    // have received a material of its own, or the sail would turn red with it.
    EXPECT_EQ(flag.GetSharedMaterial()->GetColor(property::TINT_COLOR), RED);
    EXPECT_NE(sail.GetSharedMaterial()->GetColor(property::TINT_COLOR), RED);
}

TEST_F(EffectsTest, ACameraTakesItsReplacementShaderAndTurnsItsBillboards) {
    auto& camera = SceneNode::Create("Camera").SetLocalEuler({40, 90, 0}).AddComponent<Camera>();
    camera.GetNode().AddComponent<CameraShaderReplace>();
    SceneNode& sign = SceneNode::Create("Sign");
    sign.AddComponent<WorldSpaceBillboard>().camera = camera;
    RunFrames(2);
    EXPECT_EQ(camera.replacementShader, Shader::Unlit);
    // The sign takes the direction in which the camera looks, and is not turned towards the
    // camera's position.
    EXPECT_TRUE(IsNear(sign.GetForward(), camera.GetNode().GetForward()));
}

TEST_F(EffectsTest, AParallaxLayerSlidesAsItsViewScrolls) {
    SceneNode& window = SceneNode::Create("Window");
    RectTransform::Of(window).SetSize({100, 100});
    RectTransform& content = RectTransform::Of(window.AddChild("Content"));
    content.SetSize({300, 300});
    auto& view = window.AddComponent<ScrollView>();
    view.content = content;
    view.horizontal = true;
    auto& clouds = SceneNode::Create("Clouds").AddComponent<ParallaxOffsetter>();
    clouds.viewport = view;
    clouds.offset = {40, -80};
    view.SetNormalizedPosition({1, 0.25f});
    RunSeconds(0.1);
    // The offset is scaled by the scroll position on each axis: 40 times 1 is 40, and -80 times
    // 0.25 is -20.
    EXPECT_TRUE(IsNear(clouds.GetNode().GetLocalPosition(), {40, -20, 0}));
}

} // namespace
} // namespace tide
