/*
 * Builds the screen's triangles from a tree of canvas elements and checks what they cover, how
 * they are batched and what the atlas keeps. Most tests do not look at vertices but ask CoverAt
 * how much alpha lies over a point, which shows gaps as 0 and overlaps as more than 1. Each call
 * rebuilds the list, so a change to a node is seen without running a frame. The remaining tests
 * look at batches, uploads, pages or the root of a canvas.
 */
#include "engine/canvas/drawing/DrawList.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Spotlight.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/scene/Screen.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"

#include <fstream>

namespace tide {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The screen has the canvas's reference size, so that a unit is a pixel.
class DrawListTest : public EngineTest {
protected:
    DrawListTest() {
        Screen::SetSize(1920, 1080);
        root.AddComponent<Canvas>();
        Sprite::Register("TestFrame",
                         R"(<svg viewBox="0 0 60 30" data-slice="10"><rect width="60" height="30"/></svg>)");
    }

    // Elements sit in the middle of their parent, so the default size reaches from -100 to 100
    // both ways.
    template <class T> static T& Add(SceneNode& parent, Vec2 size = {200, 200}) {
        auto& element = parent.AddChild("Element").AddComponent<T>();
        element.GetRectTransform().SetSize(size);
        return element;
    }

    /// The alphas, added up, of the triangles over a point that is given from the middle of the screen.
    float CoverAt(Vec2 point) {
        list.BuildScreen(atlas);
        // The small shift keeps the point off the edges that triangles share. The test for sides
        // is strict, so a point right on such an edge would count for neither triangle.
        point += Screen::GetSize() * 0.5f + Vec2(0.13f, 0.29f);
        float cover = 0;
        for (std::size_t first = 0; first < list.GetIndices().size(); first += 3) {
            const auto corner = [&](int index) {
                return list.GetVertices()[list.GetIndices()[first + index % 3]];
            };
            // A point is inside when it lies to the left of the three edges, so triangles wound
            // the other way, or without area, add nothing.
            const auto isLeftOf = [&](int edge) {
                return Cross(corner(edge + 1).position - corner(edge).position,
                             point - Vec2(corner(edge).position)) > 0;
            };
            if (isLeftOf(0) && isLeftOf(1) && isLeftOf(2)) {
                // The alpha is the top byte of the colour. One corner stands for the triangle,
                // which holds as long as its corners have the same alpha.
                cover += static_cast<float>(corner(0).color >> 24) / 255;
            }
        }
        return cover;
    }

    SceneNode& root = SceneNode::Create("Canvas");
    Atlas atlas;
    DrawList list;
};

TEST_F(DrawListTest, FillsEndWhereTheirAmountSays) {
    // The points lie 2 units either side of the edge that the fill should have. Rightward by 0.25
    // ends at -50, and Downward by 0.1 ends at 80. Clockwise starts at the top: 0.125 ends on the
    // diagonal to the upper right corner and 0.5 straight below. CounterClockwise by 0.875 reaches
    // that same diagonal from the other side, leaving the eighth between it and the top empty.
    const struct {
        ImageFill fill;
        float amount;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {ImageFill::Rightward, 0.25f, {-52, 95}, {-48, 95}},
        {ImageFill::Leftward, 0.25f, {52, 0}, {48, 0}},
        {ImageFill::Upward, 0.75f, {0, 48}, {0, 52}},
        {ImageFill::Downward, 0.1f, {0, 82}, {0, 78}},
        {ImageFill::Clockwise, 0.125f, {48, 52}, {52, 48}},
        {ImageFill::Clockwise, 0.125f, {2, 50}, {-2, 50}},
        {ImageFill::Clockwise, 0.5f, {2, -50}, {-2, -50}},
        {ImageFill::Clockwise, 0.75f, {-50, -2}, {-50, 2}},
        {ImageFill::CounterClockwise, 0.875f, {52, 48}, {48, 52}},
        {ImageFill::CounterClockwise, 0.875f, {-48, 52}, {2, 52}},
    };
    Image& image = Add<Image>(root);
    // The fill must also cut correctly through a sprite that is drawn in slices.
    for (const std::string_view sprite : {"", "TestFrame"}) {
        image.SetSprite(sprite);
        for (const auto& [fill, amount, inside, outside] : cases) {
            SCOPED_TRACE(testing::Message() << sprite << " fill " << static_cast<int>(fill) << " " << amount);
            image.fill = fill;
            image.SetFillAmount(amount);
            EXPECT_EQ(CoverAt(inside), 1);
            EXPECT_EQ(CoverAt(outside), 0);
            image.SetFillAmount(0);
            EXPECT_EQ(CoverAt(inside), 0);
        }
    }
}

TEST_F(DrawListTest, SlicesNeverOverlapAndAKeptAspectLeavesRoom) {
    // Two borders of 10 do not fit into a width of 8, so they have to shrink; unshrunk, they would
    // overlap and give more than 1 near the middle.
    Image& image = Add<Image>(root, {8, 200});
    image.SetSprite("TestFrame");
    EXPECT_EQ(CoverAt({1, 0}), 1);
    EXPECT_EQ(CoverAt({5, 0}), 0);

    image.GetRectTransform().SetSize({200, 200});
    image.preserveAspect = true;
    // The sprite is twice as wide as high, so it fills 200 by 100 and ends at 50 above the middle.
    EXPECT_EQ(CoverAt({98, 48}), 1);
    EXPECT_EQ(CoverAt({98, 52}), 0);
}

TEST_F(DrawListTest, GroupsFadeAndMasksCutEvenATurnedImage) {
    SceneNode& window = Add<RectMask>(root, {100, 400}).GetNode();
    window.AddComponent<CanvasGroup>().alpha = 0.5f;
    Add<Image>(window).GetNode().SetLocalEuler({0, 0, 45});
    // Turned by 45 degrees, the image reaches about 141 up, so 135 is covered although the upright
    // image would end at 100. Sideways the mask cuts at 50. The tolerance allows for alpha being
    // stored in 8 bits.
    EXPECT_NEAR(CoverAt({48, 0}), 0.5f, 0.01f);
    EXPECT_NEAR(CoverAt({0, 135}), 0.5f, 0.01f);
    EXPECT_EQ(CoverAt({52, 0}), 0);
}

TEST_F(DrawListTest, AGroupThatIgnoresFadingDrawsAtItsOwnAlphaUnderAFadedOne) {
    SceneNode& face = Add<Image>(root, {400, 400}).GetNode();
    face.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneNode& caption = Add<Image>(face, {100, 100}).GetNode();
    auto& clear = caption.AddComponent<CanvasGroup>();
    clear.ignoresFading = true;
    // Face and caption add up: 0.5 + 1, then 0.5 + 0.8. Once the caption fades along, its alpha is
    // 0.5 * 0.8, which makes 0.5 + 0.4.
    EXPECT_NEAR(CoverAt({}), 1.5f, 0.01f);
    clear.alpha = 0.8f;
    EXPECT_NEAR(CoverAt({}), 1.3f, 0.01f);
    clear.ignoresFading = false;
    EXPECT_NEAR(CoverAt({}), 0.9f, 0.01f);
}

TEST_F(DrawListTest, ASpotlightCoversAllButItsShape) {
    Spotlight& fader = Add<Spotlight>(root, {1920, 1080});
    SceneNode& shape = fader.GetNode().AddChild("Shape");
    fader.shape = RectTransform::Of(shape).SetSize({100, 100}).SetAnchoredPosition({400, 200});
    fader.shapeScale = 2;
    // The scale works from the middle of the spotlight, so it moves the shape as well as enlarging
    // it: centre (800, 400), size 200, left edge at 700.
    EXPECT_EQ(CoverAt({810, 410}), 0);
    EXPECT_EQ(CoverAt({690, 400}), 1);
    EXPECT_EQ(CoverAt({-955, -535}), 1);

    shape.SetActive(false);
    // Without an active shape there is no hole.
    EXPECT_EQ(CoverAt({810, 410}), 1);
}

TEST_F(DrawListTest, WhatANodeCarriesIsSeenAsSoonAsItChanges) {
    Image& image = Add<Image>(root);
    EXPECT_EQ(CoverAt({}), 1);
    CanvasGroup& group = image.GetNode().AddComponent<CanvasGroup>();
    group.alpha = 0;
    EXPECT_EQ(CoverAt({}), 0);
    group.Destroy();
    // No frame has run since Destroy, so a destroyed component has to stop counting at once.
    EXPECT_EQ(CoverAt({}), 1);
    image.Destroy();
    EXPECT_EQ(CoverAt({}), 0);
    RunFrames(1);
    SceneNode& bare = root.AddChild("Bare");
    EXPECT_EQ(CoverAt({}), 0);
    bare.AddComponent<Image>();
    EXPECT_EQ(CoverAt({}), 1);
}

TEST_F(DrawListTest, ANestedCanvasFindsItsRootWhereverItMoves) {
    const Canvas& outer = *root.GetComponent<Canvas>();
    SceneNode& middle = root.AddChild("Middle");
    const Canvas& nested = middle.AddChild("Nested").AddComponent<Canvas>();
    EXPECT_EQ(&nested.GetRootCanvas(), &outer);
    SceneNode& elsewhere = SceneNode::Create("Elsewhere");
    nested.GetNode().SetParent(&elsewhere);
    // With no canvas above it, a nested canvas is its own root. The steps would each expose a root
    // remembered from before the move.
    EXPECT_EQ(&nested.GetRootCanvas(), &nested);
    const Canvas& other = elsewhere.AddComponent<Canvas>();
    EXPECT_EQ(&nested.GetRootCanvas(), &other);
    nested.GetNode().SetParent(&middle);
    EXPECT_EQ(&nested.GetRootCanvas(), &outer);
}

TEST_F(DrawListTest, SpritesAndTextsShareABatchAndAreRasterisedOnce) {
    // Sprites, plain boxes and underlined text alternate on purpose: if one kind needed a texture
    // of its own, the batch would break at each change.
    for (int slot = 0; slot < 20; ++slot) {
        Add<Image>(root).SetSprite("TestFrame");
        Add<Image>(root, {50, 10});
        Add<Text>(root).SetText("<u>Rope</u> x3");
    }
    list.BuildScreen(atlas);
    EXPECT_EQ(list.GetBatches().size(), 1u);
    EXPECT_FALSE(atlas.TakeUploads().empty());

    atlas.Tidy();
    list.BuildScreen(atlas);
    // A second build of the same screen must find its pictures in the atlas, even after Tidy.
    EXPECT_TRUE(atlas.TakeUploads().empty());
}

TEST_F(DrawListTest, AnUnreadableFontIsOneErrorAndTheRestIsDrawn) {
    const TemporaryFolder folder;
    const std::string fileName = std::string(Font::BOLD) + ".ttf";
    std::filesystem::create_directory(folder.GetPath() / "fonts");
    std::ofstream(folder.GetPath() / "fonts" / fileName) << "no font";
    // The folder is set before the texts are added, so that they meet the broken font. Two texts
    // over several builds must still report it once.
    Assets::SetFolder(folder.GetPath());
    Add<Image>(root);
    Add<Text>(root).SetText("Ahoy");
    Add<Text>(root).SetText("<u>Land</u> ho");
    RunFrames(2);

    EXPECT_FLOAT_EQ(CoverAt({}), 1);
    ExpectError(fileName);
    EXPECT_EQ(Log::GetErrorCount(), 1);
}

TEST_F(DrawListTest, TheAtlasLetsGoOfSizesThatAreNoLongerShown) {
    // The size grows by 0.1 a frame, from 20 to 21.1, as in a slow zoom. Pages would pile up if
    // old sizes were kept.
    for (int frame = 0; frame < 12; ++frame) {
        atlas.GetSprite(*Sprite::Get("TestFrame"), 20 + 0.1f * static_cast<float>(frame), false);
        atlas.FetchSprites();
        atlas.Tidy();
        EXPECT_LE(atlas.GetPageCount(), 2);
    }
}

} // namespace
} // namespace tide
