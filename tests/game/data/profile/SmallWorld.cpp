/*
 * Feeds the engine a small set of design models written as JSON text, so that tests of the rules
 * can reckon with known numbers. LoadWorld, called from the fixture's constructor, fixes the clock
 * and hands the model loader a lookup into the table; after that, models can be found by id.
 * MakeInventory turns pairs of id and count into slots holding those models, and Describe turns
 * slots back into short text that a test can compare in one line. The table is constant, so each
 * test starts from the same text.
 */
#include "game/data/profile/SmallWorld.h"
#include "engine/base/Time.h"
#include "game/data/rules/inventory/InventoryExtension.h"

#include <map>

namespace tide {

namespace {

// Keys are the class names that the loader asks for, and values are the JSON for that class.
// Entries refer to one another by bexelId across classes: the axe names "wears" and "hits", which
// are found under ItemActionDurability and ItemActionWeapon, so an id must be renamed everywhere
// at once. Tests lean on the figures as well: the 15 in the price of "isle" and the weights 1 and
// 3 in "drift" lie behind their expectations.
const std::map<std::string_view, std::string> DICTIONARIES = {
    {"ItemModel", R"({"list": [
        {"bexelId": "134", "maxStack": 2000000000, "slotMask": 513},
        {"bexelId": "742", "maxStack": 100, "slotMask": 1024},
        {"bexelId": "plank", "maxStack": 10, "slotMask": 1},
        {"bexelId": "rope", "maxStack": 4, "slotMask": 1},
        {"bexelId": "axe", "maxStack": 30, "slotMask": 3, "bexelIdActions": ["wears", "hits"]},
        {"bexelId": "bottle", "maxStack": 5, "slotMask": 265, "bexelIdActions": ["drink"]},
        {"bexelId": "hat", "maxStack": 1, "slotMask": 17, "bexelIdActions": ["armour", "two marks"]},
        {"bexelId": "satchel", "maxStack": 1, "slotMask": 5, "bexelIdActions": ["three slots"]}]})"},
    {"ItemActionDurability", R"({"list": [{"bexelId": "wears"}]})"},
    {"ItemActionWeapon", R"({"list": [{"bexelId": "hits"}]})"},
    {"ItemActionConsume", R"({"list": [{"bexelId": "drink", "statuses": [{"type": 1, "value": 20}]}]})"},
    {"ItemActionStats", R"({"list": [{"bexelId": "armour", "statuses": [{"type": 13, "value": 7}]}]})"},
    {"ItemActionSpecial", R"({"list": [{"bexelId": "two marks", "type": 3}]})"},
    {"ItemActionBag", R"({"list": [{"bexelId": "three slots", "slotsCount": 3}]})"},
    {"ItemActionProduction", R"({"list": [{"bexelId": "crafts", "slotsCount": 1}]})"},
    {"ItemActionRainCatcher", R"({"list": [{"bexelId": "catches", "slotsCount": 2}]})"},
    {"ConstructionModel", R"({"list": [
        {"bexelId": "184", "assetName": "Floor", "durability": 50, "level": 1,
         "upgrade": {"bexelIdNext": "deck", "active": true, "duration": 40}},
        {"bexelId": "deck", "durability": 80, "level": 2, "upgrade": {"bexelIdNext": "hull", "active": true}},
        {"bexelId": "hull", "durability": 99, "level": 3},
        {"bexelId": "bench", "assetName": "Bench", "durability": 9, "bexelIdActions": ["crafts"]},
        {"bexelId": "chest", "assetName": "Chest", "durability": 9, "bexelIdActions": ["three slots"]},
        {"bexelId": "catcher", "durability": 9, "bexelIdActions": ["catches"]}]})"},
    {"RecipeModel", R"({"list": [
        {"bexelId": "twist", "bexelIdItem": "rope", "amount": 3, "duration": 10, "craftPoints": 3},
        {"bexelId": "saw", "bexelIdItem": "plank", "amount": 1, "duration": 5, "craftPoints": 5}]})"},
    {"ResearchModel", R"({"list": [{"bexelId": "study", "bexelIdRecipe": "twist", "duration": 100}]})"},
    {"CraftSlotToAdd", R"({"list": [{"bexelId": "rented", "duration": 60}]})"},
    {"ProductionConfig", R"({"list": [{"bexelId": "production", "slotsCount": 2, "slotsToAdd": 1,
        "speedUpAd": 68, "speedUpGold": [{"time": 0, "goldPrice": 2}, {"time": 64, "goldPrice": 10}]}]})"},
    {"HeroConfig", R"({"list": [{"bexelId": "hero", "inventoryMaxSize": 3}]})"},
    {"PlayerConfig", R"({"config": {"selected": "levels"},
        "list": [{"bexelId": "levels", "maxLevel": 3, "expPerLevel": 10}]})"},
    {"GameConfig", R"({"config": {"selected": "game"}, "list": [{"bexelId": "game",
        "bexelIdHero": "hero", "bexelIdProduction": "production",
        "startConfig": {"health": 90, "water": 80, "food": 70, "inventorySlots": 2,
            "resources": [{"bexelIdItem": "134", "count": 25}, {"bexelIdItem": "742", "count": 1}],
            "items": [{"bexelIdItem": "plank", "count": 4}, {"bexelIdItem": "rope", "count": 1},
                      {"bexelIdItem": "rope", "count": 2}],
            "equippedItems": [{"bexelIdItem": "bottle", "count": 1}, {"bexelIdItem": "plank", "count": 1},
                              {"bexelIdItem": "bottle", "count": 2}]}}]})"},
    {"WeatherModel", R"({"list": [{"bexelId": "drizzle", "rain": {"rainPower": 0.25}}]})"},
    {"LocationConfig", R"({"list": [
        {"bexelId": "far sea", "order": 2},
        {"bexelId": "home", "order": 1, "alwaysAvailable": true, "bexelIdWeather": "drizzle"}]})"},
    {"IslandModel", R"({"list": [
        {"bexelId": "isle", "price": [{"bexelIdItem": "742", "count": 15}, {"bexelIdItem": "axe", "count": 1}]},
        {"bexelId": "cave", "bexelIdParent": "isle"}, {"bexelId": "cellar", "bexelIdParent": "isle"},
        {"bexelId": "reef"}]})"},
    {"ConditionMilestone", R"({"list": [{"bexelId": "later"}]})"},
    {"ItemsLoot", R"({"list": [
        {"bexelId": "drift", "count": {"min": 1000, "max": 1000}, "loot": [
            {"bexelIdItem": "hat", "probability": -1, "count": {"min": 1, "max": 1}},
            {"bexelIdItem": "satchel", "probability": -1, "bexelIdConditions": ["later"]},
            {"bexelIdItem": "bottle", "probability": 0},
            {"bexelIdItem": "axe", "probability": 500, "bexelIdConditions": ["later"]},
            {"bexelIdItem": "plank", "probability": 1, "count": {"min": 1, "max": 1}},
            {"bexelIdItem": "rope", "probability": 3, "count": {"min": 1, "max": 1}}]}]})"},
    {"QuestTask", R"({"list": [{"bexelId": "swim"}, {"bexelId": "fish"}, {"bexelId": "retired"}]})"},
    {"QuestModel", R"({"list": [{"bexelId": "quest", "bexelIdTasks": ["swim", "fish"]}]})"},
    {"TutorialStepModel", R"({"list": [{"bexelId": "step"}]})"},
};

} // namespace

void SmallWorldTest::LoadWorld() {
    // The clock is set first, so that anything reading it while the models are prepared already
    // sees START_TIME.
    Time::SetDeviceTime(START_TIME);
    DataEditor::PrepareModelsAndData([](std::string_view className) {
        const auto found = DICTIONARIES.find(className);
        // A class without an entry yields nullopt, which is not the same as an empty list. A class
        // with an entry yields a copy of its text, so the table itself stays untouched.
        return found == DICTIONARIES.end() ? std::nullopt : std::optional(found->second);
    });
}

const models::ItemModel* SmallWorldTest::Item(std::string_view id) {
    return Model<models::ItemModel>(id);
}

// Slots are added directly in the order given, one for each pair, so two pairs with the same id
// stay two slots and are not merged. Nothing here compares a count with the model's maxStack.
std::shared_ptr<records::Inventory>
SmallWorldTest::MakeInventory(const std::vector<std::pair<std::string, int>>& stacks) {
    auto inventory = InventoryExtension::Create();
    for (const auto& [id, count] : stacks) {
        auto slot = ItemSlotExtension::Create(SlotType::None);
        slot->SetItemInSlot(ItemInSlotExtension::Create(Item(id), count));
        inventory->GetItemSlots().Add(slot);
    }
    return inventory;
}

std::string SmallWorldTest::Describe(const records::Inventory& inventory) {
    std::string text;
    for (const auto& slot : inventory.GetItemSlots()) {
        // The space is added only once something has been written. A slot never gives empty text,
        // so there is one word for each slot: two ropes followed by an empty slot read "rope:2 -".
        // An inventory without slots gives empty text.
        text += (text.empty() ? "" : " ") + Describe(*slot);
    }
    return text;
}

std::string SmallWorldTest::Describe(const records::ItemSlot& slot) {
    const records::ItemInSlot& content = slot.GetItemInSlot();
    // The item is tested before its bexelId is read, because an empty slot has none. Such a slot
    // gives a dash whatever its count says.
    return content.GetItem() ? content.GetItem()->bexelId + ":" + std::to_string(content.GetCount()) : "-";
}

} // namespace tide
