/*
 * Proves that the content check finds faults in the game's data and names where they lie. The
 * project's assets are copied to a temporary folder and spoiled there, one small edit at a time,
 * and an engine is started on the copy. A template with faults of its own is registered beside the
 * real content. The findings are then searched for each expected pair of place and problem, so the
 * edits and the list of pairs have to be changed together.
 */
#include "check/checks/ContentCheck.h"

#include "content/Content.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace tide {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Changes the first match only, so the old text must be long enough to single out its place. When
// it is absent, the assertion ends this helper and names the file, while the caller goes on with
// the next edit. The file is read whole before it is opened for writing, which empties it.
void ReplaceFirst(const fs::path& file, const std::string& old, const std::string& replacement) {
    std::string text = (std::stringstream() << std::ifstream(file).rdbuf()).str();
    ASSERT_THAT(text, HasSubstr(old)) << file;
    std::ofstream(file) << text.replace(text.find(old), old.size(), replacement);
}

// Edits to one file build on each other, so a later search sees the text as the earlier ones left
// it. The strings copy the files to the letter, line breaks and indents included, and a
// reformatted file or a changed value needs the same change here.
void PlantFaults(const fs::path& assets) {
    const fs::path data = assets / "dictionaries";
    // Cut off in the middle of the list, so the file cannot be parsed at all.
    std::ofstream(data / "ItemActionLimit.json") << "{\"list\": [";
    // One row with two faults: "colour" is a field too many, and "inverted" is missing.
    std::ofstream(data / "ConditionPlayerLevel.json")
        << R"({"list": [{"bexelId": "134", "level": 1, "colour": 2}]})";
    ReplaceFirst(data / "ItemModel.json", "\"plank_icon\"", "\"plonk_icon\"");
    ReplaceFirst(data / "ItemsLoot.json", "\"bexelIdItem\": \"4\"", "\"bexelIdItem\": \"404\"");
    ReplaceFirst(data / "TutorialStep.json", R"("8765", "8709", "8703", "8777")",
                 R"("8765", "8703", "8777")");
    // Only the order changes here, where the edits before and after it drop a step from a list.
    ReplaceFirst(data / "TutorialStep.json", R"("8724", "8705")", R"("8705", "8724")");
    ReplaceFirst(data / "TutorialStep.json", R"("8822", "8824", "8703")", R"("8822", "8703")");
    // One renamed key gives two findings: Spanish lacks the old name, and English lacks the new
    // one.
    ReplaceFirst(assets / "text/es/items.json", "\"Assets/ITEM_PLANK\"", "\"Assets/ITEM_TABLA\"");
    ReplaceFirst(assets / "text/en/quests.json", "Defeat the beast of Last Light. It sank", "It sank");
    ReplaceFirst(assets / "text/es/items.json", "15 huecos más: c", "C");
    // One-time items that one roll, a doubling or a second gathering would give twice.
    ReplaceFirst(data / "ItemsLoot.json", R"("name": "Chest rare",
      "count": {"min": 1, "max": 1})",
                 R"("name": "Chest rare",
      "count": {"min": 3, "max": 4})");
    // With at most 2 in place of 1, a single roll could hand out a one-time item twice.
    ReplaceFirst(data / "ItemsLoot.json", R"("1063", "probability": -1, "count": {"min": 1, "max": 1})",
                 R"("1063", "probability": -1, "count": {"min": 1, "max": 2})");
    // The item itself is given once here. The fault comes from the crate that uses this table, as
    // its loot can be doubled for an ad.
    ReplaceFirst(data / "ItemsLoot.json", R"("1061", "probability": 8,)", R"("1074", "probability": 8,)");
    ReplaceFirst(data / "ItemsLoot.json", R"("1016", "probability": 15, "count": {"min": 1, "max": 1})",
                 R"("1076", "probability": 15, "count": {"min": 1, "max": 1})");
    // A propeller that a chest may not give, so that a hero who empties the chest early never gets it.
    ReplaceFirst(data / "ItemsLoot.json", R"("1066", "probability": -1,)", R"("1066", "probability": 50,)");
    // Things named two ways in one language.
    ReplaceFirst(assets / "text/es/tutorial.json", "Toca Construir y repara", "Pulsa Construir y repara");
    ReplaceFirst(assets / "text/en/hud.json", R"("UI/LVL": "Level")", R"("UI/LVL": "LVL")");
    ReplaceFirst(assets / "text/es/hud.json", R"("UI/EXP": "XP")", R"("UI/EXP": "EXP")");
    // Plastic comes in numbers from the shop's barrels, so its notice needs a name for more than one.
    ReplaceFirst(assets / "text/es/items.json", "\"Assets/ITEM_PLASTIC_PLURAL\": \"Plástico\",\n", "");
    // A quest that pays without waiting for its Claim.
    ReplaceFirst(data / "QuestModel.json", R"("autoClaim": false)", R"("autoClaim": true)");
    // A blueprint that no barrel or chest gives any more, so that no recipe can say where it lies.
    ReplaceFirst(data / "ItemsLoot.json", R"("bexelIdItem": "1073")", R"("bexelIdItem": "1002")");
}

TEST(ContentCheck, NamesEveryPlantedFaultWithItsPlace) {
    const TemporaryFolder folder;
    // The folder is declared before the engine, so it outlives it. The faults are planted before
    // the engine starts, so that nothing is read from the sound copy.
    fs::copy(GetProjectAssets(), folder.GetPath(), fs::copy_options::recursive);
    PlantFaults(folder.GetPath());

    const Engine engine({.assetsFolder = folder.GetPath()});
    Log::StopPrinting();
    RegisterContent();
    // Both faults lie inside the builder, a state machine without a starting state and a request
    // for a template that this test does not register, so they come to light only when the
    // template is built.
    Template::Register("Wreck", [](SceneNode& root) {
        root.AddChild("Brain").AddComponent<StateMachineBeh>();
        Template::Get("Mast");
    });
    const Findings findings = CheckContent();

    // The first text is part of the place and the second part of the problem. Some edits account
    // for two pairs, and the two faults of the template stand here too.
    const std::pair<const char*, const char*> expected[] = {
        {"ItemActionLimit.json", "JSON"},
        {"ConditionPlayerLevel.json", "colour"},
        {"ConditionPlayerLevel.json", "inverted"},
        {"ItemModel.json", "plonk_icon"},
        {"ItemsLoot.json", "404"},
        {"TutorialStepModel.json, id 8620",
         "step 8559 shows a card without waiting for the windows to close"},
        {"TutorialStep.json, id 8543", "marked as passed while it still teaches"},
        {"TutorialStepModel.json, id 8613",
         "step 8552 shows a card without waiting for a piece in the bag to place"},
        {"ItemModel.json", "es has no text \"Assets/ITEM_PLANK\""},
        {"text/es", "en has no text \"Assets/ITEM_TABLA\""},
        {"Wreck/Brain", "startingState"},
        {"Wreck", "Mast"},
        {"QuestModel.json, id 8015", "in en does not say \"Defeat the beast of Last Light\""},
        {"ItemModel.json, id 1060", "in es does not tell the 15 slots it adds"},
        {"ItemsLoot.json, id 2018", "may pick one-time item 1079 twice in its 4 picks"},
        {"ItemsLoot.json, id 6104", "gives up to 2 of one-time item 1063"},
        {"Static/ShellBeachCrate",
         "can double its loot for an ad, and its table 2017 holds one-time item 1074"},
        {"Static/SandPit", "is gathered 2 times, and its table 2014 holds one-time item 1076"},
        {"QuestTaskItem.json, id 8127", "one-time item 1066, which no chest that fills again"},
        {"ResearchModel.json, id 1905", "lies on no island that the recipe in Crafting could name"},
        {"text/es, Tutorial/REPAIR", "says \"pulsa\" for a tap, which the other texts call \"toca\""},
        {"text/en, UI/LVL", "says \"lvl\" for the level"},
        {"text/es, UI/EXP", "says \"exp\" for experience"},
        {"QuestModel.json, id 8001", "it pays by itself, without a Claim"},
        {"StoreItem.json, id 9506", "item 234 that it may give has no name for more than one in es"},
    };
    for (const auto& [place, problem] : expected) {
        // Both parts must occur in the same line. Further findings do not fail the test, so it
        // does not show that sound content passes.
        EXPECT_THAT(findings.GetLines(), Contains(AllOf(HasSubstr(place), HasSubstr(problem))));
    }
}

} // namespace
} // namespace tide
