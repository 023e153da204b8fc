#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "game/core/events/GeneralEvents.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/quests/QuestHudView.h"
#include "game/ui/windows/quests/QuestView.h"
#include "scenarios/sea/SeaScenario.h"
#include "scenarios/ui/ScreenRules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace tide {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PALM_LEAF = "233";

class QuestScreens : public SeaScenario {
protected:
    static QuestsManager& Quests() { return *QuestsManager::GetInstance(); }
    static void CheatFirstQuest() {
        Quests().GiveRewardForQuestAndMoveToClaimed(*Quests().GetActiveQuests()[0], true);
    }

    static void Begin(const char* id) {
        const auto quest =
            QuestDataExtension::CreateQuest(DataEditor::GetModelByBexelId<models::QuestModel>(id));
        GameData::GetGameProgress()->GetQuestsInfo().GetActiveQuests().Add(quest);
        QuestDataExtension::Initialize(*quest);
    }

    /// The ids of the quests that such views show.
    template <class View> static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (const View* view : Scenes::FindComponents<View>()) {
            ids.push_back(view->GetData()->GetQuestModel()->bexelId);
        }
        return ids;
    }

    bool ComesToShow(const char* text) {
        return driver->WaitUntil([text] { return FindText(text).has_value(); }, 5);
    }

    static int CountClaimed() {
        return GameData::GetGameProgress()->GetQuestsInfo().GetClaimedQuests().GetCount();
    }

    /// Opens the Logbook on two quests to claim, one above the other: the first lesson's leaves and the
    /// boiler's quest, whose reward opens the Islands page.
    void OpenTwoClaimsOneAboveTheOther() {
        constexpr const char* BOILER = "1064";
        Give(BOILER, 1);
        Begin("2283");
        GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item(PALM_LEAF), 6);
        driver->TapNode("QuestsButton");
        driver->Wait(0.3);
    }

    /// Where the topmost Claim button is, if one shows.
    static std::optional<Vec2> TopClaim() {
        std::optional<Vec2> top;
        for (const QuestView* row : Scenes::FindComponents<QuestView>()) {
            const SceneNode& button = row->claimButton->GetNode();
            const auto middle = FindMiddle(button);
            if (middle && button.IsActiveInHierarchy() && (!top || middle->y < top->y)) {
                top = middle;
            }
        }
        return top;
    }
};

TEST_F(QuestScreens, HookedLeavesCountAndTheClaimFliesToTheBag) {
    GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item(PALM_LEAF), 5);
    ASSERT_TRUE(ComesToShow("5/6"));
    TapOn(Drop(PALM_LEAF, 5.5f, 3));
    ASSERT_TRUE(driver->WaitUntil([] { return Quests().AnyQuestToClaim(); }));
    driver->Wait(1.2);
    EXPECT_TRUE(FindMiddleAt("QuestsButton/Badge"));
    driver->TapText("Claim your reward!");
    driver->TapText("Claim");
    driver->Wait(0.8);
    EXPECT_EQ(FindNodesAt("QuestFlyingReward").size(), 3u);
    EXPECT_EQ(Count("234"), 4);

    driver->Wait(0.4);
    EXPECT_TRUE(FindNodesAt("QuestFlyingReward").empty());
    // The claimed row waits for the finger to stay away a moment before it leaves.
    EXPECT_TRUE(driver->WaitUntil([] { return Shown<QuestView>() == std::vector<std::string>{"8002"}; }, 3));
    driver->Wait(0.5);
    driver->TapText("How?");
    EXPECT_TRUE(ComesToShow("Room to pace"));
}

TEST_F(QuestScreens, ARewardLeftUnclaimedIsBadgedAfterARestart) {
    GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item(PALM_LEAF), 6);
    ASSERT_TRUE(Quests().AnyQuestToClaim());
    driver->Restart();
    EXPECT_TRUE(driver->WaitUntil([] { return FindMiddleAt("QuestsButton/Badge").has_value(); }, 5));
}

TEST_F(QuestScreens, ClaimsDuringTheAnimationLeaveNoFadedOrStaleRow) {
    Begin("8008");
    driver->TapNode("QuestsButton");
    driver->Wait(0.2);
    for (int claim = 0; claim < 3; ++claim) {
        CheatFirstQuest();
        driver->RunFrames(3);
    }
    driver->Wait(2.5); // The list closes up once no finger has come down for a moment.
    ASSERT_THAT(Shown<QuestView>(), ElementsAre("8003"));
    const QuestView& row = *Scenes::FindComponent<QuestView>();
    EXPECT_EQ(row.GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_NEAR(row.GetNode().GetLocalPosition().y, -125, 0.1) << "half a row and its gap below the top";

    driver->TapText("How?");
    driver->Wait(0.2);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Craft")) << "a quest without a hint shows the recipe";
}

TEST_F(QuestScreens, TapsOnOneClaimNeverClaimTheRowThatSlidesUnderThem) {
    OpenTwoClaimsOneAboveTheOther();
    const std::vector<std::string> rows = Shown<QuestView>();
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(rows[0], "8001");
    ASSERT_EQ(rows[1], "2283") << "the next row can be claimed too";
    const std::optional<Vec2> claim = TopClaim();
    ASSERT_TRUE(claim);
    const int claimedBefore = CountClaimed();
    for (int tap = 0; tap < 5; ++tap) { // As fast as a thumb drums, on the claimed row that holds its place.
        driver->Tap(*claim);
        driver->Wait(0.05);
    }
    EXPECT_EQ(CountClaimed(), claimedBefore + 1);

    driver->Wait(2.5); // Left alone, the list closes up.
    ASSERT_THAT(Shown<QuestView>(), testing::Not(testing::Contains("8001")));
    ASSERT_TRUE(TopClaim()) << "the next quest is still to claim";
    driver->Tap(*TopClaim());
    EXPECT_EQ(CountClaimed(), claimedBefore + 2) << "a row that has settled takes its claim";
}

/// Claiming two quests one after the other, the second tap where the second Claim stood found the rows
/// taking no tap while they slid, or, a moment later, the row below slid there.
class QuickClaims : public QuestScreens, public testing::WithParamInterface<double> {};

TEST_P(QuickClaims, TheSecondLandsOnTheRowItAimsAt) {
    OpenTwoClaimsOneAboveTheOther();
    ASSERT_THAT(Shown<QuestView>(), testing::IsSupersetOf({"8001", "2283"}));
    ASSERT_EQ(Shown<QuestView>().at(1), "2283") << "the row below the first can be claimed too";
    std::vector<Vec2> claims;
    for (const QuestView* row : Scenes::FindComponents<QuestView>()) {
        claims.push_back(FindMiddle(row->claimButton->GetNode()).value_or(Vec2{}));
    }
    const int claimedBefore = CountClaimed();
    driver->Tap(claims[0]);
    driver->Wait(GetParam());
    driver->Tap(claims[1]);
    EXPECT_EQ(CountClaimed(), claimedBefore + 2);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("RandomIsland")) << "no other row's button was hit";
    const auto bothHaveLeft = [] {
        const std::vector<std::string> shown = Shown<QuestView>();
        return std::ranges::count(shown, "8001") + std::ranges::count(shown, "2283") == 0;
    };
    EXPECT_TRUE(driver->WaitUntil(bothHaveLeft, 4)) << "and then it closes up";
}

// The last pause ends as the claimed row fades out, the rows below still in their places.
INSTANTIATE_TEST_SUITE_P(Pauses, QuickClaims, testing::Values(0.3, 0.8, 1.55));

/// The row that slides up into the claimed one's place takes a tap as soon as it stands there: a player who
/// watched it come aims at it at once.
TEST_F(QuestScreens, TheRowThatSlidUpTakesItsClaimTheMomentItArrives) {
    OpenTwoClaimsOneAboveTheOther();
    ASSERT_EQ(Shown<QuestView>().at(1), "2283") << "the row below the first can be claimed too";
    const std::optional<Vec2> first = TopClaim();
    ASSERT_TRUE(first);
    const int claimedBefore = CountClaimed();
    driver->Tap(*first);
    const auto secondHasArrived = [&] {
        for (const QuestView* row : Scenes::FindComponents<QuestView>()) {
            const auto middle = FindMiddle(row->claimButton->GetNode());
            if (row->GetData()->GetQuestModel()->bexelId == "2283" && middle &&
                std::abs(middle->y - first->y) < 1) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(driver->WaitUntil(secondHasArrived, 4));
    driver->Tap(*first);
    EXPECT_EQ(CountClaimed(), claimedBefore + 2);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("RandomIsland")) << "no other row's button was hit";
}

/// A quest claimed with no finger on the list (one that claims itself) starts the close-up at once; a tap
/// while its row fades out must not find the rows below sliding a moment later.
TEST_F(QuestScreens, ATapWhileAClaimedRowFadesHoldsTheRestInPlace) {
    Begin("8008");
    driver->TapNode("QuestsButton");
    driver->Wait(2); // No finger on the list for a while.
    ASSERT_GE(Shown<QuestView>().size(), 2u);
    const auto heights = [] {
        std::map<std::string, float> byQuest;
        for (const QuestView* row : Scenes::FindComponents<QuestView>()) {
            byQuest[row->GetData()->GetQuestModel()->bexelId] = row->GetNode().GetLocalPosition().y;
        }
        return byQuest;
    };
    const std::string claimed = Quests().GetActiveQuests()[0]->GetQuestModel()->bexelId;
    const float top = heights().at(claimed);
    CheatFirstQuest();
    driver->RunFrames(3);
    const std::vector<QuestView*> rows = Scenes::FindComponents<QuestView>();
    const auto fading = std::ranges::find_if(
        rows, [&](const QuestView* row) { return row->GetData()->GetQuestModel()->bexelId == claimed; });
    ASSERT_NE(fading, rows.end());
    driver->Tap(FindMiddle((*fading)->GetNode()).value()); // The fading row takes no tap.
    std::map<std::string, float> tapped = heights();
    tapped.erase(claimed);
    driver->Wait(0.5);
    for (const auto& [quest, height] : tapped) {
        EXPECT_EQ(heights().at(quest), height) << "quest " << quest << " stays where the finger found it";
    }

    driver->Wait(2.5);
    const std::map<std::string, float> closed = heights();
    EXPECT_FALSE(closed.contains(claimed));
    EXPECT_TRUE(std::ranges::any_of(closed, [top](const auto& row) {
        return std::abs(row.second - top) < 0.1f;
    })) << "left alone, the list closes up";
}

TEST_F(QuestScreens, TheLogbookSaysSoWhenTheLastQuestIsClaimed) {
    auto& claimed = GameData::GetGameProgress()->GetQuestsInfo().GetClaimedQuests();
    for (const models::QuestModel* model : DataEditor::GetQuestModels()) {
        if (!Quests().IsQuestActive(model)) {
            claimed.Add(QuestDataExtension::CreateQuest(model));
        }
    }
    GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item(PALM_LEAF), 6);
    driver->TapNode("QuestsButton");
    driver->Wait(0.3);
    EXPECT_FALSE(FindText("Every quest is done. Whatever still wears a gold mark is yours to take."));
    driver->TapText("Claim");
    driver->Wait(2.5);
    EXPECT_TRUE(Scenes::FindComponents<QuestView>().empty());
    EXPECT_TRUE(FindText("Every quest is done. Whatever still wears a gold mark is yours to take."));
}

TEST_F(QuestScreens, TheHudShowsTwoQuestsAndBringsForwardOneThatProgresses) {
    Begin("8008");
    Begin("8011");
    CheatFirstQuest();
    Begin("8001");
    EXPECT_THAT(Shown<QuestHudView>(), ElementsAre("8008", "8011"));
    GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item(PALM_LEAF), 2);
    driver->Wait(2.2);
    EXPECT_THAT(Shown<QuestHudView>(), ElementsAre("8001", "8011"));
    for (const QuestHudView* view : Scenes::FindComponents<QuestHudView>()) {
        EXPECT_EQ(view->card->GetAnchoredPosition().x, 0);
    }
}

TEST_F(QuestScreens, AFinishedTaskSlidesAwayBeforeTheCardAsksForTheClaim) {
    GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item(PALM_LEAF), 6);
    driver->RunFrames(2);
    EXPECT_FALSE(FindText("Claim your reward!"));
    EXPECT_TRUE(ComesToShow("Claim your reward!"));
    EXPECT_TRUE(ComesToShow("6/6"));
    EXPECT_THAT(Shown<QuestHudView>(), ElementsAre("8001", "8002"));
}

// Frame by frame as the card turns from its task to its claim, no word of it shows cut.
TEST_F(QuestScreens, NoTextOfACardIsCutAsItTurnsToItsClaim) {
    GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item(PALM_LEAF), 6);
    std::set<std::string> cut;
    for (int frame = 0; frame < 180; ++frame) {
        driver->RunFrames(1);
        for (const std::string& fault : ScreenRules().FindFaults()) {
            // A card that comes in from beyond the screen's edge is on its way; what cuts words is its own
            // frame, through which the description used to slide.
            if (fault.find("QuestsInHud") != std::string::npos &&
                fault.find("cut by the edge of what holds it") != std::string::npos) {
                cut.insert(fault);
            }
        }
    }
    EXPECT_TRUE(FindText("Claim your reward!"));
    EXPECT_THAT(cut, IsEmpty());
}

} // namespace

} // namespace tide
