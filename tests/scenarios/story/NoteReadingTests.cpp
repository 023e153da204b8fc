#include "drive/driver/Survey.h"
#include "drive/driver/monkey/StillButtonWatch.h"
#include "game/core/events/UiEvents.h"
#include "game/ui/GUIManager.h"
#include "game/world/triggers/MessengerSceneObject.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace tide {

namespace {

/// The middle save on Gull Rock, whose hero holds a spear, which swings high over his head as he stands and
/// reads the notice board by the path.
class ReadingANoteWithASpear : public IslandScenario, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        Launch({.size = GetParam()});
        AwaitHeroIn("Raft");
        Land("IslandGullRock");
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    }

    static std::optional<UiItem> FindPageTurner() {
        for (UiItem& item : ListShown()) {
            if (item.node && item.node->GetName() == "PageTurner") {
                return item;
            }
        }
        return std::nullopt;
    }
};

/// Read from each side of the board, the note waits for its tap where it shows while the spear swings, and a
/// tap on it turns the page and does nothing else.
TEST_P(ReadingANoteWithASpear, TheNoteStaysUnderTheFingerAndItsTapReachesNothingElse) {
    auto& note = ObjectNamed<MessengerSceneObject>("note_gull_rock");
    const Vec3 board = note.GetNode().GetPosition();
    constexpr int SIDES = 12;
    constexpr double READING_SECONDS = 4;
    for (int side = 0; side < SIDES; ++side) {
        for (const float apart : {0.9f, 1.3f}) {
            const float angle = static_cast<float>(side) * 2 * std::numbers::pi_v<float> / SIDES;
            const std::string where = fmt::format("{:.1f} m from the board at {} degrees", apart, side * 30);
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
            Hero().SetPosition(board + Vec3(apart * std::cos(angle), 0.4f, apart * std::sin(angle)));
            Hero().LookAt(Vec3(board.x, Hero().GetPosition().y, board.z));
            driver->Wait(1);
            GUIManager::OpenWindow(WindowType::MessengerPopup, &note);
            StillButtonWatch still(driver->GetFrameSeconds());
            for (int frame = 0; frame < RoundToInt(READING_SECONDS / driver->GetFrameSeconds()); ++frame) {
                driver->RunFrames(1);
                const auto breach = still.Check();
                ASSERT_FALSE(breach) << where << ": " << breach->detail;
            }
            const std::optional<UiItem> turner = FindPageTurner();
            if (!turner) {
                continue; // His own word of thirst or hunger came up, which the note gives way to.
            }
            const Vec3 standing = Hero().GetPosition();
            driver->Tap(turner->rect.GetCenter());
            driver->RunFrames(2);
            EXPECT_THAT(ListOpenWindows(), testing::Contains("MessengerPopup")) << where;
            EXPECT_TRUE(FindText("Tap to close")) << where << ": the page turned";
            EXPECT_LT(Length(Hero().GetPosition() - standing), 0.01f) << where << ": he stays to read";
        }
    }
}

/// The warning of a chart asked for off the landing ring comes up under the top bar, where the note stands as
/// it is read on the wider screens: the note gives way to it in the frame that it shows, once, and waits
/// there for its tap.
TEST_P(ReadingANoteWithASpear, TheNoteGivesWayAtOnceAndOnceToAWarningThatComesOverIt) {
    auto& note = ObjectNamed<MessengerSceneObject>("note_gull_rock");
    const Vec3 board = note.GetNode().GetPosition();
    Hero().SetPosition(board + Vec3(0, 0.4f, -1.3f));
    Hero().LookAt(Vec3(board.x, Hero().GetPosition().y, board.z));
    driver->Wait(1);
    GUIManager::OpenWindow(WindowType::MessengerPopup, &note);
    driver->Wait(1);
    driver->TapNode("MapButton");
    const std::optional<UiItem> warning = FindText("The chart opens only on the glowing ring");
    const std::optional<UiItem> turner = FindPageTurner();
    ASSERT_TRUE(warning && turner);
    EXPECT_FALSE(turner->rect.Overlaps(warning->rect)) << "the note is read under the warning";
    StillButtonWatch still(driver->GetFrameSeconds());
    for (int frame = 0; frame < 30; ++frame) {
        driver->RunFrames(1);
        const auto breach = still.Check();
        ASSERT_FALSE(breach) << "at frame " << frame << ": " << breach->detail;
    }
    EXPECT_LT(glm::distance(FindPageTurner()->rect.GetCenter(), turner->rect.GetCenter()), 1)
        << "it gave way again";
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadingANoteWithASpear,
                         testing::Values(PixelSize{2560, 1080}, PixelSize{1280, 720}, PixelSize{1024, 768}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace

} // namespace tide
