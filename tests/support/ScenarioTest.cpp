#include "support/ScenarioTest.h"

#include "game/startup/WinSplash.h"
#include "platform/Preferences.h"

#include <fstream>

namespace tide {

ScenarioTest::~ScenarioTest() {
    // The members of the derived test are gone by now, so its callbacks must not run while the game quits.
    Retire();
}

Driver& ScenarioTest::Launch(DriverOptions options) {
    options.dataFolder = dataFolder.GetPath();
    options.skipsTutorial = skipsTutorial;
    options.start = [this, start = std::move(options.start)] {
        log.Watch();
        if (hasConsented) {
            Preferences::SetInt(WinSplash::CONSENT_KEY, 1);
        }
        start();
    };
    return driver.emplace(std::move(options));
}

void ScenarioTest::WriteSave(std::string_view profile) const {
    std::ofstream(GetSaveFile()) << profile;
}

} // namespace tide
