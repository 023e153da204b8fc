/*
 * Draws canvases into a small offscreen context and reads single pixels back. The tests cover
 * which way up pictures stand, how a sliced border scales, what is left unfetched behind a cover,
 * and which cameras see a world canvas. Screen canvases need PrepareScreen() before DrawScreen(),
 * while DrawWorld() takes its matrix and layer mask directly.
 */
#include "engine/render/CanvasPass.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Screen.h"
#include "platform/window/OffscreenContext.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

constexpr Color RED = Color::Hex(0xFF0000);
constexpr Color BLUE = Color::Hex(0x0000FF);

/// Ten canvas units make a pixel.
class CanvasPassTest : public EngineTest {
protected:
    // The context is a member, so it already exists when these GL calls run. The clear to black
    // lets a pixel that nothing has drawn on be told apart.
    CanvasPassTest() {
        Screen::SetSize(192, 108);
        glViewport(0, 0, 192, 108);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    static Image& AddImage(CanvasSpace space, Vec2 size) {
        // The node is inactive while the canvas is added, so the canvas has its space set before
        // it first becomes active.
        SceneNode& root = SceneNode::Create("Canvas").SetActive(false);
        root.AddComponent<Canvas>().space = space;
        auto& image = root.SetActive(true).AddChild("Image").AddComponent<Image>();
        image.GetRectTransform().SetSize(size);
        return image;
    }

    /// From the middle of the screen.
    static std::uint32_t ReadPixel(int x, int y) {
        std::uint32_t pixel = 0;
        glReadPixels(96 + x, 54 + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        // Alpha is forced to full so that colour alone decides a comparison.
        return pixel | Color::Black().Pack();
    }

    // The context must stand before the pass: members are made in this order and destroyed in
    // reverse, so the pass has a context throughout its life.
    OffscreenContext context{192, 108};
    CanvasPass pass;
};

TEST_F(CanvasPassTest, ASlicedSpriteIsUprightAndKeepsItsBorder) {
    Sprite::Register("TestCap", R"(<svg viewBox="0 0 200 200" data-slice="80">
        <rect width="200" height="200" fill="#00f"/><rect width="200" height="50" fill="#f00"/></svg>)");
    AddImage(CanvasSpace::Screen, {1000, 1000}).SetSprite("TestCap");
    pass.PrepareScreen();
    pass.DrawScreen();
    // The image covers 100 pixels, from -50 to 49. Stretched as a whole, the red quarter would
    // reach down to y = 25 and take in y = 43, so blue there shows that the border kept its size.
    // Pixel 50 lies just outside.
    EXPECT_EQ(ReadPixel(49, 49), RED.Pack());
    EXPECT_EQ(ReadPixel(0, 43), BLUE.Pack());
    EXPECT_EQ(ReadPixel(50, 0), Color::Black().Pack());
}

TEST_F(CanvasPassTest, ALargePictureIsUprightAndIsNotFetchedBehindAFullScreenCover) {
    Sprite::Register("TestFlag", R"(<svg viewBox="0 0 200 200">
        <rect width="200" height="200" fill="#00f"/><rect width="200" height="100" fill="#f00"/></svg>)");
    AddImage(CanvasSpace::Screen, {3000, 3000}).SetSprite("TestFlag");
    Image& cover = AddImage(CanvasSpace::Screen, {3000, 3000});
    Atlas atlas;
    // Takes away whatever a new atlas has already queued, so that the check below sees only what
    // building the list asks for.
    static_cast<void>(atlas.TakeUploads());
    DrawList().BuildScreen(atlas);
    EXPECT_TRUE(atlas.TakeUploads().empty());

    cover.GetNode().SetActive(false);
    pass.PrepareScreen();
    pass.DrawScreen();
    EXPECT_EQ(ReadPixel(0, 20), RED.Pack());
    EXPECT_EQ(ReadPixel(0, -20), BLUE.Pack());
}

TEST_F(CanvasPassTest, ShowsACamerasPictureWithItsFirstRowAtTheBottom) {
    const std::uint32_t rows[] = {RED.Pack(), BLUE.Pack()};
    const gl::Texture pixels(1, 2);
    // GL takes the first uploaded row as the bottom one, so red belongs at y = -45.
    pixels.Upload(0, 0, 1, 2, rows);
    const auto texture = std::make_shared<RenderTexture>(1, 2);
    texture->SetGlTexture(pixels.GetName());
    AddImage(CanvasSpace::Screen, {1000, 1000}).SetTexture(texture);
    pass.PrepareScreen();
    pass.DrawScreen();
    EXPECT_EQ(ReadPixel(0, -45), RED.Pack());
    EXPECT_EQ(ReadPixel(0, 45), BLUE.Pack());
}

TEST_F(CanvasPassTest, AWorldCanvasIsDrawnOnlyForACameraThatSeesItsLayer) {
    Image& image = AddImage(CanvasSpace::World, {100, 100});
    image.SetColor(RED);
    // The image is 100 * 0.005 = 0.5 wide around x = 0.5. Under the identity matrix it spans 0.25
    // to 0.75 of the half screen, which is pixels 24 to 72 from the middle: 48 is inside and 0 is
    // outside.
    image.GetNode().GetParent()->SetLocalScale(0.005f).SetLocalPosition({0.5f, 0, 0});
    // The mask leaves out layer 0, and the screen draw that follows must not pick up a world
    // canvas either, so the pixel stays black.
    pass.DrawWorld(Mat4(1), ~MaskOfLayer(0));
    pass.PrepareScreen();
    pass.DrawScreen();
    EXPECT_EQ(ReadPixel(48, 0), Color::Black().Pack());

    pass.DrawWorld(Mat4(1), ALL_LAYERS);
    EXPECT_EQ(ReadPixel(48, 0), RED.Pack());
    EXPECT_EQ(ReadPixel(0, 0), Color::Black().Pack());
}

} // namespace
} // namespace tide
