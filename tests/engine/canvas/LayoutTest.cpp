/*
 * Checks where rectangles end up after anchoring, lining up, fitting and wrapping. The fixture
 * builds boxes under one canvas, and ExpectAt compares the lower left corner and the size in world
 * space, whose origin is the middle of the canvas. Layouts settle when frames run or when
 * RebuildNow is called, so tests that change the tree do one of these before they look.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

/// Keeps its area, as a wrapped text does.
struct Prose : Graphic {
    float GetPreferredWidth() const override {
        ++timesMeasured;
        return 600;
    }
    // The height depends on the current width, so the width has to be laid out first and must not
    // be 0: 300 wide gives 80 high.
    float GetPreferredHeight() const override { return 600 * 40 / GetRectTransform().GetSize().x; }

    mutable int timesMeasured = 0;
};

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { root.AddComponent<Canvas>(); }

    static RectTransform& AddBox(SceneNode& parent, Vec2 size = {100, 100}) {
        return RectTransform::Of(parent.AddChild("Box")).SetSize(size);
    }

    static SceneNode& AddLine(SceneNode& parent, Axis2D direction, Vec2 size = {100, 100}) {
        SceneNode& node = AddBox(parent, size).GetNode();
        node.AddComponent<LinearLayout>(direction).spacing = 10;
        return node;
    }

    static void ExpectAt(const RectTransform& rect, Vec2 corner, Vec2 size) {
        const Rect actual = rect.GetWorldRect();
        EXPECT_LT(Distance(actual.position, corner) + Distance(actual.size, size), 0.01f)
            << actual.position.x << "," << actual.position.y << " " << actual.size.x << "x" << actual.size.y;
    }

    SceneNode& root = SceneNode::Create("Canvas");
};

TEST_F(LayoutTest, AnchorsFollowTheShapeOfTheScreen) {
    // The margins go left, top, right, bottom: the left edge is at -960 + 10 and the lower one at
    // -540 + 40.
    RectTransform& sheet = AddBox(root).Stretch({10, 20, 30, 40});
    const RectTransform& corner = AddBox(sheet.GetNode()).Pin(anchor::TOP_RIGHT, {-5, -5});
    ExpectAt(sheet, {-950, -500}, {1880, 1020});
    ExpectAt(corner, {825, 415}, {100, 100});
    // A screen of 4:3 keeps the width of 1920 and grows to 1440 high, so the corner rises by 180.
    // The wide screen keeps the height of 1080 and grows to 2560 wide, which moves it 320 to the
    // right.
    Screen::SetSize(1024, 768);
    ExpectAt(corner, {825, 595}, {100, 100});
    Screen::SetSize(2560, 1080);
    ExpectAt(corner, {1145, 415}, {100, 100});
}

TEST_F(LayoutTest, LocalAndAnchoredPositionsAreOneThing) {
    RectTransform& box = AddBox(root).Pin(anchor::BOTTOM_LEFT);
    box.GetNode().SetLocalPosition({-900, -500, 0});
    // Measured from the lower left corner of the canvas at (-960, -540).
    EXPECT_LT(Distance(box.GetAnchoredPosition(), {60, 40}), 0.01f);

    // By default a new parent leaves the box where it stands in the world; KeepPose::Local below
    // keeps the anchored position instead, so (5, 5) then counts from the canvas's corner.
    box.GetNode().SetParent(&AddBox(root, {400, 400}).GetNode());
    ExpectAt(box, {-900, -500}, {100, 100});

    box.SetAnchoredPosition({5, 5});
    box.GetNode().SetParent(nullptr, KeepPose::Local);
    box.GetNode().SetParent(&root, KeepPose::Local);
    ExpectAt(box, {-955, -535}, {100, 100});
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndShrinksOnlyWhatCanShrink) {
    SceneNode& row = AddLine(root, HORIZONTAL, {1000, 100});
    const RectTransform& fixed = AddBox(row, {100, 50});
    RectTransform& prose = AddBox(row);
    prose.GetNode().AddComponent<Prose>();
    prose.GetNode().AddComponent<LayoutElement>().SetFlexibleSize({1, 1});
    RunFrames();
    // The prose gets what the fixed box and the gap leave: 1000 - 100 - 10 = 890. In the narrower
    // row that is 300, below its preferred 600, while the fixed box keeps its size.
    ExpectAt(fixed, {-500, -25}, {100, 50});
    ExpectAt(prose, {-390, -50}, {890, 100});

    RectTransform::Of(row).SetSize({410, 100});
    RunFrames();
    ExpectAt(fixed, {-205, -25}, {100, 50});
    ExpectAt(prose, {-95, -50}, {300, 100});
}

TEST_F(LayoutTest, AFittedColumnIsValidAtOnceFollowsItsChildrenAndIsFreeWhenIdle) {
    SceneNode& column = AddLine(root, VERTICAL);
    column.AddComponent<ContentSizeFitter>();
    column.AddComponent<LayoutElement>().SetMaxSize({300, -1});
    const auto& prose = AddBox(column).GetNode().AddComponent<Prose>();
    SceneNode& inner = AddLine(column, HORIZONTAL);
    SceneNode& tall = AddBox(inner, {50, 200}).GetNode();
    AddBox(inner, {50, 30});
    // Starts at a node two levels down, so the rebuild has to reach up to the column. The prose is
    // capped at 300 wide and so is 80 high; the gap adds 10 and the inner row is as high as its
    // tallest box.
    Layout::RebuildNow(tall);
    EXPECT_EQ(RectTransform::Of(column).GetSize(), Vec2(300, 80 + 10 + 200));

    RunFrames();
    tall.SetActive(false);
    RunFrames();
    EXPECT_EQ(RectTransform::Of(column).GetSize(), Vec2(300, 80 + 10 + 30));

    // Moving the column changes no size, so the following frames must not measure the text again.
    prose.timesMeasured = 0;
    column.SetLocalPosition({10, 10, 0});
    RunFrames(5);
    EXPECT_EQ(prose.timesMeasured, 0);
}

TEST_F(LayoutTest, AFrameTooTallForItsRoomIsShrunkAsAWholeInTheMiddleOfTheRoom) {
    SceneNode& sheet = AddBox(root).Stretch().GetNode();
    SceneNode& frame = AddLine(sheet, VERTICAL);
    frame.AddComponent<ContentSizeFitter>();
    frame.AddComponent<ShrinkToFit>().margin = {20, 40, 20, 140};
    AddBox(frame, {400, 800});
    SceneNode& more = AddBox(frame, {400, 190}).GetNode();
    // The room is 900 high, and its middle 50 over the screen's.
    RunFrames();
    // The content is 800 + 10 + 190 = 1000 high, so it shrinks to 0.9, in width as well. Without
    // the second box it fits and returns to full size.
    ExpectAt(RectTransform::Of(frame), {-180, -400}, {360, 900});
    more.SetActive(false);
    RunFrames();
    ExpectAt(RectTransform::Of(frame), {-200, -350}, {400, 800});
}

TEST_F(LayoutTest, AGridWrapsAndClosesUpAfterARemoval) {
    SceneNode& node = AddBox(root, {320, 0}).GetNode();
    node.AddComponent<GridLayout>().spacing = {10, 10};
    node.AddComponent<ContentSizeFitter>().fitsWidth = false;
    for (int count = 0; count < 3; ++count) {
        AddBox(node);
    }
    const RectTransform& fourth = AddBox(node);
    RunFrames();
    // Three boxes and two gaps fill the width of 320, so the fourth starts a second row. After the
    // removal it is third in a single row, at -160 + 220 = 60.
    ExpectAt(fourth, {-160, -105}, {100, 100});

    node.GetChild(0).Destroy();
    RunFrames();
    ExpectAt(fourth, {60, -50}, {100, 100});
}

} // namespace
} // namespace tide
