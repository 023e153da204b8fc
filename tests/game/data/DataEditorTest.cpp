/*
 * Feeds small JSON dictionaries, keyed by name, to the model loader and checks the models, links,
 * groupings and fault report that come out. Most tests call Load, which replaces what DataEditor
 * held before, and then look models up by id; a logged error is claimed with ExpectError after the
 * load that caused it. The last test takes the game's real dictionaries, spoils them at random and
 * builds libraries of its own from them, without going through DataEditor.
 */
#include "game/data/models/DataEditor.h"

#include "engine/base/Random.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/DataReport.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/ModelLibrary.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "platform/backend/Backend.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <regex>

namespace tide {
namespace {

using namespace models;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Files = std::map<std::string, std::string, std::less<>>;

// The returned source keeps a reference to the map, so the map must outlive every use of it. A
// name that isn't in the map gives nullopt, which lets a test supply only the dictionaries it
// cares about.
DictionarySource SourceOf(const Files& files) {
    return [&files](std::string_view name) -> std::optional<std::string> {
        const auto found = files.find(name);
        return found != files.end() ? std::optional(found->second) : std::nullopt;
    };
}

void Load(const Files& files) {
    DataEditor::PrepareModelsAndData(SourceOf(files));
}

std::string List(const std::string& models) {
    return R"({"list": [)" + models + "]}";
}

// Gives null both for an unknown id and for a model of another type, so a failed lookup alone
// doesn't tell which it was.
template <class T> const T* Model(std::string_view id) {
    return DataEditor::GetModelByBexelId<T>(id);
}

// Writes an empty slot as "null", so that a list with gaps can be told from a shorter one; a model
// without an id shows as an empty string.
template <class T> std::vector<std::string> IdsOf(const ModelList<T>& models) {
    std::vector<std::string> ids;
    for (const T* model : models) {
        ids.push_back(model ? model->bexelId : "null");
    }
    return ids;
}

std::vector<std::string> PlacesOf(DataFault fault) {
    std::vector<std::string> places;
    for (const DataFinding& finding : DataEditor::GetReport().findings) {
        if (finding.fault == fault) {
            places.push_back(finding.place.ToString());
        }
    }
    return places;
}

using DataEditorTest = EngineTest;

TEST_F(DataEditorTest, ReadsEveryFormOfValue) {
    // Covers the looser spellings: keys in another case, a whole number written as 3.0, flags
    // given by name or as a number, and a null. SizeX and sizeX reach the same field, which ends
    // up as 2.
    Load({{"ConstructionModel", List(R"({"bexelId": "1", "NAME": "RAFT", "maxStack": 3.0, "type": "Wall",
              "slotMask": "None, Pocket", "itemType": 6, "iconName": null, "SizeX": 9, "sizeX": 2,
              "upgrade": {"active": true, "price": [{"bexelIdItem": "1", "count": 4}]}})")},
          {"ItemActionHook", List(R"({"bexelId": "2", "radius": 1.5, "offset": {"x": 1, "z": -2}})")}});

    const ConstructionModel& wall = *Model<ConstructionModel>("1");
    EXPECT_EQ(wall.name.GetKey(), "RAFT");
    EXPECT_EQ(wall.maxStack, 3);
    EXPECT_EQ(wall.sizeX, 2);
    EXPECT_EQ(wall.type, ConstructionType::Wall);
    EXPECT_EQ(wall.slotMask, SlotType::None | SlotType::Pocket);
    EXPECT_EQ(wall.itemType, ItemModelType::Equip | ItemModelType::Weapon);
    EXPECT_TRUE(wall.upgrade.active);
    // The price names the very model that holds it, so links have to be resolved after the models
    // exist.
    EXPECT_EQ(wall.upgrade.price.at(0).item.Get(), &wall);
    EXPECT_EQ(wall.upgrade.price.at(0).count, 4);
    EXPECT_EQ(Model<ItemActionHook>("2")->radius, 1.5f);
    // The offset leaves out y, which stays 0.
    EXPECT_EQ(Model<ItemActionHook>("2")->offset, Vec3(1, 0, -2));
}

TEST_F(DataEditorTest, TheFirstModelKeepsASharedIdAndTheOthersStayListed) {
    Load({{"ItemModel", List(R"({"bexelId": "1"}, {"maxStack": 2}, {"bexelId": "2"})")},
          {"EnemyConfig", List(R"({"bexelId": "1"})")},
          {"ConstructionModel", List(R"({"bexelId": "3"})")}});

    ExpectError("Model Duplicate id = 1 current type =ItemModel");
    EXPECT_THAT(IdsOf(DataEditor::GetItemModels()), ElementsAre("1", "", "2"));
    // EnemyConfig holds id 1, so asking for an ItemModel under it finds nothing, although that
    // item is still in the item list. The duplicate costs a model its lookup, not its place.
    EXPECT_FALSE(Model<ItemModel>("1"));
    EXPECT_FALSE(Model<ItemModel>(""));
    // A lookup by base type finds a derived model, but 2 is a plain ItemModel and isn't found as a
    // ConstructionModel.
    EXPECT_TRUE(Model<ItemModel>("3"));
    EXPECT_FALSE(Model<ConstructionModel>("2"));
}

TEST_F(DataEditorTest, ReferencesResolveLateAndKeepThePlacesOfMissingModels) {
    // Made before any load, this reference must not settle on "missing" for good: reading through
    // it throws now, and the same object finds its model once the data is there.
    const ModelRef<ItemModel> early("1");
    assets::BexelItemConfig config;
    config.bexelId = "1";
    EXPECT_FALSE(config.GetItemModel());
    EXPECT_THROW((void)early->maxStack, std::runtime_error);

    Load({{"ItemModel", List(R"({"bexelId": "1", "bexelIdActions": ["2", "1", "99", "2"]})")},
          {"ItemActionBag", List(R"({"bexelId": "2"})")}});

    EXPECT_EQ(config.GetItemModel(), early.Get());
    // Id 1 exists but is an item and not an action, and 99 doesn't exist; both leave a null slot,
    // so positions still match the JSON. Iterating the reference list itself skips those slots,
    // leaving 2 of 4.
    EXPECT_THAT(IdsOf(early->actions.Get()), ElementsAre("2", "null", "null", "2"));
    EXPECT_EQ(std::ranges::distance(early->actions), 2);
}

TEST_F(DataEditorTest, SelectsOnlyAListedConfiguration) {
    const auto selectedWith = [](const std::string& config) {
        // The third entry has no id and must not be picked when nothing is selected. Each call
        // loads afresh, so an earlier selection can't leak into the next check.
        Load({{"GameConfig", R"({"list": [{"bexelId": "1"}, {"bexelId": "2"}, {}])" + config + "}"}});
        return DataEditor::GetGameConfig() ? DataEditor::GetGameConfig()->bexelId : "none";
    };
    EXPECT_EQ(selectedWith(R"(, "config": {"selected": "2"})"), "2");
    EXPECT_EQ(selectedWith(R"(, "config": {"selected": "3"})"), "none");
    EXPECT_EQ(selectedWith(R"(, "config": {})"), "none");
    EXPECT_EQ(selectedWith(""), "none");
}

TEST_F(DataEditorTest, UpgradeChainsThatMergeOrLoopAreCut) {
    Load({{"ConstructionModel", List(R"(
        {"bexelId": "1", "level": 1, "upgrade": {"bexelIdNext": "3"}},
        {"bexelId": "2", "level": 1, "upgrade": {"bexelIdNext": "3"}},
        {"bexelId": "3", "level": 2, "name": "SHARED"},
        {"bexelId": "4", "level": 1, "name": "RING", "upgrade": {"bexelIdNext": "5"}},
        {"bexelId": "5", "level": 2, "upgrade": {"bexelIdNext": "4"}},
        {"bexelId": "6", "level": 2})")}});

    // The error names the model at which a chain was cut: 3 is already in the chain from 1 when 2
    // reaches it, and 4 is met again by way of 5.
    ExpectError("Loop in upgrades SHARED");
    ExpectError("Loop in upgrades RING");
    const auto gradesOf = [](const char* id) {
        return IdsOf(DataEditor::GetAllConstructionGrades(Model<ConstructionModel>(id)));
    };
    EXPECT_THAT(gradesOf("3"), ElementsAre("1", "3"));
    EXPECT_THAT(gradesOf("5"), ElementsAre("4", "5"));
    // Model 6 is of level 2 and no chain leads to it, so it has no grades; 99 passes a null model
    // and also gets an empty list.
    EXPECT_THAT(gradesOf("6"), IsEmpty());
    EXPECT_THAT(gradesOf("99"), IsEmpty());
}

TEST_F(DataEditorTest, GroupsRecipesAndSortsTheStore) {
    Load({{"ConstructionModel", List(R"({"bexelId": "1"})")},
          {"RecipeModel", List(R"({"bexelId": "2", "type": 3, "bexelIdConstruction": "1"},
              {"bexelId": "3", "bexelIdItem": "1"}, {"bexelId": "4", "bexelIdItem": "1"})")},
          {"StoreCategory", List(R"({"bexelId": "5", "order": 2, "type": 3},
              {"bexelId": "6", "order": 1, "type": 1})")},
          {"StoreItem", List(R"({"bexelId": "7", "order": 9, "bexelIdCategory": "5"}, {"bexelId": "8"},
              {"bexelId": "9", "order": 1, "bexelIdCategory": "5"})")}});

    // A recipe tied to a construction belongs to that workstation, and the others are made on the
    // raft itself.
    EXPECT_THAT(IdsOf(DataEditor::GetRaftRecipes()), ElementsAre("3", "4"));
    EXPECT_THAT(IdsOf(DataEditor::GetRecipeForWorkstation(Model<ConstructionModel>("1"))), ElementsAre("2"));
    EXPECT_EQ(DataEditor::FindFirstRecipeForItem(Model<ItemModel>("1")), Model<RecipeModel>("3"));
    EXPECT_FALSE(DataEditor::FindFirstRecipeForItem(nullptr));
    EXPECT_THAT(IdsOf(DataEditor::GetSortedListOfStoreCategories()), ElementsAre("6", "5"));
    EXPECT_THAT(IdsOf(DataEditor::GetSortedListOfCraftCategories()), ElementsAre("5"));
    EXPECT_THAT(IdsOf(*DataEditor::GetStoreItemsPerCategory(Model<StoreCategory>("5"))),
                ElementsAre("9", "7"));
    // A category without items gives null and not an empty list, so callers must test the pointer.
    // Item 8 names no category and appears in neither.
    EXPECT_FALSE(DataEditor::GetStoreItemsPerCategory(Model<StoreCategory>("6")));
}

TEST_F(DataEditorTest, OrdersIslandsAndSeas) {
    Load({{"IslandModel",
           List(R"({"bexelId": "1", "order": 5}, {"bexelId": "2", "order": -1}, {"bexelId": "3"})")},
          {"LocationConfig", List(R"({"bexelId": "4", "order": -1}, {"bexelId": "5", "order": 3},
              {"bexelId": "6", "order": 1},
              {"bexelId": "7", "order": 1, "bexelIdScenarioIslands": ["99", "1"]})")}});

    EXPECT_THAT(IdsOf(DataEditor::GetRandomIslands()), ElementsAre("2"));
    // The argument is a position among the sorted islands, not their order value: 3 comes first
    // and 1, with order 5, second. Order -1 puts island 2 among the random ones and out of this
    // count.
    EXPECT_EQ(DataEditor::GetScenarioIsland(1), Model<IslandModel>("1"));
    EXPECT_FALSE(DataEditor::GetScenarioIsland(-1));
    EXPECT_FALSE(DataEditor::GetScenarioIsland(2));
    // Seas 6 and 7 share order 1 and the one listed first wins; order -1 keeps sea 4 from being
    // the start.
    EXPECT_EQ(DataEditor::GetStartLocation(), Model<LocationConfig>("6"));
    EXPECT_EQ(DataEditor::GetLocationAtIndex(3), Model<LocationConfig>("5"));
    // Sea 7 lists the unknown island 99 first, so the search has to pass over an empty slot to
    // reach 1.
    EXPECT_EQ(DataEditor::GetScenarioIslandLocation(Model<IslandModel>("1")), Model<LocationConfig>("7"));
}

TEST_F(DataEditorTest, ReportsEachFaultByFileIdAndKeyAndLoadsTheRest) {
    Load({{"EnemyConfig", R"({"list": [{"bexelId": "9")"},
          {"HeroConfig", "[]"},
          {"ItemModel",
           List(R"(null, {"bexelId": 7}, {"bexelId": "1", "maxStack": 1e12, "iconName": "plank_icon"})")},
          {"RecipeModel", List(R"({"bexelId": "2", "amonut": 1, "type": 17, "bexelIdConstruction": "1",
              "duration": 5, "ingredients": [{"bexelIdItem": "1"}, {"count": "many", "extra": 1}]})")}});

    ExpectError("EnemyConfig.json: not valid JSON");
    ExpectError("expected");
    ExpectError("17 is not a known value");
    // A place is given by list index until the model's id is known, and by id from then on. 1e12
    // is a number but doesn't fit the field, so it counts as a wrong type too.
    EXPECT_THAT(PlacesOf(DataFault::WrongType),
                UnorderedElementsAre("HeroConfig.json", "ItemModel.json, key list[0]",
                                     "ItemModel.json, key list[1].bexelId",
                                     "ItemModel.json, id 1, key maxStack", "RecipeModel.json, id 2, key type",
                                     "RecipeModel.json, id 2, key ingredients[1].count"));
    // The numeric id 7 is reported twice: as a wrong type, and as missing because no id could be
    // read from it.
    EXPECT_THAT(PlacesOf(DataFault::MissingId), ElementsAre("ItemModel.json, key list[1]"));
    EXPECT_THAT(PlacesOf(DataFault::UnreadKey),
                UnorderedElementsAre("RecipeModel.json, id 2, key amonut",
                                     "RecipeModel.json, id 2, key ingredients[1].extra"));
    // Id 1 exists, but as an ItemModel, so a link that wants a construction still dangles.
    EXPECT_THAT(PlacesOf(DataFault::DanglingReference),
                ElementsAre(HasSubstr("id 2, key bexelIdConstruction")));
    EXPECT_EQ(DataEditor::GetReport().names.at(0).name, "plank_icon");
    // The bad keys around it cost the recipe only their own values; duration is still read.
    EXPECT_EQ(Model<RecipeModel>("2")->duration, 5);
}

TEST_F(DataEditorTest, ARangeDrawsBothItsEndsEvenWhenWrittenBackwards) {
    std::set<int> drawn;
    // With three possible values, 100 draws make it all but impossible to miss one by chance.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(BexelRange{3, 1}.GetRandom());
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

// Learns the dictionary names from the library itself: the source notes the real text of each name
// it is asked for and answers nullopt, so nothing is loaded. A dictionary added to the library is
// picked up here without a change.
Files ReadOurDictionaries() {
    Files files;
    ModelLibrary([&files](std::string_view name) {
        if (const auto text = Backend::GetDictionary(name)) {
            files.emplace(name, *text);
        }
        return std::nullopt;
    });
    return files;
}

/// Puts a hostile value in place of the first plain value after `from`.
void ReplaceAValue(std::string& text, int from, RandomGenerator& random) {
    // Arrays nested this deep would exhaust the stack of a reader that calls itself once per
    // bracket.
    constexpr int DEPTH = 50'000;
    const std::string values[] = {"null",     "true",
                                  "-1",       "1e30",
                                  "1e999",    "-99999999999999999999",
                                  R"("184")", "{}",
                                  "[null]",   std::string(DEPTH, '[') + std::string(DEPTH, ']')};
    std::smatch match;
    // Only the captured value is replaced, so the key and colon stay and the damage reaches the
    // typed reading instead of stopping at the syntax. The pattern needs ": " before a string or a
    // bare word; if none follows, the text stays as it is.
    if (std::regex_search(text.cbegin() + from, text.cend(), match, std::regex(R"(: ("[^"]*"|[-.\w]+))"))) {
        text.replace(match[1].first, match[1].second,
                     values[random.Range(0, static_cast<int>(std::size(values)))]);
    }
}

void Damage(std::string& text, RandomGenerator& random) {
    const int at = random.Range(0, static_cast<int>(text.size()));
    // Of four equally likely draws, one cuts the text short, one overwrites a single byte, and the
    // remaining two replace a value.
    switch (random.Range(0, 4)) {
    case 0:
        return text.resize(at);
    case 1:
        text[at] = static_cast<char>(random.Range(0, 256));
        return;
    default:
        return ReplaceAValue(text, at, random);
    }
}

TEST_F(DataEditorTest, DamagedDictionariesAreReportedAndSpareAWholeOne) {
    const Files whole = ReadOurDictionaries();
    const Files undamaged = {{"EnergySettings", whole.at("EnergySettings")}};
    // The id is copied out before the temporary library, which owns the model, is destroyed at the
    // end of the statement.
    const std::string sparedId =
        ModelLibrary(SourceOf(undamaged)).GetDictionary(typeid(EnergySettings)).list.at(0)->bexelId;
    // A fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    RandomGenerator random(5);
    std::set<DataFault> faults;
    for (int round = 0; round < 12; ++round) {
        Files files = undamaged;
        // Each entry is copied, so whole stays intact for the next round. The damaged
        // EnergySettings is dropped, because emplace doesn't replace the good one already in
        // files.
        for (auto [name, text] : whole) {
            Damage(text, random);
            files.emplace(name, std::move(text));
        }
        const ModelLibrary library(SourceOf(files));
        EXPECT_TRUE(library.Find(sparedId)) << "round " << round;
        for (const DataFinding& finding : library.GetReport().findings) {
            faults.insert(finding.fault);
        }
    }
    // Faults are gathered over all rounds, since one round needn't show each kind. Which kinds
    // turn up depends on the seed, the number of rounds and the replacement values, so changing
    // any of these can fail this check.
    EXPECT_THAT(faults, testing::IsSupersetOf(
                            {DataFault::InvalidJson, DataFault::WrongType, DataFault::DanglingReference}));
}

} // namespace
} // namespace tide
