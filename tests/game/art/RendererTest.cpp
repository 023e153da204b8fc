/*
 * Draws small scenes off screen, reads the picture back and judges its pixels by colour. A test
 * places models, figures, particles or canvases in the fixture's scene, may choose a quality
 * level, and calls Draw, which runs the engine, draws and refreshes the shot. Samples are then
 * taken from that shot, mostly at world points projected through the game's camera, so a change in
 * the scene is seen only after another Draw. Several tests switch quality within one scene and so
 * also check that nothing stale survives the switch.
 */
#include "engine/render/Renderer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"

#include "content/models/MeshKit.h"
#include "content/models/RaftFloor.h"
#include "content/scenes/SeaAndSky.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "platform/window/OffscreenContext.h"
#include "support/EngineTest.h"

#include <array>

namespace tide {

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 270;
// Tests of cached meshes and shadows first draw this many frames with nothing changing, so that
// what they change or measure next is already cached.
constexpr int FRAMES_TO_BE_CACHED = 8;
constexpr Color RED{1, 0, 0};

// A range, not an exact match, because light and shade alter the colour that a mesh was given.
// Green and blue must both stay under 0.1, so even a thin veil of white makes this fail.
bool IsRed(Color color) {
    return color.r > 0.4f && color.g < 0.1f && color.b < 0.1f;
}

bool IsWater(Color color) {
    return color.b > 0.5f && color.r < 0.4f;
}

/// The open sea under the game's camera, drawn off screen.
class RendererTest : public EngineTest {
protected:
    // The body runs after the members below are built. The size must equal that of the context,
    // since GetColorAt turns projected points straight into pixels of the shot.
    RendererTest() { Screen::SetSize(WIDTH, HEIGHT); }

    // Each round runs the engine before it draws, so whatever the test changed beforehand is in
    // the picture. Only the last frame is read back; the earlier ones serve to let caches and held
    // pictures settle.
    void Draw(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            renderer->DrawFrame();
        }
        shot = renderer->ReadPixels();
    }

    // Gives the colour of whatever is drawn in front at that point, which need not be the thing
    // placed there. Screen points count y from the bottom and the shot counts rows from the top,
    // hence the flip: y 0 becomes row 269. The point must lie in view.
    [[nodiscard]] Color GetColorAt(Vec3 point) const {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        return shot.GetPixel(FloorToInt(pixel.x), HEIGHT - 1 - FloorToInt(pixel.y));
    }

    // One unit wide. All these cubes share one name and one recipe, as models are kept by name; a
    // cube of another shape would need a name of its own.
    SceneNode& AddRedCube(Vec3 position) {
        return AddModel(
            root, "Cube",
            [](MeshKit& kit) {
                kit.Box({1, 1, 1}, RED);
            },
            position);
    }

    // Members are built in this order and destroyed in reverse, so the renderer is made after the
    // context exists and is gone before the context is.
    OffscreenContext context{WIDTH, HEIGHT};
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
    SeaAndSky outdoors = AddSeaAndSky(Scenes::GetCurrent());
    Camera& camera = AddWorldCamera(SceneNode::Create("Camera"));
    SceneNode& root = SceneNode::Create("Things");
    Screenshot shot;
};

} // namespace

TEST_F(RendererTest, ARaftLiesInFoamAndShallowsOnADeepSeaAtEveryQuality) {
    AddRaftFloor(root, 0);
    // The order steps both up and down in quality, so each level is also checked after a switch
    // from another.
    for (const auto level : {Quality::Level::Low, Quality::Level::High, Quality::Level::Medium}) {
        Quality::SetLevel(level);
        Draw();
        const Color deck = GetColorAt({});
        // The floor tile is about 2 wide, with its edge near x = -1. The samples move outward from
        // there: foam at -1.12, shallows at -2.4 and the deep sea at -7.
        const Color deep = GetColorAt({-7, WATER_LINE, 2});
        EXPECT_GT(deck.r, deck.b + 0.3f);
        EXPECT_GT(GetColorAt({-1.12f, WATER_LINE, -0.3f}).r, 0.8f) << "foam";
        // Compared with the deep water of the same shot rather than with a fixed value, so a level
        // may tint the whole sea without failing here.
        EXPECT_GT(GetColorAt({-2.4f, WATER_LINE, 0}).g, deep.g + 0.08f) << "shallows";
        EXPECT_TRUE(IsWater(deep));
    }
}

TEST_F(RendererTest, TheHeroAndWhatHeWearsShowThroughWhatStandsBeforeThemAndNothingElseDoes) {
    // Against the camera's view direction, so adding a multiple of it to a point puts a thing
    // between that point and the camera.
    const Vec3 towardCamera = -camera.GetNode().GetForward();
    const auto addCanopyBefore = [&](Vec3 point) {
        AddModel(
            root, "Canopy",
            [](MeshKit& kit) {
                kit.Box({2.5f, 2.5f, 2.5f}, Color::Hex(0x5DAA4B));
            },
            point + towardCamera * 4.0f);
    };
    const Vec3 hidden{-3, 0, 0};
    const Vec3 hiddenGear{0, 0, 0};
    const Vec3 hiddenCrate{3, 0, 0};
    const Vec3 inTheOpen{0, 0, -4};
    // The layer decides who shows through: Player and Equipment do, while the crate, left on its
    // default layer, has to stay hidden.
    AddRedCube(hidden).SetLayerRecursively(LayerMaskStruct::Player);
    AddRedCube(hiddenGear).SetLayerRecursively(LayerMaskStruct::Equipment);
    AddRedCube(hiddenCrate);
    AddRedCube(inTheOpen).SetLayerRecursively(LayerMaskStruct::Player);
    for (const Vec3 point : {hidden, hiddenGear, hiddenCrate}) {
        addCanopyBefore(point);
    }
    for (const auto level : {Quality::Level::Low, Quality::Level::High}) {
        Quality::SetLevel(level);
        Draw(2);
        // The crate is red, so a clearly green pixel here means that nothing of it came through.
        const Color canopy = GetColorAt(hiddenCrate);
        EXPECT_GT(canopy.g, canopy.b + 0.2f) << "the crate stays behind the canopy";
        for (const Vec3 point : {hidden, hiddenGear}) {
            const Color shape = GetColorAt(point);
            // The cube is red and the canopy green, so a pixel that leans to blue can come from
            // neither; it is the shape drawn over the canopy.
            EXPECT_GT(shape.b, shape.r + 0.15f) << "the hero's shape shows at " << point.x;
            EXPECT_GT(shape.b, shape.g) << point.x;
        }
        EXPECT_TRUE(IsRed(GetColorAt(inTheOpen))) << "in the open he is drawn as he is";
    }
}

TEST_F(RendererTest, ALowThingRightBeforeTheHeroHidesHisFeetPlainlyAndNothingRightBeforeHimHidesMore) {
    const Color wood = Color::Hex(0x8A5A2B);
    // As tall as the hero, standing on the deck; his front a hand's breadth behind each thing before him.
    AddModel(root, "Hero",
             [](MeshKit& kit) {
                 // Raised by half its height, so that the feet stand at y = 0. The front face lies
                 // at z = -0.3, where the samples below are taken.
                 kit.Box({0.6f, 1.8f, 0.6f}, RED).At(0, 0.9f, 0);
             },
             {})
        .SetLayerRecursively(LayerMaskStruct::Player);
    // Takes the height of the upper edge and places the centre half the bar's height lower: a top
    // of 0.5 and a height of 0.5 give a centre at 0.25. Without a material the bar keeps the one
    // that AddModel gave it.
    const auto addBar = [&](float top, float height, const std::shared_ptr<Material>& material) {
        SceneNode& bar = AddModel(root, "Bar",
                                  [wood, height](MeshKit& kit) {
                                      kit.Box({2.5f, height, 0.1f}, wood);
                                  },
                                  {0, top - height / 2, -0.5f});
        if (material) {
            bar.GetComponentInChildren<MeshRenderer>()->SetSharedMaterial(material);
        }
    };
    auto outlined = std::make_shared<Material>("Outlined", Shader::Outlined);
    outlined->SetColor(property::OUTLINE_COLOR, Color::White());
    // Wide on purpose: the last check samples at 1.7, just above the rail's top at 1.6, where such
    // an outline could cross the hero.
    outlined->SetFloat(property::OUTLINE_WIDTH, 0.3f);
    addBar(0.5f, 0.5f, nullptr);  // A box's wall at his feet.
    addBar(1.6f, 0.1f, outlined); // A rail before his chest, as the thing that his hand would use.
    Draw(2);
    const Color feet = GetColorAt({0, 0.2f, -0.3f});
    EXPECT_GT(feet.r, feet.b + 0.2f) << "the wall, not the hero's shape, shows before his feet";
    const Color chest = GetColorAt({0, 1.3f, -0.3f});
    EXPECT_GT(chest.b, chest.r + 0.15f) << "his shape shows through the rail before his chest";
    EXPECT_TRUE(IsRed(GetColorAt({0, 1.7f, -0.3f}))) << "and the rail's outline does not cross him";
}

TEST_F(RendererTest, TheHeroShowsThroughAnOutlinedPieceAsThroughAnyOtherAndOnlyWhereItHidesHim) {
    const Vec3 towardCamera = -camera.GetNode().GetForward();
    // Returns the renderer, so that one of two otherwise equal boxes can be given the outlined
    // material.
    const auto addBoxBefore = [&](Vec3 point) -> MeshRenderer& {
        SceneNode& box = AddModel(
            root, "Box",
            [](MeshKit& kit) {
                kit.Box({2.5f, 2.5f, 2.5f}, Color::Hex(0x8A5A2B));
            },
            point + towardCamera * 4.0f);
        return *box.GetComponentInChildren<MeshRenderer>();
    };
    const Vec3 behindOutlined{-3, 0, 0};
    const Vec3 behindPlain{3, 0, 0};
    const Vec3 inTheOpen{0, 0, -4};
    for (const Vec3 point : {behindOutlined, behindPlain, inTheOpen}) {
        AddRedCube(point).SetLayerRecursively(LayerMaskStruct::Player);
    }
    // What he wears hides part of him, as the hero's own parts do.
    AddRedCube(inTheOpen + towardCamera * 1.2f).SetLayerRecursively(LayerMaskStruct::Equipment);
    auto outlined = std::make_shared<Material>("Outlined", Shader::Outlined);
    outlined->SetColor(property::OUTLINE_COLOR, Color::White());
    addBoxBefore(behindOutlined).SetSharedMaterial(outlined);
    addBoxBefore(behindPlain);
    for (const auto level : {Quality::Level::Low, Quality::Level::High}) {
        Quality::SetLevel(level);
        Draw(2);
        const Color shape = GetColorAt(behindPlain);
        // Asserted first, because two equal pixels would prove nothing if the plain box showed no
        // shape either.
        ASSERT_GT(shape.b, shape.r + 0.15f) << "the hero's shape shows through the plain box";
        // Exact equality: the outline may not tint, dim or hide the shape at all.
        EXPECT_EQ(GetColorAt(behindOutlined), shape) << "and just so through the outlined one";
        // The gear stands 1.2 nearer the camera than the hero's cube and covers part of it. Were
        // gear counted as something that hides him, his bluish shape would be painted over it.
        EXPECT_TRUE(IsRed(GetColorAt(inTheOpen))) << "in the open he and his gear are drawn as they are";
    }
}

// A mark hung in front of a tall figure shows over it: the figure's shape, drawn wherever something nearer
// hides it, would cover the mark too.
TEST_F(RendererTest, AMarkInFrontOfAFigureShowsAsWellAsWithNoFigureBehindIt) {
    constexpr Color GOLD{1, 0.8f, 0};
    const Vec3 towardCamera = -camera.GetNode().GetForward();
    SceneNode& figure = AddModel(root, "Tall",
                                 [](MeshKit& kit) {
                                     kit.Box({2.5f, 4, 2.5f}, RED);
                                 },
                                 {0, 0, -1});
    figure.SetLayerRecursively(LayerMaskStruct::Enemy);
    SceneNode& mark = AddModel(
        root, "Mark", [GOLD](MeshKit& kit) { kit.Ball(0.3f, GOLD, 6).Glow(); },
        Vec3{0, 2.4f, -1} + towardCamera * 2.0f);
    auto sign = std::make_shared<Material>("Sign", Shader::Lit);
    // This flag is what the test is about; apart from it the sign is an ordinary lit material.
    sign->SetFloat(property::IS_SIGN, 1);
    mark.GetComponent<MeshRenderer>()->SetSharedMaterial(sign);
    // Draws afresh, then counts the gold pixels of the whole picture. The red figure fails the
    // test for green and the sea fails the one for blue, so what is counted is the mark.
    const auto countGold = [&] {
        Draw(2);
        int count = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const Color color = shot.GetPixel(x, y);
                count += color.r > 0.7f && color.g > 0.5f && color.b < 0.3f ? 1 : 0;
            }
        }
        return count;
    };
    for (const auto level : {Quality::Level::Low, Quality::Level::High}) {
        Quality::SetLevel(level);
        // The figure is switched off and on rather than added later, so the mark itself is the
        // same in both counts and they can be compared.
        figure.SetActive(false);
        const int alone = countGold();
        figure.SetActive(true);
        const int beforeFigure = countGold();
        ASSERT_GT(alone, 30) << "the mark shows with nothing behind it";
        // Leaves room for a tenth to be lost: 50 pixels alone demand at least 45. The product
        // comes before the division, since 9 / 10 in whole numbers is 0.
        EXPECT_GE(beforeFigure, alone * 9 / 10) << "and just as much in front of the figure";
    }
}

// The hero is seen as himself through an umbrella or a canopy before him, not as his shape alone; what
// stands before anyone else, or before the hero but off his figure, or low at his feet, stays whole.
TEST_F(RendererTest, WhatStandsBeforeTheHeroThinsOutRoundHimAndNowhereElse) {
    const Color wood = Color::Hex(0x8A5A2B);
    const Vec3 towardCamera = -camera.GetNode().GetForward();
    const Vec3 across = camera.GetNode().GetRight();
    const auto addFigure = [&](Vec3 at) -> SceneNode& {
        SceneNode& figure = AddModel(
            root, "Figure",
            [](MeshKit& kit) {
                kit.Box({0.6f, 1.8f, 0.6f}, RED).At(0, 0.9f, 0);
            },
            at);
        // All the figures are on the Player layer, so each shows at least its shape when hidden.
        // What sets the hero apart is the tag \"Player\", which the loop below moves from one
        // figure to another.
        figure.SetLayerRecursively(LayerMaskStruct::Player);
        return figure;
    };
    // Named by size, as models are kept by name.
    const auto addBox = [&](const char* name, Vec3 at, Vec3 size) {
        AddModel(
            root, name, [wood, size](MeshKit& kit) { kit.Box(size, wood); }, at);
    };
    const Vec3 hero{-3, 0, 0};
    const Vec3 someoneElse{3, 0, 0};
    SceneNode& theHero = addFigure(hero);
    addFigure(someoneElse);
    for (const Vec3 at : {hero, someoneElse}) {
        addBox("Box", at + Vec3(0, 0.9f, 0) + towardCamera * 4.0f, {2.5f, 2.5f, 2.5f});
    }
    const Vec3 inTheOpen{0, 0, -2};
    SceneNode& heroLater = addFigure(inTheOpen); // The hero again, with a low box at his feet.
    // The box is 0.4 tall with its centre at 0.2, so it stands on the deck and reaches no higher
    // than the figure's shins.
    addBox("LowBox", inTheOpen + Vec3(0, 0.2f, -1.2f), {1.5f, 0.4f, 0.6f});
    // The share of red pixels in a block of 9 by 9 round the point, so 41 of the 81 are enough to
    // pass 0.5. A share is used because the thinned box need not clear every pixel, and one sample
    // could fall on a remnant.
    const auto shareRedRound = [&](Vec3 point) {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        int red = 0;
        int all = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                red += static_cast<int>(
                    IsRed(shot.GetPixel(FloorToInt(pixel.x) + dx, HEIGHT - 1 - FloorToInt(pixel.y) + dy)));
                ++all;
            }
        }
        return static_cast<float>(red) / static_cast<float>(all);
    };
    const Vec3 middle{0, 0.9f, 0};
    const Vec3 feet = inTheOpen + Vec3(0, 0.2f, -1.2f);
    for (const auto level : {Quality::Level::Low, Quality::Level::High}) {
        Quality::SetLevel(level);
        // One figure carries the tag at a time, and it is moved before each Draw.
        theHero.SetTag("Player");
        heroLater.SetTag("");
        Draw(2);
        // Kept from the shot in which this figure is not the hero. After the tag moves to him the
        // same pixel must be unchanged, which shows that the low box does not thin out.
        const Color feetOfSomeoneElse = GetColorAt(feet);
        EXPECT_GT(shareRedRound(hero + middle), 0.5f) << "the hero is seen as himself through the box";
        // An exact comparison is sound here, as no red pixels give 0 / 81.
        EXPECT_EQ(shareRedRound(someoneElse + middle), 0.0f) << "anyone else only as his shape";
        // The figure reaches 0.3 to each side and the box 1.25, so 1.1 to the left is off the hero
        // but still on the box.
        const Color beside = GetColorAt(hero + middle - across * 1.1f);
        EXPECT_GT(beside.r, beside.b + 0.2f) << "the box beside the hero stays whole";
        theHero.SetTag("");
        heroLater.SetTag("Player");
        Draw(2);
        EXPECT_EQ(GetColorAt(feet), feetOfSomeoneElse) << "the low box at the hero's feet stays whole";
    }
}

TEST_F(RendererTest, ParticlesBeforeTheHeroLeaveHimShowingAndHideAnythingElse) {
    const Color green = Color::Hex(0x2FB34A);
    const Vec3 towardCamera = -camera.GetNode().GetForward();
    const auto addSprayBefore = [&](Vec3 point, int layer) {
        // A burst of one particle with no variety, a long life and the same size and colour at
        // start and end, so it looks the same in whichever frame is sampled.
        root.AddChild("Spray", point + towardCamera * 1.5f)
            .SetLayer(layer)
            .AddComponent<ParticleSystem>(ParticleSettings{.burst = 1,
                                                           .lifetime = 100,
                                                           .startSize = 1.2f,
                                                           .endSize = 1.2f,
                                                           .startColor = green,
                                                           .endColor = green,
                                                           .variety = 0,
                                                           .glows = true});
    };
    struct Case {
        const char* what;
        Vec3 point;
        int cubeLayer;
        int sprayLayer;
        bool showsRed;
    };
    // The first two cases differ in what stands behind the spray, the first and the last in the
    // layer of the spray itself: on the Player layer it counts as the hero's own and is not
    // thinned out.
    const std::array cases{
        Case{"a spray before the hero", {-3, 0, 0}, LayerMaskStruct::Player, 0, true},
        Case{"a spray before a crate", {0, 0, 0}, 0, 0, false},
        Case{"the hero's own spray", {3, 0, 0}, LayerMaskStruct::Player, LayerMaskStruct::Player, false},
    };
    for (const Case& each : cases) {
        AddRedCube(each.point).SetLayerRecursively(each.cubeLayer);
        addSprayBefore(each.point, each.sprayLayer);
    }
    Draw(2);
    for (const Case& each : cases) {
        const Color seen = GetColorAt(each.point);
        EXPECT_EQ(IsRed(seen), each.showsRed) << each.what;
        // Green must show exactly where red does not, so a case cannot pass by showing neither the
        // cube nor the spray.
        EXPECT_EQ(seen.g > 0.4f, !each.showsRed) << each.what;
    }
}

TEST_F(RendererTest, APanelHidesOnlyWhatIsBehindItAndLeavesNoHoleWhenItGoes) {
    AddRedCube({});
    AddRedCube({8, 0, 0});
    SceneNode& canvas = SceneNode::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& panel = canvas.AddChild("Panel").AddComponent<Image>();
    panel.GetRectTransform().SetSize({1200, 1000});
    for (const auto level : {Quality::Level::Low, Quality::Level::High}) {
        Quality::SetLevel(level);
        panel.SetColor(Color::White());
        Draw(2);
        EXPECT_EQ(GetColorAt({}), Color::White());
        EXPECT_TRUE(IsRed(GetColorAt({8, 0, 0})));
        // A row near the top edge of the picture, above the panel, where the sea must still be
        // drawn.
        EXPECT_TRUE(IsWater(shot.GetPixel(WIDTH / 2, 8)));

        // One frame has to be enough to bring back the world behind the panel. The veil is red
        // because a tenth of white would lift green and blue to at least 0.1, which IsRed refuses.
        panel.SetColor({1, 0, 0, 0.1f});
        Draw();
        EXPECT_TRUE(IsRed(GetColorAt({})));
    }
}

// The cube stands beside the window, in the margin. Moving it away between draws tells a live
// margin, where it vanishes, from a held one, where it stays.
TEST_F(RendererTest, OnLowTheWorldInTheMarginOfALargeWindowIsHeldStillWhileTheWindowStands) {
    SceneNode& cube = AddRedCube({8, 0, 0});
    SceneNode& canvas = SceneNode::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& window = canvas.AddChild("Window").AddComponent<Image>();
    window.GetRectTransform().SetSize({1600, 1000});
    const auto moveCubeAway = [&] { cube.SetPosition({8, 0, 30}); };
    const auto bringCubeBack = [&] { cube.SetPosition({8, 0, 0}); };

    Quality::SetLevel(Quality::Level::High);
    Draw(2);
    moveCubeAway();
    Draw(2);
    EXPECT_FALSE(IsRed(GetColorAt({8, 0, 0}))) << "high quality draws the margin afresh";

    // The cube must be back and drawn before it is moved again, or the held picture would not
    // contain it.
    bringCubeBack();
    Quality::SetLevel(Quality::Level::Low);
    Draw(3);
    ASSERT_TRUE(IsRed(GetColorAt({8, 0, 0})));
    moveCubeAway();
    Draw(2);
    EXPECT_TRUE(IsRed(GetColorAt({8, 0, 0}))) << "the margin is held while the window stands";
    // The window itself is still drawn over the held margin.
    EXPECT_EQ(shot.GetPixel(WIDTH / 2, HEIGHT / 2), Color::White());

    // The smaller window has to release the held picture within a single frame.
    window.GetRectTransform().SetSize({1000, 1000});
    Draw();
    EXPECT_FALSE(IsRed(GetColorAt({8, 0, 0}))) << "a smaller window shows the live world";

    bringCubeBack();
    window.GetRectTransform().SetSize({1600, 1000});
    // With the canvas off, the two frames show the whole world with the cube in place. The window
    // then opens for one frame before the cube leaves, so the picture held must be the one from
    // the opening.
    canvas.SetActive(false);
    Draw(2);
    canvas.SetActive(true);
    Draw();
    moveCubeAway();
    Draw();
    EXPECT_TRUE(IsRed(GetColorAt({8, 0, 0}))) << "the world drawn before the window opened is held";
}

TEST_F(RendererTest, BehindAFullScreenCoverTheWorldIsDrawnOnlyPartByPartAtFirstAndShowsWhenItLifts) {
    // Destroyed while the cover is up and the world is still being drawn part by part, so the
    // renderer must cope with a thing that goes before its turn.
    SceneNode& goneBeforeTheCoverLifts = AddRedCube({3, 0, 0});
    AddRedCube({});
    SceneNode& canvas = SceneNode::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& cover = canvas.AddChild("Cover").AddComponent<Image>();
    cover.GetRectTransform().SetSize({4000, 4000});
    Draw();
    goneBeforeTheCoverLifts.Destroy();
    const auto countWorldDraws = [&](int frames) {
        int draws = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Draw();
            // The cover takes one draw call of its own; whatever is left belongs to the world.
            draws += renderer->GetStats().drawCalls - 1;
        }
        return draws;
    };
    EXPECT_GT(countWorldDraws(8), 0) << "the world's shaders are built behind the cover";
    // These four frames follow the eight above, so the world's drawing must be over by then. Fewer
    // frames in the first count could let some of it spill into this one.
    EXPECT_EQ(countWorldDraws(4), 0) << "then nothing unseen is drawn";

    cover.SetColor({1, 1, 1, 0.5f});
    Draw();
    EXPECT_GT(GetColorAt({}).r, 0.6f);
    // Half white over a green of 0.1 gives 0.55, so the cube stays under the limit.
    EXPECT_LT(GetColorAt({}).g, 0.7f) << "the cube shows through the lifting cover";
}

TEST_F(RendererTest, AFullScreenCoverIsDrawnOnTheScreenWhileACameraDrawsAPicture) {
    auto& portrait = SceneNode::Create("Portrait").AddComponent<Camera>();
    portrait.targetTexture = std::make_shared<RenderTexture>(64, 64);
    SceneNode& canvas = SceneNode::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& cover = canvas.AddChild("Cover").AddComponent<Image>();
    cover.GetRectTransform().SetSize({4000, 4000});
    cover.SetColor(RED);
    // Twelve frames are as many as the test above counts before and after the world's drawing
    // stops. The later change from red to white then shows whether the cover still reaches the
    // screen, since a stale picture would stay red.
    Draw(12);
    cover.SetColor(Color::White());
    Draw(2);
    EXPECT_EQ(shot.GetPixel(WIDTH / 2, HEIGHT / 2), Color::White());
}

TEST_F(RendererTest, CachedMeshesAndShadowsFollowEveryChange) {
    AddModel(root, "Ground", [](MeshKit& kit) { kit.Disc(8, Color::White()); });
    SceneNode& cube = AddRedCube({0, 2, 0});
    const Vec3 sunward = outdoors.sun.GetNode().GetForward();
    const auto expectCubeAt = [&](Vec3 position, bool isThere) {
        EXPECT_EQ(IsRed(GetColorAt(position)), isThere);
        // Follows the sunlight from the cube down to y = 0. With a height of 2 and a direction
        // whose y is -0.8, the factor is -2.5, so the point moves 2.5 along the light and lands on
        // the ground. The white disc is brighter than 0.8 in sunlight and darker in shadow.
        EXPECT_EQ(GetColorAt(position - sunward * (position.y / sunward.y)).r < 0.8f, isThere)
            << "its shadow";
    };
    Draw(FRAMES_TO_BE_CACHED);
    expectCubeAt({0, 2, 0}, true);

    // Each change from here on gets a single frame, so a cached mesh or shadow that lags behind by
    // even one is caught.
    cube.SetActive(false);
    Draw();
    expectCubeAt({0, 2, 0}, false);

    cube.SetActive(true);
    Draw();
    // A negative scale mirrors the cube and so reverses its winding, on top of the move.
    cube.SetPosition({-4, 2, 0}).SetLocalScale({-1, 1, 1});
    Draw();
    expectCubeAt({0, 2, 0}, false);
    expectCubeAt({-4, 2, 0}, true);

    cube.SetPosition({-4, 2, 3});
    Draw();
    expectCubeAt({-4, 2, 0}, false);
    expectCubeAt({-4, 2, 3}, true);

    // Takes the cube's new layer alone out of the camera's mask. The check expects its shadow to
    // go as well.
    camera.cullingMask = ~MaskOfLayer(cube.SetLayer(3).GetLayer());
    Draw();
    expectCubeAt({-4, 2, 3}, false);
}

TEST_F(RendererTest, LowQualityShowsTheLightBuildAndItsShadowUntilTheLevelChanges) {
    AddModel(root, "Ground", [](MeshKit& kit) { kit.Disc(8, Color::White()); });
    AddModel(root, "Pillar",
             [](MeshKit& kit) {
                 // Centred at y = 2, the full pillar spans 0 to 4 and the light one 1.5 to 2.5.
                 // The sample at 3.8 therefore meets the full build alone, and so does the shadow
                 // cast from that height.
                 kit.Box({1, kit.IsLight() ? 1.0f : 4.0f, 1}, RED, 0);
             },
             {0, 2, 0});
    const Vec3 sunward = outdoors.sun.GetNode().GetForward();
    const Vec3 top{0, 3.8f, 0};
    // Low comes twice, so the cached meshes and shadows must be replaced on the way up and again
    // on the way down.
    for (const auto level : {Quality::Level::Low, Quality::Level::Medium, Quality::Level::Low}) {
        Quality::SetLevel(level);
        Draw(FRAMES_TO_BE_CACHED);
        const bool isFull = level != Quality::Level::Low;
        EXPECT_EQ(IsRed(GetColorAt(top)), isFull);
        EXPECT_EQ(GetColorAt(top - sunward * (top.y / sunward.y)).r < 0.8f, isFull) << "its shadow";
    }
}

TEST_F(RendererTest, MaterialsAndGradingChangeTheLook) {
    auto& cube = *AddRedCube({0, 1, 0}).GetComponent<MeshRenderer>();
    // The cube ends at x = 0.5, so this point is 0.18 beyond it: sea at first, then inside an
    // outline of 0.4.
    const Vec3 beside{0.68f, 1, 0};
    Draw(FRAMES_TO_BE_CACHED);
    EXPECT_TRUE(IsWater(GetColorAt(beside)));

    cube.SetSharedMaterial(std::make_shared<Material>("Outlined", Shader::Outlined));
    cube.GetSharedMaterial()->SetColor("outlineColor", {1, 1, 0}).SetFloat("outlineWidth", 0.4f);
    Draw();
    // An exact match, so the outline must come out in its plain colour, without light or shade.
    EXPECT_EQ(GetColorAt(beside), (Color{1, 1, 0}));
    EXPECT_TRUE(IsRed(GetColorAt({0, 1, 0})));

    cube.SetSharedMaterial(std::make_shared<Material>("Preview", Shader::Ghost));
    cube.GetSharedMaterial()->SetColor("tintColor", RED.WithAlpha(0.5f));
    Draw();
    EXPECT_GT(GetColorAt({0, 1, 0}).r, 0.35f);
    EXPECT_GT(GetColorAt({0, 1, 0}).b, 0.25f) << "the sea shows through";

    root.AddComponent<GradingVolume>().saturation = 0;
    Draw();
    // Without saturation the channels must meet. The point shows sea again, since the outline went
    // with the old material, and the sea is otherwise far bluer than it is red.
    EXPECT_NEAR(GetColorAt(beside).r, GetColorAt(beside).b, 0.02f);
}

// A piece dragged onto a chest: the part that the chest hides shows through it, fainter than a ghost in the
// open.
TEST_F(RendererTest, AGhostShowsThroughWhatHidesItFainter) {
    const Vec3 hidden{0, 1, 0};
    const Vec3 inTheOpen{3, 1, 0};
    AddModel(
        root, "Chest",
        [](MeshKit& kit) {
            kit.Box({1.5f, 1.5f, 1.5f}, Color{0.9f, 0.9f, 0.9f});
        },
        hidden - camera.GetNode().GetForward() * 3.0f);
    // A picture of the chest before the ghosts are added, to compare its brightness with later.
    Draw();
    const Color chest = GetColorAt(hidden);
    auto preview = std::make_shared<Material>("Preview", Shader::Ghost);
    preview->SetColor("tintColor", RED.WithAlpha(0.5f));
    for (const Vec3 point : {hidden, inTheOpen}) {
        AddRedCube(point).GetComponent<MeshRenderer>()->SetSharedMaterial(preview);
    }
    Draw();
    const Color behind = GetColorAt(hidden);
    const Color open = GetColorAt(inTheOpen);
    // Red minus green measures the ghost's tint. The chest is a neutral grey and adds almost
    // nothing to it, so the difference comes from the ghost.
    EXPECT_GT(behind.r, behind.g + 0.1f) << "the chest shows it";
    EXPECT_GT(behind.g, chest.g * 0.5f) << "and stays in sight";
    EXPECT_GT(open.r - open.g, behind.r - behind.g + 0.1f) << "fainter behind";
}

TEST_F(RendererTest, ACamerasPictureShowsUprightOnACanvas) {
    // Far to the side of the main camera's view, so red on the screen can come only through the
    // picture. The cube is a unit higher than the portrait camera and must appear in the upper
    // half; an upturned picture would put it in the lower.
    AddRedCube({100, 1, 5});
    auto& portrait = SceneNode::Create("Portrait").SetPosition({100, 0, 0}).AddComponent<Camera>();
    portrait.backdrop = Backdrop::Color;
    portrait.targetTexture = std::make_shared<RenderTexture>(64, 64);
    root.AddComponent<Canvas>();
    auto& image = root.AddChild("Picture").AddComponent<Image>();
    image.SetTexture(portrait.targetTexture);
    image.GetRectTransform().SetSize({1080, 1080});
    Draw();
    EXPECT_TRUE(IsRed(shot.GetPixel(WIDTH / 2, HEIGHT / 4)));
    EXPECT_TRUE(IsWater(shot.GetPixel(WIDTH / 2, HEIGHT * 3 / 4))) << "the rest of the picture is clear";
}

TEST_F(RendererTest, ManyMeshesTakeFewDrawCalls) {
    // A grid of 13 columns, 2 apart: cell 14 lands at x = -10, z = -10. The variants take turns,
    // so the floors are not all one mesh.
    for (int cell = 0; cell < 150; ++cell) {
        AddRaftFloor(root, cell % RAFT_FLOOR_VARIANTS)
            .SetPosition({cell % 13 * 2 - 12, 0, cell / 13 * 2 - 12});
    }
    Draw(FRAMES_TO_BE_CACHED);
    // Guards the next check, which an almost empty picture would pass too.
    EXPECT_GT(renderer->GetStats().triangles, 5000);
    EXPECT_LT(renderer->GetStats().drawCalls, 30);
}

TEST_F(RendererTest, AMissingShaderIsOneErrorAndTheRestIsDrawn) {
    const TemporaryFolder folder;
    std::filesystem::copy(GetProjectAssets() / "shaders", folder.GetPath() / "shaders");
    std::filesystem::remove(folder.GetPath() / "shaders/lit.frag");
    // Must come before the first Draw, so that the shader is looked for in the folder that lacks
    // it.
    Assets::SetFolder(folder.GetPath());
    AddRedCube({});
    Draw(2);
    ExpectError("lit.frag");
    // Two frames were drawn, so the error may not be repeated with each one.
    EXPECT_EQ(Log::GetErrorCount(), 1);
    EXPECT_TRUE(IsWater(GetColorAt({})));
}

} // namespace tide
