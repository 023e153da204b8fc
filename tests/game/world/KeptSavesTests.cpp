#include "engine/scene/Engine.h"
#include "game/data/records/Islands.h"
#include "game/data/records/Profile.h"
#include "game/data/records/RecordJson.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

/// The saves stand for games played long before they are loaded. An island entered in the last moments before
/// the clock that the tests and the driver start at is taken for one entered at the next landing, and its
/// first-arrival moments (the rating prompt among them) come again.
constexpr double LEAST_AGE_SECONDS = 60;

TEST(KeptSaves, EveryIslandWasEnteredWellBeforeTheClockThatPlaysThem) {
    const double startClock = EngineOptions().deviceTime;
    for (const char* save : {"early", "middle", "late"}) {
        const auto profile = records::FromJson<records::Profile>(
            ReadFile(GetProjectAssets() / "../tests/saves" / save / "Profile.save"));
        ASSERT_TRUE(profile) << save;
        const records::VisitedIslands& islands = profile->GetVisitedIslands();
        std::vector<std::shared_ptr<records::IslandInfo>> entered = islands.GetScenario().ToVector();
        entered.push_back(islands.GetRandomIsland());
        for (std::size_t index = 0; index < entered.size(); ++index) {
            if (entered[index] && entered[index]->GetUpdate() != 0) {
                EXPECT_LT(static_cast<double>(entered[index]->GetUpdate()), startClock - LEAST_AGE_SECONDS)
                    << save << ", island record " << index;
            }
        }
    }
}

} // namespace

} // namespace tide
