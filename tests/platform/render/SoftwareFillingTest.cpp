#include "engine/render/gl/Gl.h"
#include "platform/window/OffscreenContext.h"
#include "support/EngineTest.h"

#include <array>
#include <string_view>
#include <vector>

namespace tide {
namespace {

/// Draws made in helpings on the software driver, which fills them on its own threads.
class SoftwareFillingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
                 .starts_with("llvmpipe")) {
            GTEST_SKIP() << "A device fills what it is given without helpings.";
        }
        const std::array<float, 3> corner{};
        geometry.Upload(corner, std::vector<std::uint32_t>(3 * 3000, 0));
    }

    /// One draw of a whole helping.
    void DrawHelping() const { geometry.Draw(); }

    OffscreenContext context{16, 16};
    gl::Geometry geometry{3 * sizeof(float), {{3, GL_FLOAT, 0}}};
};

// The driver frees a helping's fence once it sees it passed, even while a filling thread is still signalling
// it; each fence must be held until a later helping has been filled.
TEST_F(SoftwareFillingTest, HoldsEachHelpingUntilALaterOneIsFilled) {
    for (int each = 0; each < 3; ++each) {
        DrawHelping();
    }
    EXPECT_EQ(gl::CountHeldHelpings(), 3);

    gl::LetGoOfFilledHelpings();
    EXPECT_EQ(gl::CountHeldHelpings(), 1);
    gl::LetGoOfFilledHelpings();
    EXPECT_EQ(gl::CountHeldHelpings(), 1);
}

TEST_F(SoftwareFillingTest, DrawingThatShowsNoFrameHoldsBoundedHelpings) {
    for (int each = 0; each < 200; ++each) {
        DrawHelping();
    }
    EXPECT_LT(gl::CountHeldHelpings(), 64);
    EXPECT_GT(gl::CountHeldHelpings(), 0);
}

} // namespace
} // namespace tide
