/*
 * Presses the shortcut keys in the running game and checks which windows are open, or which mode
 * the game is in, after each press.
 */
#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/ui/GUIManager.h"
#include "scenarios/hud/HudScenario.h"

namespace tide {

namespace {

using ShortcutKeys = HudScenario;

// The manager keeps windows and popups in two lists. Both are needed here, since the settings are
// a popup and would be missing from the first.
std::vector<WindowType> OpenTypes() {
    std::vector<WindowType> types = GUIManager::GetInstance()->GetOpenedWindowTypes();
    std::ranges::copy(GUIManager::GetInstance()->GetOpenedPopupTypes(), std::back_inserter(types));
    return types;
}

GameMode CurrentMode() {
    return Scenes::FindComponent<CurrentGameMode>()->GetGameMode();
}

} // namespace

TEST_F(ShortcutKeys, AKeyClosesTheWindowItOpenedButNoOther) {
    const std::vector<std::pair<Key, WindowType>> keys{
        {Key::I, WindowType::Inventory}, {Key::C, WindowType::Craft}, {Key::O, WindowType::SettingsPopup}};
    for (const auto& [key, window] : keys) {
        // Names the key in a failure, as the checks are the same for all three.
        SCOPED_TRACE(static_cast<int>(key));
        driver->HoldKey(key, 0.05);
        // Gives the GUI a few frames to act on the key before the open types are read.
        driver->RunFrames(3);
        // Compares the whole list, so a second window opened by the same key would fail too.
        EXPECT_EQ(OpenTypes(), std::vector{window});
        driver->HoldKey(key, 0.05);
        driver->RunFrames(3);
        EXPECT_TRUE(OpenTypes().empty());
    }

    // Over another window the bag's key opens nothing and closes nothing.
    driver->HoldKey(Key::C, 0.05);
    driver->RunFrames(3);
    driver->HoldKey(Key::I, 0.05);
    driver->RunFrames(3);
    EXPECT_EQ(OpenTypes(), std::vector{WindowType::Craft});
}

TEST_F(ShortcutKeys, TheBuildKeyLeavesBuildingAsItEnteredIt) {
    driver->HoldKey(Key::H, 0.05);
    driver->RunFrames(3);
    EXPECT_EQ(CurrentMode(), GameMode::ConstructionsStore);
    // The same key has to lead back to the main mode.
    driver->HoldKey(Key::H, 0.05);
    driver->RunFrames(3);
    EXPECT_EQ(CurrentMode(), GameMode::MainGamePlay);
}

} // namespace tide
