/*
 * Checks how SVG sprites become pictures: their size and border, the pixels at a chosen width, the
 * reuse of prefetched pictures, and the lookup of files in a registered folder. The tests share
 * one small drawing whose upper half is red and whose lower half is empty.
 */
#include "engine/assets/Sprite.h"

#include "engine/base/Log.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace tide {
namespace {

using SpriteTest = EngineTest;

constexpr auto FLAG = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" viewBox="0 0 40 20"
    data-slice="1 2 3 4"><rect width="40" height="10" fill="#f00"/></svg>)";

// A width of 200 is five times the view box, so the picture is 100 high and red down to row 49.
// Row 50 must be fully clear, which also shows that a stroke width without a stroke colour paints
// nothing.
TEST_F(SpriteTest, IsDrawnAtTheSizeAskedForAndSurvivesAPng) {
    const Sprite sprite(FLAG);
    EXPECT_EQ(sprite.GetSize(), Vec2(40, 20));
    EXPECT_EQ(sprite.GetBorder(), (SpriteBorder{1, 2, 3, 4}));

    const TemporaryFolder folder;
    ASSERT_TRUE(sprite.Rasterise(200).SavePng(folder.GetPath() / "flag.png"));
    const Picture picture = Picture::LoadPng(folder.GetPath() / "flag.png");
    EXPECT_EQ(picture.GetHeight(), 100);
    EXPECT_EQ(picture.GetPixel(199, 49), Color::Hex(0xFF0000));
    EXPECT_EQ(picture.GetPixel(199, 50).a, 0);
}

TEST_F(SpriteTest, APrefetchedPictureServesOnlyTheWidthItWasDrawnAt) {
    constexpr int PREFETCHED_WIDTH = 80;
    for (const int width : {PREFETCHED_WIDTH, 120}) {
        Sprite sprite(FLAG);
        // Drawn before the prefetch, so that it is a fresh picture to compare with.
        const Picture expected = sprite.Rasterise(width);
        sprite.Prefetch(PREFETCHED_WIDTH);
        const std::array orders{Sprite::Order{&sprite, width}, Sprite::Order{&sprite, width}};
        for (const Picture& picture : Sprite::RasteriseAll(orders)) {
            EXPECT_EQ(picture.GetWidth(), width);
            EXPECT_TRUE(std::ranges::equal(picture.GetPixels(), expected.GetPixels())) << width;
        }
    }
}

TEST_F(SpriteTest, FilesAreFoundByStemAndABadOneIsNamed) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.GetPath() / "flags");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // folder is registered.
    std::ofstream(folder.GetPath() / "flags" / "TestFlag.svg") << FLAG;
    std::ofstream(folder.GetPath() / "TestTorn.svg") << "<svg viewBox=";
    Sprite::RegisterFolder(folder.GetPath());

    EXPECT_TRUE(Sprite::Get("TestFlag"));
    EXPECT_FALSE(Sprite::Get("TestTorn"));
    EXPECT_EQ(Log::GetErrorCount(), 1);
    ExpectError("TestTorn");
}

} // namespace
} // namespace tide
