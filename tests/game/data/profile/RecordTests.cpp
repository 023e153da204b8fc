/*
 * Checks that saved records survive writing and reading, report changes up to the root and cope
 * with damaged text. The fixture reads one full save into a profile and counts the marks that
 * reach its root, so a test changes a record anywhere below and asks how many marks arrived. The
 * later tests damage the save at random, run the game rules on whatever still loads and require
 * the result to be readable again. The last test checks the integer vector on its own.
 */
#include "engine/base/Random.h"
#include "game/data/ProfileSetup.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/profile/SmallWorld.h"
#include "game/data/records/Profile.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/RecordMap.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/data/rules/production/FeatureExtensions.h"
#include "game/data/rules/production/ProductionExtension.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/data/rules/story/PlayerInfoExtension.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/data/rules/world/IslandInfoExtension.h"
#include "game/raft/GameConstruction.h"

#include <nlohmann/json.hpp>

#include <set>

namespace tide {

namespace {

using namespace records;
using Json = nlohmann::json;

/// Written by hand, with every record and every key: it pins the format of the save file.
constexpr std::string_view FULL_SAVE = R"({
"raft": {"id": 7, "lastConstructionId": 4294967295, "position": {"x": 3, "y": 4}, "rotation": 2,
  "constructions": [
    {"id": 1, "position": {"x": 2, "y": -1}, "upgradeStartTime": 5, "rotation": 3, "durability": 6,
     "bexelIdModel": "bench"}]},
"hero": {"status": {"statuses": [1, 2, -3]}, "lastResourcesRestore": 4294967296,
  "resources": {"itemSlots": [{"type": 512, "itemInSlot": {"count": 8, "bexelIdItem": "134"}}]},
  "inventory": {"itemSlots": [{"type": 1, "itemInSlot": {"count": 9, "bexelIdItem": "plank"}},
                              {"type": 1, "itemInSlot": {"count": 2, "bexelIdItem": "long gone"}}]},
  "bag": {"itemSlots": [{"type": 1, "itemInSlot": {"count": 0, "bexelIdItem": "0"}}]},
  "deathBag": {"bexelIdIsland": "isle", "inventory": {"itemSlots": []}, "wornCount": 2, "places": [3, 1002],
               "movedAside": [1004, 0]},
  "equippedItems": {"itemSlots": [{"type": 2, "itemInSlot": {"count": 0, "bexelIdItem": null}}]}},
"playerInfo": {"level": 2, "experience": 11},
"production": {
  "researches": {"available": [{"completeTime": 12, "bexelIdModel": "study"}],
                 "current": {"completeTime": 18446744073709551615, "bexelIdModel": "study"}},
  "recipes": [{"updateTime": 13, "bexelIdModel": "saw"}],
  "workstations": [{"constructionId": 1, "craftPoints": 2, "slots": [
    {"completeTime": 14, "bexelIdRecipe": "twist",
     "itemSlot": {"type": 0, "itemInSlot": {"count": 6, "bexelIdItem": "rope"}}}]}],
  "rainCatchers": [{"constructionId": 2, "slots": [
    {"updateTime": 15, "accumulatedAmount": 0.75,
     "itemSlot": {"type": 256, "itemInSlot": {"count": 1, "bexelIdItem": "bottle"}}}]}],
  "externalStorage": [{"constructionId": 3, "inventory": {"itemSlots": []}}],
  "harpoons": [{"constructionId": 4, "upgrades": [{"bexelIdUpgrade": "barb"}]}],
  "craftPoints": {"additionalPoints": [{"endTime": 16, "bexelIdModel": "rented"}]}},
"environment": {"currentTime": 17, "globalTimer": 18, "currentDay": 19, "isRain": true, "rainEnd": 20,
  "nextRain": 21, "rainCheckDay": 22},
"tutorial": {"enabled": true, "completedSteps": [{"time": 23, "progress": 1, "bexelIdModel": "step"}],
  "tutorials": [{"bexelIdTutorial": "intro", "bexelIdTutorialStep": "wave", "isCompleted": true,
    "receivedLoot": ["leaves"]}]},
"location": {"bexelIdCurrentLocation": "far sea", "updateTime": 24,
  "availableLocations": [{"bexelIdLocation": "home", "update": 25}]},
"mailBox": {"itemSlots": [{"type": 1, "itemInSlot": {"count": 26, "bexelIdItem": "axe"}}]},
"visitedIslands": {"bexelIdCurrentIsland": "reef", "nextIslandsGeneration": 27,
  "scenario": [{"bexelIdIsland": "isle", "update": 28, "seed": 29,
                "objects": [{"meta": null, "id": 30, "state": 5, "reset": true}]}],
  "randomIsland": {"bexelIdIsland": "reef", "update": 31, "seed": 32,
                   "objects": [{"meta": "{\"a\":\"\\\n\u00f1\"}", "id": 33, "state": 2, "reset": false}]},
  "availableRandomIslands": [{"bexelIdIsland": "reef", "endTime": 34}]},
"offers": {"active": [{"bexelIdOffer": "sale", "startTime": 35, "finishTime": 36, "countPerLastDay": 37}],
  "ended": []},
"playerStatistics": {"deathsCount": 38, "gameRatedStars": 4, "milestones": ["293", ""]},
"questsInfo": {"claimedQuests": [],
  "activeQuests": [{"bexelIdQuestModel": "quest", "tasks": [{"bexelIdTask": "swim", "progress": 39}]}]},
"analytics": {"eventCounts": {"a \"b\"": 40, "c": 41}, "allowedUsersPercent": 42, "allowedByCountry": true,
  "allowedBySelection": true, "firstSession": "then", "lastSession": "now"},
"version": 3})";

/// Lists a record and everything below it.
class RecordWalker final : public FieldVisitor {
public:
    // The root is put into the list first, and ListFields then calls Visit for each of its fields.
    // Parents therefore come before their children. The pointers own nothing and hold as long as
    // the root keeps its records.
    explicit RecordWalker(SavedRecord& root) : found{&root} { root.ListFields(*this); }

    std::vector<SavedRecord*> found;

private:
    // Plain values are skipped, and so is a child that is not there, for which Peek gives null.
    // Each child found is listed in turn, which makes the walk recursive.
    void Visit(std::string_view, FieldPointer field) override {
        if (AnyChild** child = std::get_if<AnyChild*>(&field); child && (*child)->Peek()) {
            found.push_back((*child)->Peek());
            found.back()->ListFields(*this);
        }
    }
};

class RecordsTest : public SmallWorldTest {
protected:
    // Subscribing to the root is enough, because a mark on any record below travels up to it. It
    // happens in the body, when both the profile and the callback exist.
    RecordsTest() { profile->SubscribeForChanges(countMark); }

    /// How often the root was marked since the last call.
    int TakeMarks() { return std::exchange(marks, 0); }

    int marks = 0;
    Callback<> countMark{this, [this] { ++marks; }};
    // Declared last and so destroyed first, while the callback and the counter still exist.
    std::shared_ptr<Profile> profile = FromJson<Profile>(FULL_SAVE);
};

TEST_F(RecordsTest, AProfileWithEveryRecordSurvivesWritingAndReading) {
    const std::string written = ToJson(*profile);
    // Both texts are compared as JSON, so spacing and the order of keys do not matter. Ids without
    // a model, such as "long gone", have to come back as they were read, and so does a null id.
    EXPECT_EQ(Json::diff(Json::parse(FULL_SAVE), Json::parse(written)), Json::array());
    // One of the values contains a line break, which must be written as an escape for the save to
    // stay on one line.
    EXPECT_EQ(written.find('\n'), std::string::npos);
    // Writing what was just written must give the same text, byte for byte.
    EXPECT_EQ(ToJson(*FromJson<Profile>(written)), written);
}

// One mark and not two: a record followed twice by its parent would fail here as surely as one
// that is not followed at all.
TEST_F(RecordsTest, AChangeInAnyRecordMarksTheRootOnce) {
    std::set<std::string> classes;
    // Reading the field directly from the temporary walker keeps the walker alive for the whole
    // loop. A function returning a reference to the list would not do so before C++23.
    for (SavedRecord* record : RecordWalker(*profile).found) {
        record->SetDirty();
        EXPECT_EQ(TakeMarks(), 1) << record->GetClassName();
        if (!record->IsList()) {
            classes.insert(record->GetClassName());
        }
    }
    // The number counts the distinct classes in the full save, lists left out. A new kind of
    // record added to the save raises it.
    EXPECT_EQ(classes.size(), 40u) << "The full save is to hold every class of record";
}

TEST_F(RecordsTest, OnlyARealChangeMarks) {
    ItemInSlot& planks = profile->GetHero().GetInventory().GetItemSlots()[0]->GetItemInSlot();
    // These four calls set what is already there: the same count, item, text and raft. None of
    // them may mark, or unchanged profiles would count as changed.
    planks.SetCount(9);
    planks.SetItem(Item("plank"));
    profile->GetAnalytics().SetFirstSession("then");
    profile->SetRaft(profile->GetRaft().Share());
    EXPECT_EQ(TakeMarks(), 0);

    // The saved value is 4294967296, which is 2 to the power of 32. Cut down to 32 bits it would
    // equal 0, and this change would pass unnoticed.
    profile->GetHero().SetLastResourcesRestore(0);
    EXPECT_EQ(TakeMarks(), 1);

    // The item is replaced before anything has asked for it, so the setter has to compare with the
    // id from the save. The first null is a change from "axe", the second is not. No item is
    // written as "0", and the count stays.
    ItemInSlot& neverRead = profile->GetMailBox().GetItemSlots()[0]->GetItemInSlot();
    neverRead.SetItem(nullptr);
    neverRead.SetItem(nullptr);
    EXPECT_EQ(TakeMarks(), 1);
    EXPECT_EQ(ToJson(neverRead), R"({"count":26,"bexelIdItem":"0"})");
}

// Replacing a child has two sides: the new inventory must report to the profile, and the old one
// must stop doing so even though it is still alive.
TEST_F(RecordsTest, ANewChildIsFollowedAndTheOldOneLetGo) {
    ExternalStorage& storage = *profile->GetProduction().GetExternalStorage()[0];
    // Share keeps the old inventory alive after the storage has let go of it.
    const auto old = storage.GetInventory().Share();
    storage.SetInventory(MakeInventory({{"rope", 1}}));
    EXPECT_EQ(TakeMarks(), 1);
    old->SetDirty();
    EXPECT_EQ(TakeMarks(), 0);
    storage.GetInventory().GetItemSlots()[0]->GetItemInSlot().SetCount(2);
    EXPECT_EQ(TakeMarks(), 1);

    // Null means different things here. A required child such as the inventory reads as an empty
    // one afterwards, while the random island is optional and stays null.
    storage.SetInventory(nullptr);
    profile->GetVisitedIslands().SetRandomIsland(nullptr);
    EXPECT_EQ(Describe(storage.GetInventory()), "");
    EXPECT_EQ(profile->GetVisitedIslands().GetRandomIsland(), nullptr);
}

// The slot is held here after its profile is gone. A change to it must not reach for the destroyed
// parents, so no mark arrives.
TEST_F(RecordsTest, ARecordOutlivesItsProfile) {
    const auto slot = profile->GetMailBox().GetItemSlots()[0];
    profile.reset();
    slot->GetItemInSlot().SetCount(1);
    EXPECT_EQ(TakeMarks(), 0);
}

// The listener records the size it sees at each mark. The list starts with 2 entries: adding marks
// at 3, after the entry is in. Removing "293" marks while there are still 3, and Clear marks at 2,
// before the entries go. The remaining 3 fits the Remove that finds nothing, which marks as well.
TEST_F(RecordsTest, AListMarksAfterAddingAndBeforeRemoving) {
    auto& milestones = profile->GetPlayerStatistics().GetMilestones();
    std::vector<int> sizes;
    milestones.SubscribeForChanges({this, [&] { sizes.push_back(milestones.GetCount()); }});
    milestones.Add("new");
    EXPECT_FALSE(milestones.Remove("absent"));
    EXPECT_TRUE(milestones.Remove("293"));
    milestones.Clear();
    EXPECT_EQ(sizes, (std::vector{3, 3, 3, 2}));
    EXPECT_THROW(milestones.RemoveAt(0), std::out_of_range);
}

// LastConstructionID shows that keys match whatever their case. With both VERSION and version
// present, the value 3 stays. Unknown keys are passed over, and null for a child gives an empty
// one.
TEST_F(RecordsTest, ReadingToleratesOddKeysAndMissingChildren) {
    profile = FromJson<Profile>(R"({"VERSION": 1, "version": 3, "extra": [1], "analytics": null,
        "raft": {"constructions": null, "LastConstructionID": 9}})");
    EXPECT_EQ(profile->GetVersion(), 3);
    EXPECT_EQ(profile->GetRaft().GetLastConstructionId(), 9u);
    EXPECT_TRUE(profile->GetRaft().GetConstructions().IsEmpty());
    EXPECT_TRUE(profile->GetAnalytics().GetEventCounts().empty());
    // The save has no hero at all, so this record is made up of defaults, with a null id and empty
    // lists.
    EXPECT_EQ(
        ToJson(profile->GetHero().GetDeathBag()),
        R"({"bexelIdIsland":null,"inventory":{"itemSlots":[]},"wornCount":0,"places":[],"movedAside":[]})");
}

// The message must give the path to the value, with the index inside a list: the second
// construction is null, so [1] is blamed. 2147483648 is one more than an int can hold, and
// rotation 4 is refused although it would fit.
TEST_F(RecordsTest, AValueThatDoesNotFitIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Profile is not valid JSON"},
        {"null", "Profile is not an object"},
        {R"({"version": 2147483648})", "Profile.version"},
        {R"({"version": 2.5})", "Profile.version"},
        {R"({"hero": {"lastResourcesRestore": -1}})", "Profile.hero.lastResourcesRestore"},
        {R"({"raft": {"constructions": [{}, null]}})", "Profile.raft.constructions[1]"},
        {R"({"raft": {"constructions": [{"rotation": 4}]}})", "constructions[0].rotation"},
        {R"({"mailBox": {"itemSlots": {}}})", "itemSlots is not a list"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { (void)FromJson<Profile>(text); },
                    testing::ThrowsMessage<UnreadableRecord>(testing::HasSubstr(message)));
    }
}

TEST_F(RecordsTest, NoValueMakesASaveThatCannotBeRead) {
    // These bytes are not valid UTF-8, which the JSON library refuses to write by default.
    profile->GetPlayerStatistics().GetMilestones().Add("not \xFF\xC3 UTF-8");
    RainCatcherSlot& slot = *profile->GetProduction().GetRainCatchers()[0]->GetSlots()[0];
    // JSON has no numbers for NAN and INFINITY. The other two lie at the edges of float, where a
    // rounded text could fall out of range on the way back.
    for (const float amount : {NAN, INFINITY, std::numeric_limits<float>::max(), 1e-45f}) {
        slot.SetAccumulatedAmount(amount);
        EXPECT_NO_THROW((void)FromJson<Profile>(ToJson(*profile))) << amount;
    }
}

/// Cuts the text, flips some of its bits, or swaps some of its values for hostile ones.
std::string Damage(RandomGenerator& random) {
    // These are pieces of raw text and not JSON values, because some cannot pass through the
    // library as values: 1e999 is beyond a double. The last one nests 20,000 lists, which tests
    // readers that recurse once per level.
    static const std::vector<std::string> HOSTILE = {"null",
                                                     "true",
                                                     "\"\"",
                                                     "\"184\"",
                                                     "[]",
                                                     "{}",
                                                     "0",
                                                     "-1",
                                                     "2",
                                                     "2147483647",
                                                     "-2147483648",
                                                     "4294967295",
                                                     "18446744073709551615",
                                                     "3e38",
                                                     "1e999",
                                                     std::string(20'000, '[') + std::string(20'000, ']')};
    // Used as an index or position, so it relies on Range leaving out its upper bound, and on the
    // range not being empty.
    const auto pick = [&](const auto& range) { return random.Range(0, static_cast<int>(range.size())); };
    std::string text(FULL_SAVE);
    // Of six equally likely numbers, one cuts, one flips a bit and the other four swap a value.
    // Swapping gets the largest share because it mostly leaves valid JSON, which gets deeper into
    // the reader.
    switch (random.Range(0, 6)) {
    case 0:
        // The cut text always lacks at least the closing brace, so it can never be a complete
        // object.
        return text.substr(0, pick(text));
    case 1:
        text[pick(text)] ^= static_cast<char>(1 << random.Range(0, 8));
        return text;
    default:
        // Flattening gives one entry per innermost value, keyed by its path. It is kept between
        // calls, as the full save does not change.
        static const Json LEAVES = Json::parse(FULL_SAVE).flatten();
        Json::json_pointer place(std::next(LEAVES.begin(), pick(LEAVES)).key());
        Json save = Json::parse(FULL_SAVE);
        // One time in four the parent is replaced, so a whole object or list gives way. For a
        // value at the top level, such as the version, the parent is the entire save.
        save[random.Range(0, 4) == 0 ? place.parent_pointer() : place] = "@";
        text = save.dump();
        // The marker is exchanged for raw text after writing. This works because "@" occurs
        // nowhere in the full save, so the first match is the marker, and 3 is its length with
        // quotes.
        return text.replace(text.find("\"@\""), 3, HOSTILE[pick(HOSTILE)]);
    }
}

// Calls the production rules for their effect on odd data and ignores the results: what counts is
// that they return. The constructions come first, since starting a recipe can create workstations
// that the next loop then visits.
void PlayProduction(Profile& profile) {
    Production& production = profile.GetProduction();
    for (const auto& saved : profile.GetRaft().GetConstructions()) {
        const GameConstruction construction(saved);
        ConstructionUpgradeExtension::GetUpgradePrice(construction);
        ProductionExtension::StartProductionOnWorkstation(production, DataEditor::GetRecipeModels()[0],
                                                          construction);
    }
    for (const auto& workstation : production.GetWorkstations()) {
        WorkstationExtension::Refresh(*workstation);
        // Claims one product without looking whether there is any, so the rule has to cope with
        // empty slots.
        WorkstationExtension::ItemsClaimed(*workstation, 1);
    }
    for (const auto& rainCatcher : production.GetRainCatchers()) {
        for (const auto& slot : rainCatcher->GetSlots()) {
            RainCatcherSlotExtension::UpdateSlot(*slot);
        }
    }
}

/// Runs the rules over whatever the profile now holds.
void Play(Profile& profile, const models::ItemModel* item) {
    // Filling and validating come first, as they do the repairs the other rules build on.
    ProfileSetup::FillNewProfile(profile);
    ProfileSetup::Validate(profile);
    ProfileSetup::CreateInitialRaft(profile.GetRaft());
    int amount = 25;
    InventoryExtension::AddItem(profile.GetHero().GetInventory(), item, amount);
    // The amount now holds what did not fit, so just that much is taken out again. If all 25
    // fitted, this asks for 0.
    InventoryExtension::TakeItems(profile.GetHero().GetInventory(), item, amount);
    PlayerInfoExtension::AddExperience(profile.GetPlayerInfo(), 5);
    PlayProduction(profile);
    for (const auto& quest : profile.GetQuestsInfo().GetActiveQuests()) {
        QuestDataExtension::Validate(*quest);
    }
    for (const auto& island : profile.GetVisitedIslands().GetScenario()) {
        IslandInfoExtension::ResetAllConnectedScenes(*island, profile.GetVisitedIslands(), 1);
    }
}

// The save has a harpoon for construction 4, while its raft holds only construction 1. Validation
// drops the first record and keeps the one added here for 1, which shows that it selects and does
// not simply empty the list.
TEST_F(RecordsTest, AHarpoonRecordOfNoConstructionOnTheRaftIsDroppedOnLoading) {
    RecordList<ConstructionHarpoon>& harpoons = profile->GetProduction().GetHarpoons();
    harpoons.Add(ConstructionHarpoonExtension::Create(1));
    ProfileSetup::Validate(*profile);
    ASSERT_EQ(harpoons.GetCount(), 1) << "construction 4 is not on the raft";
    EXPECT_EQ(harpoons[0]->GetConstructionId(), 1U);
}

TEST_F(RecordsTest, ADamagedSaveIsEitherRefusedOrPlayable) {
    // The fixed seed makes all rounds repeat from run to run. A failing round depends on the
    // numbers drawn before it, so it has to be replayed from the start.
    RandomGenerator random(5);
    int refused = 0;
    int played = 0;
    for (int round = 0; round < 600; ++round) {
        try {
            // Only UnreadableRecord counts as a refusal, and any other exception fails the test.
            // The rules run outside the try block, so an error in them is not mistaken for a
            // refused save.
            profile = FromJson<Profile>(Damage(random));
        } catch (const UnreadableRecord&) {
            ++refused;
            continue;
        }
        Play(*profile, Item("plank"));
        const std::string written = ToJson(*profile);
        // After the rules have changed the profile, its text must still be readable and come out
        // the same when written again.
        ASSERT_EQ(ToJson(*FromJson<Profile>(written)), written) << "round " << round;
        ++played;
    }
    // Both outcomes must be frequent. If the damage were refused every time, or hardly ever, the
    // loop would prove little.
    EXPECT_GT(refused, 100);
    EXPECT_GT(played, 100);
}

// An entry whose key has no model cannot be found by model, so "axe" is not seen as a value, yet
// the entry is written back unchanged. Adding an existing key throws, while Set replaces its
// value. The refused Add, the Remove that finds nothing and the Set give two marks together.
TEST_F(RecordsTest, AMapKeyedByModelIsStoredByIdAndMarksEveryEdit) {
    using Converter = RecordMapKVConverter<models::ItemModel, models::ItemModel>;
    const auto map = Converter::Read(Json::parse(R"({"plank": "rope", "long gone": "axe"})"));
    map->SubscribeForChanges(countMark);
    EXPECT_EQ((*map)[Item("plank")], Item("rope"));
    EXPECT_FALSE(map->ContainsValue(Item("axe")));
    EXPECT_THROW(map->Add(Item("plank"), Item("hat")), std::invalid_argument);
    EXPECT_FALSE(map->Remove(Item("hat")));
    map->Set(Item("plank"), Item("hat"));
    EXPECT_EQ(TakeMarks(), 2);

    Json written;
    Converter::Write(written, *map);
    EXPECT_EQ(written.dump(), R"({"long gone":"axe","plank":"hat"})");

    // Null JSON gives an empty map that can be filled, not a null pointer.
    const auto counts = RecordMapConverter<RecordMap<std::string, int>>::Read(Json());
    counts->Add("one", 1);
    EXPECT_TRUE(counts->ContainsValue(1));
}

TEST(Vector2iTest, RoundsClampsAndWraps) {
    EXPECT_EQ(Vector2i::RoundToInt({2.5f, -2.5f}), (Vector2i{2, -2}));
    EXPECT_EQ(Vector2i::FloorToInt({-0.5f, 0.5f}), Vector2i::Left());
    EXPECT_EQ(Vector2i::Distance({1, 1}, {4, 5}), 5);
    // Overflow wraps around to the smallest int. A plain addition of signed ints would be
    // undefined here.
    EXPECT_EQ((Vector2i{INT_MAX, 0} + Vector2i::One()), (Vector2i{INT_MIN, 1}));

    Vector2i cell{-1, 7};
    // The bounds for x are crossed on purpose, with 3 as the minimum and 2 as the maximum. The
    // maximum wins: -1 ends up as 2, and y goes from 7 to 5.
    cell.Clamp({3, 0}, {2, 5});
    EXPECT_EQ(cell.ToString(), "(2, 5)");
    EXPECT_THROW(cell[2], std::out_of_range);
}

} // namespace

} // namespace tide
