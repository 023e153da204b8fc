/*
 * Runs the status controller over a small configuration and a fresh profile, and judges it mostly
 * by the hero's health. A test adds the effects it needs, starts the controller, sets the statuses
 * that own the effects, and then lets frames pass or asks for a change. Deaths are gathered from
 * the message hub, so a test can tell how often the hero died and of what.
 */
#include "engine/base/EnumNames.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/GameProfile.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/player/statuses/StatusController.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using enum HeroStatType;
using enum StatusEffectType;

/// Four statuses of at most 100, all at 0 but for a health of 50.
class StatusTest : public EngineTest {
protected:
    StatusTest() {
        for (const HeroStatType type : {Health, Virus, Poison, Hunger}) {
            models::StatusModel& status = config.allStats.emplace_back();
            status.type = type;
            status.maxValue = 100;
        }
        AddEffect(Health, Death, 0, {0, 0});
        // The stored values are found by the status's place in the enum, so every type gets one,
        // not just the four configured.
        for (const HeroStatType type : EnumValues<HeroStatType>()) {
            profile.GetStatus().GetStatuses().Add(type == Health ? 50 : 0);
        }
        MessageHub::Subscribe<PlayerHadDied>({this, [this](const PlayerHadDied& death) {
                                                  deaths.push_back(death.content.statusDeathReason);
                                              }});
    }

    /// Every effect acts on the health.
    void AddEffect(HeroStatType owner, StatusEffectType type, float value, BexelRange range = {1, 100}) {
        // The owner must be one of the four configured statuses, or find returns the end and there
        // is nothing to add to. The default range lets an effect work whenever its owner is above
        // 0.
        auto& effect =
            std::ranges::find(config.allStats, owner, &models::StatusModel::type)->effects.emplace_back();
        effect.type = type;
        effect.value = value;
        effect.condition = range;
    }

    void Start() {
        statuses.emplace(profile, config, std::make_shared<UpdateProcessHelper>(processes));
        statuses->Initialize();
    }

    void Pass(double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FRAME_SECONDS); ++frame) {
            RunFrames();
            processes.Tick();
        }
    }

    [[nodiscard]] int GetHealth() const { return statuses->GetStatusValue(Health); }

    models::HeroStatsConfig config;
    GameProfile profile{records::Profile::Instantiate()};
    ProcessManager processes;
    std::optional<StatusController> statuses;
    std::vector<HeroStatType> deaths;
};

TEST_F(StatusTest, ASlowDrainKeepsItsFractionWhileOutOfRangeOrPaused) {
    AddEffect(Poison, ChangeStatOverTime, -0.3f);
    Start();
    statuses->SetStatusValue(Poison, 1);
    Pass(3);
    statuses->SetStatusValue(Poison, 0);
    Pass(5);
    statuses->SetStatusValue(Poison, 1);
    statuses->PauseStatuses(true);
    Pass(5);
    EXPECT_EQ(GetHealth(), 50);
    statuses->PauseStatuses(false);
    // The first 3 seconds drained 0.9, no whole point yet. Half a second more makes 1.05 and takes
    // one; had the fraction been lost in between, 0.15 would take none.
    Pass(0.5);
    EXPECT_EQ(GetHealth(), 49);
}

TEST_F(StatusTest, MultipliersGrowWithTheirStatusAndRoundHalvesAwayFromZero) {
    AddEffect(Poison, StatChangeMultiplier, -1.5f);
    AddEffect(Virus, StatChangeMultiplier, 1.25f);
    Start();
    // At a poison of 50 the 1.5 is half grown, to 1.25: -3 becomes -3.75 and rounds to -4, -2
    // becomes -2.5 and rounds to -3. The negative multiplier acts on losses and the positive one
    // on gains, so 2 stays 2 under poison.
    const struct {
        int poison, virus, asked, applied;
    } cases[] = {{50, 0, -3, -4}, {50, 0, -2, -3},  {50, 0, 2, 2},
                 {0, 100, 2, 3},  {0, 100, -2, -2}, {100, 100, -10, -15}};
    for (const auto& [poison, virus, asked, applied] : cases) {
        statuses->SetStatusValue(Health, 50);
        statuses->SetStatusValue(Poison, poison);
        statuses->SetStatusValue(Virus, virus);
        statuses->ChangeStatus(Health, asked, Health);
        EXPECT_EQ(GetHealth() - 50, applied) << poison << ' ' << virus << ' ' << asked;
    }
}

TEST_F(StatusTest, TheStrictestLimitPullsTheValueDownForGood) {
    AddEffect(Virus, StatLimit, 0.125f);
    AddEffect(Poison, StatLimit, 0.4f);
    Start();
    statuses->SetStatusValue(Poison, 1);
    EXPECT_EQ(GetHealth(), 40);
    statuses->SetStatusValue(Virus, 1);
    // 0.125 of 100 is 12.5, and the limit rounds down to 12. Without the virus the maximum returns
    // to 40, but the lost health does not come back.
    EXPECT_EQ(GetHealth(), 12);
    statuses->SetStatusValue(Virus, 0);
    EXPECT_EQ(GetHealth(), 12);
    EXPECT_EQ(statuses->GetStatusMaxValue(Health), 40);
}

TEST_F(StatusTest, AChangeAtABoundIsReportedAsAskedButChangesNothing) {
    Start();
    statuses->SetStatusValue(Health, 500);
    std::vector<int> heard;
    statuses->StatValueModified.Add({this, [&](HeroStatType, int change, int value, HeroStatType) {
                                         heard = {change, value};
                                     }});
    // Added after the health was set to 500 and held at 100, so that change does not set it off.
    GlobalEvents::Hero().StatusWasChanged.Add({this, [] { ADD_FAILURE() << "Nothing has changed"; }});
    EXPECT_TRUE(statuses->ChangeStatus(Health, 7, Health));
    EXPECT_EQ(heard, (std::vector{7, 100}));

    EXPECT_FALSE(statuses->ChangeStatus(static_cast<HeroStatType>(-1), 7, Health));
    EXPECT_FALSE(statuses->ChangeStatus(static_cast<HeroStatType>(16), 7, Health));
    EXPECT_EQ(statuses->GetStatusMaxValue(Cold), 100);
    ExpectError("Status Behaviour wasn't implemented Cold");
}

TEST_F(StatusTest, TheHeroDiesOnceUntilHeIsResurrected) {
    AddEffect(Hunger, ChangeStatOverTime, -200);
    AddEffect(Virus, ChangeStatOverTime, 60);
    Start();
    statuses->SetStatusValue(Virus, 1);
    statuses->SetStatusValue(Hunger, 1);
    Pass(1);
    statuses->SetStatusValue(Hunger, 0);
    // He is dead by now. The virus would add 60 in this second, but the health must stay at 0.
    Pass(1);
    EXPECT_EQ(GetHealth(), 0);
    EXPECT_EQ(deaths, std::vector{Hunger});

    statuses->SetStatusValue(Health, 5);
    // This event lets him die anew: the -5 below is reported as a second death. The hero of the
    // next test is set to 1 without it, and his fall to 0 goes unreported.
    GlobalEvents::Hero().PlayerResurrected.Invoke();
    statuses->ChangeStatus(Health, -5, Poison);
    EXPECT_EQ(deaths, (std::vector{Hunger, Poison}));
}

TEST_F(StatusTest, AHeroLoadedDeadNeitherHealsNorDiesAgain) {
    profile.GetStatus().GetStatuses().Set(0, 0);
    Start();
    statuses->ChangeStatus(Health, 10, Food);
    EXPECT_TRUE(statuses->IsDead());
    statuses->SetStatusValue(Health, 1);
    statuses->ChangeStatus(Health, -1, Thirst);
    EXPECT_TRUE(deaths.empty());
}

} // namespace
} // namespace tide
