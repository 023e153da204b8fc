/*
 * Checks how a story item is traced through a profile, and how that is compared with the milestone
 * recorded when it is found. A milestone without the item means a lost item, and an item without
 * its milestone an unrecorded one. The first tests move a single key about a running game; the
 * last two read saved profiles from disk and expect no such mismatch in them.
 */
#include "../inventory/RaftServices.h"

#include "content/story/StoryItems.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/Production.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/Statistics.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "platform/storage/Files.h"

namespace tide {

namespace {

using StoryItemsTest = RaftServicesTest;
using enum StoryItemPlace;

TEST_F(StoryItemsTest, AKeyIsFoundWhereverItLiesAndStrandsTheStoryWhereItDoesNot) {
    const models::ItemModel& key = *Model(ids::RUSTY_KEY);
    auto& profile = Get<GameProfile>();
    const auto locate = [&] { return StoryItems::Locate(profile, key); };
    // Models are compared by address, here and in the lists below, so the key must be the
    // dictionary's own object and not a copy.
    ASSERT_THAT(StoryItems::List(), testing::Contains(&key));

    EXPECT_EQ(locate(), Nowhere);
    EXPECT_TRUE(StoryItems::FindLost(profile).empty()) << "not yet found";
    profile.GetPlayerStatistics().GetMilestones().Add(std::string(StoryItems::GetMilestone(key)));
    EXPECT_THAT(StoryItems::FindLost(profile), testing::ElementsAre(&key));

    // Put fills the slot directly. From here on the key is in one place at a time, so each answer
    // can have only one cause.
    records::ItemSlot& pocket = Put(Pocket(0), ids::RUSTY_KEY, 1);
    EXPECT_EQ(locate(), Held);
    const auto box = Build(ids::BOX, {2, 0});
    Items().MoveItemToAnotherSlot(pocket, *Storage(*box).GetItemSlots()[0]);
    EXPECT_EQ(locate(), Stored);
    // Destroying the floor at {2, 0} takes the box down with it, and what the box held goes to the
    // mail.
    Raft().GetBasementAtPosition({2, 0})->TakeDamage(500);
    EXPECT_EQ(locate(), Mail);

    // The mailed key has to go before another is laid in the death bag; with two keys about, the
    // answer would depend on which place is searched first.
    ItemInSlotExtension::RemoveItemFromSlot(profile.GetMailBox().GetItemSlots()[0]->GetItemInSlot());
    auto& deathBag = Hero().GetDeathBag().GetInventory();
    deathBag.GetItemSlots().Add(ItemSlotExtension::Create(SlotType::None));
    Put(*deathBag.GetItemSlots()[0], ids::RUSTY_KEY, 1);
    EXPECT_EQ(locate(), DeathBag);

    deathBag.GetItemSlots().Clear();
    // The key is now in no slot at all, as it was at the start, but this milestone explains its
    // absence: it counts as used and not as lost.
    profile.GetPlayerStatistics().GetMilestones().Add(std::string(StoryItems::HOLD_OPENED));
    EXPECT_EQ(locate(), Used);
    EXPECT_TRUE(StoryItems::FindLost(profile).empty());
}

// Put bypasses the pick-up and so leaves the milestone unset, while PickUpItem sets it. The first
// key is removed in between, so that the second check sees only the one picked up.
TEST_F(StoryItemsTest, AStoryItemKeptWithoutItsMilestoneIsNamedAndOneTakenUpIsNot) {
    auto& profile = Get<GameProfile>();
    Put(Pocket(0), ids::RUSTY_KEY, 1);
    EXPECT_THAT(StoryItems::FindUnrecorded(profile), testing::ElementsAre(Model(ids::RUSTY_KEY)));

    ItemInSlotExtension::RemoveItemFromSlot(Pocket(0).GetItemInSlot());
    int count = 1;
    Items().PickUpItem(Model(ids::RUSTY_KEY), count);
    EXPECT_EQ(StoryItems::Locate(profile, *Model(ids::RUSTY_KEY)), Held);
    EXPECT_THAT(StoryItems::FindUnrecorded(profile), testing::IsEmpty()) << "its pick-up records it";
}

// As the engine's collector keeps a slot for each part that it still waits for.
TEST_F(StoryItemsTest, ASlotKeptForAStoryItemThatHoldsNoneKeepsNothing) {
    auto& profile = Get<GameProfile>();
    const models::ItemModel& key = *Model(ids::RUSTY_KEY);
    // The slot names the key but has a count of 0. A search that looked at the item alone would
    // take it for a held key, report it as unrecorded here and miss it as lost below.
    Pocket(0).GetItemInSlot().SetItem(&key);
    Pocket(0).GetItemInSlot().SetCount(0);
    EXPECT_THAT(StoryItems::FindUnrecorded(profile), testing::IsEmpty());
    profile.GetPlayerStatistics().GetMilestones().Add(std::string(StoryItems::GetMilestone(key)));
    EXPECT_THAT(StoryItems::FindLost(profile), testing::ElementsAre(&key));
}

// Ids are collected instead of pointers so that a failure prints which items are lost. A save that
// cannot be read stops the test, since the profile is dereferenced right after.
TEST_F(StoryItemsTest, NoSavedGameHasLostAStoryItemItFound) {
    for (const char* save : {"early", "middle", "late"}) {
        const auto profile = records::FromJson<records::Profile>(
            ReadFile(GetProjectAssets() / "../tests/saves" / save / "Profile.save"));
        ASSERT_TRUE(profile) << save;
        std::vector<std::string> lost;
        for (const models::ItemModel* item : StoryItems::FindLost(*profile)) {
            lost.push_back(item->bexelId);
        }
        EXPECT_THAT(lost, testing::IsEmpty()) << save;
        EXPECT_THAT(StoryItems::FindUnrecorded(*profile), testing::IsEmpty()) << save;
    }
}

/// A blueprint that a chest gives once is recorded when it is found; a save that knows its plan without the
/// record would have a chest give it again, and its card call a plan known that the feed has just added.
TEST_F(StoryItemsTest, NoSavedGameKnowsAOneTimeBlueprintThatAChestWouldGiveAgain) {
    for (const char* save : {"early", "middle", "late"}) {
        const auto profile = records::FromJson<records::Profile>(
            ReadFile(GetProjectAssets() / "../tests/saves" / save / "Profile.save"));
        ASSERT_TRUE(profile) << save;
        const records::Production& production = profile->GetProduction();
        const records::Researches& researches = production.GetResearches();
        // A blueprint counts as known in any of three states: available for research, being
        // researched now, or with its recipe already among the production recipes. Looking at one
        // of them alone would miss saves that are at another stage.
        const auto isKnown = [&](const models::ResearchModel& research) {
            const auto isIt = [&](const auto& saved) { return saved.GetModel() == &research; };
            const auto isItsRecipe = [&](const records::Recipe& saved) {
                return saved.GetModel() == research.recipe.Get();
            };
            return researches.GetAvailable().Any(isIt) || isIt(researches.GetCurrent()) ||
                   production.GetRecipes().Any(isItsRecipe);
        };
        std::vector<std::string> unrecorded;
        for (const models::ItemModel* item : DataEditor::GetItemModels()) {
            const auto* blueprint = ItemModelExtension::GetActionOfType<models::ItemActionResearch>(item);
            // The order of the conditions matters: the action and its research are tested for null
            // before isKnown dereferences the research.
            if (blueprint && blueprint->research &&
                ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::OneTimeLoot) &&
                isKnown(*blueprint->research) &&
                !profile->GetPlayerStatistics().GetMilestones().Contains(item->bexelId)) {
                unrecorded.push_back(item->bexelId);
            }
        }
        EXPECT_THAT(unrecorded, testing::IsEmpty()) << save;
    }
}

} // namespace

} // namespace tide
