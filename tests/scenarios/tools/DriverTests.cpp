/*
 * Tries the text commands of the driver's shell on a small screen built for the purpose. The
 * fixture launches the game with a seed and a scene of a few buttons, and wraps the driver in a
 * shell. Tests send commands through Ask() and judge the JSON answers, the clicks that the buttons
 * recorded and the shell's clean state, which one bad command or logged error spoils.
 */
#include "drive/driver/CommandShell.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Preferences.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tide {
namespace {

using Json = nlohmann::json;

/// Drives a small screen in place of the game: a button at the top, and another under a blind at the bottom.
class DriverTest : public ScenarioTest {
protected:
    DriverTest() { Begin(1); }

    // May be called again within a test to start afresh from another seed. The shell is then built
    // anew, as it works on the driver of the latest launch, but the recorded clicks remain. The
    // one frame run here is part of the count that "stats" gives.
    void Begin(std::uint64_t seed) {
        Launch({.seed = seed, .size = {960, 540}, .start = [this] { BuildScreen(); }}).RunFrames();
        shell.emplace(*driver);
    }

    // An answer that is not valid JSON throws, which fails the test.
    Json Ask(std::string_view command) { return Json::parse(shell->Execute(command)); }

    std::optional<CommandShell> shell;
    std::vector<std::string> clicks;

private:
    void BuildScreen() {
        Scenes::Register("Deck", [this](Scene& scene) {
            SceneNode& screen = scene.AddRoot("Screen");
            screen.AddComponent<Canvas>();
            AddButton(screen, "Set sail", anchor::TOP_LEFT);
            AddButton(screen, "Covered", anchor::BOTTOM_RIGHT);
            // Added after the covered button and in the same corner, so it lies on top and takes
            // the taps meant for that button.
            AddPanel(screen, "Blind", anchor::BOTTOM_RIGHT);
            AddButton(screen, "Hidden", anchor::CENTER).SetActive(false);
        });
        Scenes::Load("Deck");
    }

    // On this 960 by 540 screen a panel comes out at half its size, 200 by 100, so one in the
    // bottom right corner starts at 960 - 200 = 760 and 540 - 100 = 440.
    static SceneNode& AddPanel(SceneNode& parent, const std::string& name, Vec2 corner) {
        SceneNode& panel = parent.AddChild(name);
        RectTransform::Of(panel).Pin(corner).SetSize({400, 200});
        panel.AddComponent<Graphic>();
        return panel;
    }

    SceneNode& AddButton(SceneNode& parent, const std::string& name, Vec2 corner) {
        SceneNode& button = AddPanel(parent, name, corner);
        button.AddComponent<Button>().onClick.Add({this, [this, name] { clicks.push_back(name); }});
        SceneNode& label = button.AddChild("Label");
        RectTransform::Of(label).Stretch();
        // The colour tag is there to be stripped: the listing and a tap by text both go by the
        // bare name.
        label.AddComponent<Text>().SetText("<color=#FF0000>" + name);
        return button;
    }
};

TEST_F(DriverTest, UiListsWhatIsVisibleAndWhetherATapWouldReachIt) {
    EXPECT_EQ(Ask("ui")["items"], Json::parse(R"([
        {"id": 1, "path": "Screen/Set sail", "text": "Set sail", "button": true, "rect": [0, 0, 200, 100]},
        {"id": 2, "path": "Screen/Covered", "text": "Covered", "button": false, "rect": [760, 440, 200, 100]}])"));
    EXPECT_EQ(Ask("find Button")["nodes"][1]["screen"], Json({860, 490}));
    EXPECT_EQ(Ask("find Button")["nodes"].size(), 2u);
}

// The first "ui" hands out the numbers that #1 and #2 refer to. Four taps and one press with
// release make five clicks, while the tap on #2 is carried out but ends on the blind. A tap takes
// 3 frames and a press or a release 1, hence 1 + 5 * 3 + 2 = 18.
TEST_F(DriverTest, EveryKindOfTargetGoesThroughRealInput) {
    Ask("ui");
    for (const char* command : {"tap 20,20", "tap #1", "tap \"Set sail\"", "tap @\"Set sail/Label\"",
                                "down mouse #1", "up mouse", "tap #2"}) {
        EXPECT_EQ(Ask(command)["ok"], true) << command;
    }
    EXPECT_EQ(clicks, std::vector<std::string>(5, "Set sail"));
    EXPECT_EQ(Ask("stats")["frames"], 1 + 5 * 3 + 2);
    EXPECT_TRUE(shell->IsClean());
}

TEST_F(DriverTest, BadCommandsAreAnsweredAndSpoilTheExitStatus) {
    for (const char* command :
         {"sail", "wait", "wait -1", "wait nan", "tap 5", "tap #9", "tap \"Hidden\"", "up 3", "down 12 1,1",
          "key w sideways", "key anchor down", "state now", "until @Kraken 1", "soak 1 0", "soak 1 2.5"}) {
        const Json answer = Ask(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer["error"], "") << command;
    }
    EXPECT_FALSE(shell->IsClean());
}

TEST_F(DriverTest, ARestartKeepsTheDataTheCalendarAndTheCountOfErrors) {
    const double start = Time::GetDeviceTime();
    Preferences::SetInt("Knots", 7);
    Log::Error("Overboard");
    ExpectError("Overboard");
    Ask("away 100");
    Ask("restart 50");
    Ask("wait 1");

    EXPECT_EQ(Preferences::GetInt("Knots"), 7);
    // 100 seconds away, 50 during the restart and 1 of waiting make 151.
    EXPECT_NEAR(Time::GetDeviceTime() - start, 151, 0.01);
    EXPECT_EQ(Ask("state"), Json::parse(R"({"ok": true, "scene": "Deck", "windows": [], "errors": 1})"));
    EXPECT_FALSE(shell->IsClean());
}

// Each play launches anew, so that the seed alone can make two runs differ. The short wait lets
// the last touch end before the check that no finger is still down.
TEST_F(DriverTest, TheMonkeyRepeatsItselfForOneSeedAndLetsGo) {
    const auto play = [this](std::uint64_t seed) {
        Begin(seed);
        std::vector<Vec2> touches;
        Input::OnFingerDown().Add({this, [&](const Touch& touch) { touches.push_back(touch.position); }});
        Ask("monkey 20");
        Ask("wait 0.1");
        EXPECT_TRUE(Input::GetTouches().empty());
        return touches;
    };
    const std::vector<Vec2> first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
    EXPECT_THAT(clicks, testing::Contains("Set sail"));
}

} // namespace
} // namespace tide
