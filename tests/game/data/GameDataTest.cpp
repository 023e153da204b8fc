#include "game/data/models/DataEditor.h"
#include "game/data/models/DataReport.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "platform/Localization.h"
#include "platform/backend/Backend.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace tide {
namespace {

using namespace models;

template <class Action> const Action* ActionOf(const ItemModel& item) {
    for (const ItemAction* action : item.actions) {
        if (const auto* found = dynamic_cast<const Action*>(action)) {
            return found;
        }
    }
    return nullptr;
}

/// The game's own dictionaries, loaded as start-up loads them.
class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        Main::Init({.gameId = "test", .publicKey = "test", .onReady = {}});
        RunFrames();
    }
};

TEST_F(GameDataTest, IsSoundAndTranslated) {
    ASSERT_TRUE(DataEditor::GetGameConfig() && DataEditor::GetPlayerConfig() &&
                DataEditor::GetStartLocation());
    for (const DataFinding& finding : DataEditor::GetReport().findings) {
        ADD_FAILURE() << finding.ToString();
    }
    for (const NameUse& use : DataEditor::GetReport().names) {
        const std::string term = use.name.find('/') == std::string::npos ? "Assets/" + use.name : use.name;
        for (const char* language : {"en", "es"}) {
            EXPECT_TRUE(use.kind != NameKind::Text || Localization::GetTable(language).contains(term))
                << language << " lacks " << term;
        }
    }
}

TEST_F(GameDataTest, TheEngineHintsNameAllThatItsRepairTakes) {
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const auto* engine = DataEditor::GetModelByBexelId<ConstructionModel>("293");
    ASSERT_TRUE(engine && !engine->upgrade.price.empty());
    for (const char* language : {"en", "es"}) {
        const Localization::Table& texts = Localization::GetTable(language);
        for (const char* hint : {"Assets/QUEST_STEAM_HINT", "Tutorial/ENGINE"}) {
            const std::string said = lower(texts.at(hint));
            for (const Ingredient& part : engine->upgrade.price) {
                std::istringstream name(lower(texts.at("Assets/" + part.item->name.GetKey())));
                for (std::string word; name >> word;) {
                    EXPECT_TRUE(word.size() < 3 || said.find(word) != std::string::npos)
                        << language << " " << hint << ": " << word;
                }
                EXPECT_TRUE(part.count == 1 || said.find(std::to_string(part.count)) != std::string::npos)
                    << language << " " << hint << ": " << part.count;
            }
        }
    }
}

// A shop lot draws one picture with its count, or one icon per item of its list; a bonus is drawn by neither.
TEST_F(GameDataTest, EveryShopLotShowsAllThatItGives) {
    for (const StoreCategory* category : DataEditor::GetSortedListOfStoreCategories()) {
        const ModelList<StoreItem>* lots = DataEditor::GetStoreItemsPerCategory(category);
        for (const StoreItem* lot : lots ? *lots : ModelList<StoreItem>{}) {
            EXPECT_TRUE(lot->bonus.empty()) << lot->bexelId << " gives a bonus that is not shown";
            EXPECT_TRUE(lot->items.size() == 1 || lot->type == StoreItemType::BigWithIcons)
                << lot->bexelId << " shows one picture for " << lot->items.size() << " kinds of item";
        }
    }
}

// The engine's button sells its parts only while it lacks one of them; a shop shelf would go on selling them
// to the owner of a whole engine.
TEST_F(GameDataTest, NoShopShelfSellsAConstructionsOwnParts) {
    std::set<const StoreItem*> shelved;
    for (const StoreCategory* category : DataEditor::GetSortedListOfStoreCategories()) {
        const ModelList<StoreItem>* lots = DataEditor::GetStoreItemsPerCategory(category);
        for (const StoreItem* lot : lots ? *lots : ModelList<StoreItem>{}) {
            shelved.insert(lot);
        }
    }
    for (const ConstructionModel* construction : DataEditor::GetConstructionModels()) {
        const auto* purchase = ActionOf<ItemActionUpgradePurchase>(*construction);
        EXPECT_TRUE(!purchase || !shelved.contains(purchase->product.Get())) << construction->assetName;
    }
}

// An offer made on landing is made again after the place's foes are dead, so its words may not say one lives.
TEST_F(GameDataTest, NoOfferMadeOnLandingSaysAFoeLivesThere) {
    const std::regex living(R"(\b(lives|living|awaits|vive|habita|espera)\b)", std::regex::icase);
    for (const StoreOffer* offer : DataEditor::GetStoreOffers()) {
        const OfferConditionInfo* condition = offer->conditionInfo.Get();
        if (!condition || condition->type != StoreOfferConditionType::SceneLoaded ||
            offer->options.GetExisting().empty()) {
            continue;
        }
        for (const char* language : {"en", "es"}) {
            const StoreItem& item = *offer->options.GetExisting().front();
            for (const LocalizedText* words : {&item.name, &item.description}) {
                const std::string text = Localization::GetTable(language).at("Assets/" + words->GetKey());
                EXPECT_FALSE(std::regex_search(text, living))
                    << language << " " << offer->bexelId << ": " << text;
            }
        }
    }
}

/// A text as a player reads it for sameness: in small letters, without the marks around it.
std::string Folded(const std::string& text) {
    std::string folded;
    for (const unsigned char c : text) {
        if (!std::ispunct(c) || c >= 0x80) {
            folded += static_cast<char>(std::tolower(c));
        }
    }
    // The capitals of Spanish that tolower leaves, as UTF-8 pairs.
    for (const auto& [capital, small] : {std::pair{"\u00c1", "\u00e1"},
                                         {"\u00c9", "\u00e9"},
                                         {"\u00cd", "\u00ed"},
                                         {"\u00d3", "\u00f3"},
                                         {"\u00da", "\u00fa"},
                                         {"\u00d1", "\u00f1"}}) {
        for (std::size_t at = folded.find(capital); at != std::string::npos; at = folded.find(capital, at)) {
            folded.replace(at, std::string_view(capital).size(), small);
        }
    }
    return folded;
}

// A button, a window or a lesson that names one thing or one deed names it as every other does, in each
// language: the HUD's Craft opens what the item's popup calls Craft, in Spanish too.
TEST_F(GameDataTest, NamesOneThingOneWayInEachLanguage) {
    constexpr std::size_t MOST_WORDS = 3;
    // Keys whose words match another's in one language only, as the words of two meanings there.
    const std::set<std::string> twoMeanings{
        "Assets/RESEARCH_TITLE", // English names the work and the deed alike; Spanish does not.
        "Assets/CATEGORY_GEAR",  // A cog, and what the hero wears.
        "Assets/RESEARCH_START", // Spanish needs no "start" to say so.
        "Assets/QUEST_CLAIM",    // A reward claimed and a parcel taken are both picked up in Spanish.
        // The HUD's captions have room for short words: this one names the way back without its article.
        "Assets/LEAVE_ISLAND_BUTTON",
    };
    const std::array<std::pair<const char*, const char*>, 2> languages{{{"en", "es"}, {"es", "en"}}};
    for (const auto& [language, other] : languages) {
        const Localization::Table& texts = Localization::GetTable(language);
        const Localization::Table& others = Localization::GetTable(other);
        std::map<std::string, std::string> firstKeyOf;
        for (const auto& [key, text] : texts) {
            const auto words = std::ranges::count(text, ' ') + 1;
            if (std::cmp_greater(words, MOST_WORDS) || twoMeanings.contains(key) || !others.contains(key)) {
                continue;
            }
            const auto [first, isNew] = firstKeyOf.try_emplace(Folded(text), key);
            EXPECT_TRUE(isNew || Folded(others.at(first->second)) == Folded(others.at(key)))
                << "\"" << text << "\" in " << language << " is \"" << others.at(first->second) << "\" ("
                << first->second << ") and \"" << others.at(key) << "\" (" << key << ") in " << other;
        }
    }
}

// No lesson card shows which of its steps the player is on, so none may count them.
TEST_F(GameDataTest, NoLessonCountsItsSteps) {
    const std::regex count(R"(\b(\d+|two|three|four|five|six|dos|tres|cuatro|cinco|seis)\s+(steps|pasos)\b)",
                           std::regex::icase);
    for (const char* language : {"en", "es"}) {
        for (const auto& [key, text] : Localization::GetTable(language)) {
            EXPECT_TRUE(!key.starts_with("Tutorial/") || !std::regex_search(text, count))
                << language << " " << key << ": " << text;
        }
    }
}

TEST_F(GameDataTest, HoldsWhatTheCodeNamesById) {
    for (const char* id : {"134", "742", "446", "428", "1692", "4", "233", "234", "311"}) {
        EXPECT_TRUE(DataEditor::GetModelByBexelId<ItemModel>(id)) << id;
    }
    for (const char* id : {"184", "293", "3316", "3572"}) {
        EXPECT_TRUE(DataEditor::GetModelByBexelId<ConstructionModel>(id)) << id;
    }
    EXPECT_TRUE(DataEditor::GetModelByBexelId<RecipeModel>("617"));
    EXPECT_FALSE(DataEditor::GetModelByBexelId("0"));
    EXPECT_EQ(DataEditor::GetGameConfig()->startConfig.resources.at(0).item.GetId(), "134");
    EXPECT_EQ(DataEditor::GetGameConfig()->heroStats->allStats.size(), 16u);
}

TEST_F(GameDataTest, EveryRecipeCanBeLearnedAndMade) {
    std::set<const RecipeModel*> researchable;
    for (const ResearchModel* research : DataEditor::GetResearchModels()) {
        researchable.insert(research->recipe);
    }
    for (const RecipeModel* recipe : DataEditor::GetRecipeModels()) {
        SCOPED_TRACE(recipe->displayName);
        EXPECT_TRUE(recipe->available || researchable.contains(recipe) ||
                    recipe->type == RecipeType::Special);
        for (const Ingredient& ingredient : recipe->ingredients) {
            EXPECT_FALSE(ActionOf<ItemActionDurability>(*ingredient.item));
        }
        if (recipe->construction) {
            EXPECT_TRUE(ActionOf<ItemActionProduction>(*recipe->construction));
            EXPECT_FALSE(ActionOf<ItemActionDurability>(*recipe->item));
            EXPECT_TRUE(recipe->craftPoints > 0 && recipe->amount > 0 && recipe->duration > 0);
        }
    }
}

TEST_F(GameDataTest, EveryConstructionHasAFamilyAndARepairPrice) {
    for (const ConstructionModel* construction : DataEditor::GetConstructionModels()) {
        SCOPED_TRACE(construction->assetName);
        const auto& grades = DataEditor::GetAllConstructionGrades(construction);
        EXPECT_EQ(grades.at(construction->level - 1), construction);
        EXPECT_TRUE(DataEditor::FindFirstRecipeForItem(construction));
    }
}

TEST_F(GameDataTest, EverythingThatIsNeededComesFromSomewhere) {
    std::set<const ItemModel*> obtainable;
    for (const ItemsLoot* table : DataEditor::GetItemsLoots()) {
        for (const Loot& loot : table->loot) {
            obtainable.insert(loot.item);
        }
    }
    const auto isObtainable = [&](const Ingredient& needed) { return obtainable.contains(needed.item); };
    for (std::size_t known = 0; known != obtainable.size();) {
        known = obtainable.size();
        for (const RecipeModel* recipe : DataEditor::GetRecipeModels()) {
            if (std::ranges::all_of(recipe->ingredients, isObtainable)) {
                obtainable.insert(recipe->item);
            }
        }
    }
    for (const RecipeModel* recipe : DataEditor::GetRecipeModels()) {
        EXPECT_TRUE(obtainable.contains(recipe->item)) << recipe->displayName;
    }
    for (const ItemModel* item : DataEditor::GetItemModels()) {
        EXPECT_TRUE(!ActionOf<ItemActionResearch>(*item) || obtainable.contains(item)) << item->assetName;
    }
}

} // namespace
} // namespace tide
