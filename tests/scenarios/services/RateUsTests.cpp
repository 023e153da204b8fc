/*
 * Checks when the game asks for a rating and what the answer changes. The fixture earns a first
 * prompt with an item, counts the pages that get opened, and can restart the game or report a kill
 * without a fight. Each test then gives a rating and goes through islands, bosses and restarts to
 * see whether the prompt returns.
 */
#include "game/core/messages/CombatMessages.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/progression/PlayerStatisticManager.h"
#include "platform/Links.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {
namespace {

class RateUsScenario : public IslandScenario {
protected:
    static constexpr const char* LEAF_PACK = "1059";

    static bool IsAsking() { return std::ranges::count(ListOpenWindows(), "RateUs") > 0; }

    void EarnFirstPrompt() {
        Links::OnOpen().Add({this, [this] { ++pagesOpened; }});
        // The plank must bring no prompt, so that the one after the leaf pack is known to come
        // from the pack.
        Give("4", 1);
        driver->Wait(1.2);
        ASSERT_FALSE(IsAsking());
        Give(LEAF_PACK, 1);
        driver->Wait(1.2);
        ASSERT_TRUE(IsAsking());
    }

    void Restart() {
        driver->Restart();
        AwaitHeroIn("Raft");
    }

    void Kill(EnemyType type) {
        _enemy.enemyType = type;
        // The message carries a pointer to the config, which is a member so that it outlives this
        // call.
        MessageHub::Publish<EnemyWasKilled>(this, {.enemyConfig = &_enemy});
        driver->Wait(1.2);
    }

    int pagesOpened = 0;

private:
    models::EnemyConfig _enemy;
};

TEST_F(RateUsScenario, AHighRatingOpensTheStoreAndEndsThePrompts) {
    EarnFirstPrompt();
    // Four stars open the store page, while three, in the next test, do not.
    driver->TapNode("Stars/Star4");
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(pagesOpened, 1);

    Restart();
    EXPECT_EQ(InjectHelper::GetPlayerStatisticManager()->GetGameRatedStars(), 4);
    Give(LEAF_PACK, 1);
    Land();
    Kill(EnemyType::Boss);
    EXPECT_FALSE(IsAsking());
}

TEST_F(RateUsScenario, AfterALowRatingANewIslandAndABossAskAgain) {
    EarnFirstPrompt();
    driver->TapNode("Stars/Star3");
    EXPECT_EQ(pagesOpened, 0);

    Restart();
    // A boss killed on the raft brings no prompt; the one that follows comes with the first
    // landing.
    Kill(EnemyType::Boss);
    EXPECT_FALSE(IsAsking()) << "on the raft";
    Land();
    ASSERT_TRUE(IsAsking());
    driver->TapNode("RateUsWnd/Frame/Close");
    EXPECT_FALSE(IsAsking());

    Leave();
    driver->Away(20);
    // The island is no longer new, so the landing is silent and it takes a boss to bring the
    // prompt back.
    Land();
    EXPECT_FALSE(IsAsking()) << "on a second visit";
    Kill(EnemyType::Boss);
    EXPECT_TRUE(IsAsking());
}

// The stored rating is read once a run, when the prompts are set up: a high one given later stops them from
// the next start.
TEST_F(RateUsScenario, AHighRatingGivenAfterALowOneEndsThePromptsFromTheNextStart) {
    EarnFirstPrompt();
    driver->TapNode("Stars/Star3");
    Restart();
    Land();
    ASSERT_TRUE(IsAsking());
    driver->TapNode("Stars/Star5");
    EXPECT_FALSE(IsAsking());
    Kill(EnemyType::Boss);
    EXPECT_TRUE(IsAsking()) << "in the same run";
    driver->TapNode("RateUsWnd/Frame/Close");
    Leave();

    Restart();
    EXPECT_EQ(InjectHelper::GetPlayerStatisticManager()->GetGameRatedStars(), 5);
    Land();
    Kill(EnemyType::Boss);
    EXPECT_FALSE(IsAsking());
}

} // namespace
} // namespace tide
