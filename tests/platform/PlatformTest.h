#pragma once

#include "engine/assets/Assets.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

#include <fstream>

namespace tide {

/// A run with a data folder and an assets folder of its own, both empty at first.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { engine.reset(); }

    void Restart(std::string locale = {}) {
        RestartEngine();
        Assets::SetFolder(assets.GetPath());
        Platform::SetUp({.dataFolder = data.GetPath(), .locale = std::move(locale)});
    }

    static void Put(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TemporaryFolder data;
    TemporaryFolder assets;
};

} // namespace tide
