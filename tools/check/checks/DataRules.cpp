#include "check/checks/DataRules.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "platform/Localization.h"
#include "platform/backend/Backend.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <set>

namespace tide {

namespace {

using namespace models;

constexpr const char* GOLD_ID = "134";

template <class Action> const Action* ActionOf(const ItemModel* item) {
    if (item) {
        for (const ItemAction* action : item->actions) {
            if (const auto* found = dynamic_cast<const Action*>(action)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool WearsOut(const ItemModel* item) {
    return ActionOf<ItemActionDurability>(item) != nullptr;
}

/// Reports broken rules against one model, by its file and id.
class Subject {
public:
    Subject(const DesignModel& model, Findings& findings)
        : _place(fmt::format("{}.json, id {}", ShortNameOf(typeid(model)), model.bexelId)),
          _findings(findings) {}

    void Require(bool holds, const std::string& problem) const {
        if (!holds) {
            _findings.Add(_place, problem);
        }
    }

    /// The count of an item that wears out is its durability, so giving 1 gives a tool about to break.
    void RequireUsable(const ItemModel* item, int count) const {
        if (WearsOut(item) && item->maxStack > 1) {
            Require(count > 1, fmt::format("gives item {} with a durability of {}", item->bexelId, count));
        }
    }

    void RequireUsable(const std::vector<Ingredient>& gifts) const {
        for (const Ingredient& gift : gifts) {
            RequireUsable(gift.item, gift.count);
        }
    }

private:
    std::string _place;
    Findings& _findings;
};

void Check(const GameConfig& config, const Subject& subject) {
    const StartConfig& start = config.startConfig;
    subject.Require(start.resources.empty() || start.resources[0].item.GetId() == GOLD_ID,
                    "the first starting resource is not gold");
    subject.Require(std::ssize(start.items) <= start.inventorySlots,
                    "there are more starting items than slots");
    subject.RequireUsable(start.items);
    subject.RequireUsable(start.equippedItems);
}

std::string TextIn(const std::string& language, const LocalizedText& text);

/// A card shows only hero statuses, and the room a bag adds is none of them, so its description tells it.
void RequireRoomTold(const ItemModel& item, const Subject& subject) {
    const auto* bag = ActionOf<ItemActionBag>(&item);
    if (!bag || bag->slotsCount <= 0 || !HasAnyFlag(item.slotMask, SlotType::Bag)) {
        return;
    }
    const std::string room = std::to_string(bag->slotsCount);
    for (const std::string& language : Localization::GetLanguages()) {
        subject.Require(
            TextIn(language, item.description).find(room) != std::string::npos,
            fmt::format("its description in {} does not tell the {} slots it adds", language, room));
    }
}

void Check(const ItemModel& item, const Subject& subject) {
    RequireRoomTold(item, subject);
    subject.Require(item.bexelId != "0", "the id 0 means no model");
    subject.Require(item.maxStack > 0, "maxStack is not above 0");
    subject.Require(HasAnyFlag(item.slotMask, SlotType::None) || item.bexelId == GOLD_ID ||
                        item.bexelId == "742",
                    "slotMask lacks None, so the item fits no general slot");
    for (const ItemAction* action : item.actions) {
        if (const auto* special = dynamic_cast<const ItemActionSpecial*>(action)) {
            subject.Require(std::popcount(static_cast<unsigned>(special->type)) == 1,
                            "a special action must have exactly one flag");
        }
    }
}

void Check(const ConstructionModel& construction, const Subject& subject) {
    subject.Require(construction.type != ConstructionType::Storage || ActionOf<ItemActionBag>(&construction),
                    "a storage needs a bag action");
    const ConstructionModel* head = DataEditor::GetParentConstruction(&construction);
    subject.Require(head && head->level == 1, "its chain of grades has no head of level 1");

    // A better floor is not offered as an upgrade: it is built over the old one.
    subject.Require(!construction.upgrade.next || construction.upgrade.active ||
                        construction.type == ConstructionType::Base,
                    "its upgrade is not active, so it is never offered");
}

/// The logbook calls an island of no danger calm, so a death there keeps the hero's things in a bag to fetch.
void Check(const IslandModel& island, const Subject& subject) {
    subject.Require(island.difficulty > 0 || island.safeDeath,
                    "it is shown as calm, yet a death there leaves no bag");
}

void Check(const RecipeModel& recipe, const Subject& subject) {
    for (const Ingredient& ingredient : recipe.ingredients) {
        subject.Require(!WearsOut(ingredient.item), "an ingredient is an item that wears out");
    }
    if (recipe.construction) {
        const auto* production = ActionOf<ItemActionProduction>(recipe.construction);
        subject.Require(production && production->slotsCount >= 1, "its workstation has no production slot");
        subject.Require(recipe.craftPoints >= 1 && recipe.amount >= 1,
                        "craftPoints and amount must be at least 1");
        subject.RequireUsable(recipe.item, recipe.amount);
    }
}

void Check(const ProductionConfig& config, const Subject& subject) {
    const auto& prices = config.speedUpGold;
    const auto failsToRise = [](const GoldPerTime& a, const GoldPerTime& b) { return b.time <= a.time; };
    subject.Require(!prices.empty() && prices.front().time == 0, "speedUpGold does not start at time 0");
    subject.Require(std::ranges::adjacent_find(prices, failsToRise) == prices.end(),
                    "the times of speedUpGold do not rise");
}

bool ComesOnce(const ItemModel* item) {
    return ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::OneTimeLoot);
}

/// Picks are made with replacement, so a table that makes more than one may draw the same entry twice.
int MostPicks(const ItemsLoot& table) {
    return table.emptyLootChance >= 100 ? 0 : std::max(table.count.max, 0);
}

/// A one-time item comes once in a whole game, so one roll must never give two of it.
void RequireOnceARoll(const ItemsLoot& table, const Subject& subject) {
    std::set<const ItemModel*> listed;
    for (const Loot& loot : table.loot) {
        const ItemModel* item = loot.item.Get();
        if (!ComesOnce(item)) {
            continue;
        }
        const std::string id = item->bexelId;
        subject.Require(loot.count.max <= 1,
                        fmt::format("gives up to {} of one-time item {}", loot.count.max, id));
        subject.Require(listed.insert(item).second, fmt::format("lists one-time item {} twice", id));
        subject.Require(loot.probability < 0 || MostPicks(table) <= 1,
                        fmt::format("may pick one-time item {} twice in its {} picks", id, MostPicks(table)));
    }
}

void Check(const ItemsLoot& table, const Subject& subject) {
    for (const Loot& loot : table.loot) {
        subject.Require(loot.probability != 0,
                        fmt::format("item {} has probability 0 and never drops", loot.item.GetId()));
        subject.RequireUsable(loot.item, loot.count.min);
    }
    RequireOnceARoll(table, subject);
}

void Check(const ChestWithItems& chest, const Subject& subject) {
    subject.RequireUsable(chest.fixedItems);
}

/// In every language, or "" where one lacks the text.
std::string TextIn(const std::string& language, const LocalizedText& text) {
    const Localization::Table& table = Localization::GetTable(language);
    const auto found = table.find("Assets/" + text.GetKey());
    return found == table.end() ? "" : found->second;
}

/// The logbook names a quest by its description and the HUD card by its first task, so the description
/// says what the card asks.
void RequireTaskNamed(const QuestModel& quest, const Subject& subject) {
    const auto task =
        std::ranges::find_if(quest.tasks, [](const QuestTask* each) { return each != nullptr; });
    if (task == quest.tasks.end()) {
        return;
    }
    for (const std::string& language : Localization::GetLanguages()) {
        const std::string asked = TextIn(language, (*task)->description);
        subject.Require(TextIn(language, quest.description).find(asked) != std::string::npos,
                        fmt::format("its description in {} does not say \"{}\"", language, asked));
    }
}

void Check(const QuestModel& quest, const Subject& subject) {
    subject.RequireUsable(quest.reward);
    // A player ends every quest with a tap on Claim; one that paid by itself would pay unseen.
    subject.Require(!quest.autoClaim, "it pays by itself, without a Claim");
    RequireTaskNamed(quest, subject);
}

/// What a lot can put into the bag: its goods and bonus, and for a barrel whatever its loot may draw.
void CollectGiven(const ItemModel* item, std::vector<const ItemModel*>& given) {
    if (!item || std::ranges::find(given, item) != given.end()) {
        return;
    }
    given.push_back(item);
    if (const auto* barrel = ActionOf<ItemActionBarrel>(item); barrel && barrel->loot) {
        for (const Loot& loot : barrel->loot->loot) {
            CollectGiven(loot.item.Get(), given);
        }
    }
}

/// The notice of a purchase counts what came, "3 Potatoes", so each thing that comes in numbers has a name
/// for more than one.
void RequirePluralNames(const StoreItem& lot, const Subject& subject) {
    std::vector<const ItemModel*> given;
    for (const auto* list : {&lot.items, &lot.bonus}) {
        for (const Ingredient& gift : *list) {
            CollectGiven(gift.item.Get(), given);
        }
    }
    for (const ItemModel* item : given) {
        if (WearsOut(item) || ComesOnce(item) || ActionOf<ItemActionBarrel>(item)) {
            continue;
        }
        const std::string key = "Assets/" + ItemModelExtension::GetPluralNameKey(item);
        for (const std::string& language : Localization::GetLanguages()) {
            subject.Require(Localization::GetTable(language).contains(key),
                            fmt::format("item {} that it may give has no name for more than one in {}",
                                        item->bexelId, language));
        }
    }
}

void Check(const StoreItem& lot, const Subject& subject) {
    subject.RequireUsable(lot.items);
    subject.RequireUsable(lot.bonus);
    RequirePluralNames(lot, subject);
}

/// What a step still teaches while the player acts: a pointer shown for a while rather than until its tap, or
/// a wait for the player's deed or for the shark.
bool IsStillTeaching(const TutActBase& action) {
    if (const auto* pointer = dynamic_cast<const TutActSetObjectPointer*>(&action)) {
        return pointer->visible && !pointer->waitClick;
    }
    return dynamic_cast<const TutActWaitForItem*>(&action) ||
           dynamic_cast<const TutActWaitForOpenWindow*>(&action) ||
           dynamic_cast<const TutActWaitForRepair*>(&action) ||
           dynamic_cast<const TutActWaitForWalk*>(&action) ||
           dynamic_cast<const TutActWaitSharkAttack*>(&action) ||
           dynamic_cast<const TutActWaitSharkStopAttack*>(&action);
}

/// A step marked as passed is not run again after a relaunch, so the mark comes once it has taught its
/// lesson.
void RequirePassedOnlyWhenTaught(const TutorialStep& step, const Subject& subject) {
    const auto mark = std::ranges::find_if(step.actions, [](const TutActBase* action) {
        return dynamic_cast<const TutActCanSkipCurrentStep*>(action);
    });
    if (mark == step.actions.end()) {
        return;
    }
    const bool teachesOn = std::any_of(std::next(mark), step.actions.end(), [](const TutActBase* action) {
        return action && IsStillTeaching(*action);
    });
    subject.Require(!teachesOn,
                    "it is marked as passed while it still teaches, so a relaunch skips the rest");
}

void Check(const TutorialStep& step, const Subject& subject) {
    for (const TutActBase* action : step.actions) {
        subject.Require(!dynamic_cast<const TutActPlayTimeline*>(action), "a timeline action is never run");
    }
    RequirePassedOnlyWhenTaught(step, subject);
}

/// Whether each step of the lesson waits for that kind of action before it shows a card.
template <class Wait>
void RequireWaitBeforeCards(const TutorialModel& tutorial, const Subject& subject, std::string_view what) {
    for (const TutorialStep* step : tutorial.steps) {
        bool hasWaited = false;
        for (const TutActBase* action : step->actions) {
            hasWaited = hasWaited || dynamic_cast<const Wait*>(action);
            subject.Require(hasWaited || !dynamic_cast<const TutActShowPopup*>(action),
                            fmt::format("step {} shows a card without waiting for {}", step->bexelId, what));
        }
    }
}

/// A lesson that comes of itself waits for the windows to close before its card shows, so that the card never
/// hides a window's buttons; one that a window or the building store brings speaks of what is open. The
/// store may bring one as it turns to the tab of a piece chosen: its card waits for the piece to be placed,
/// and for a piece in the bag that the tab can place, as that piece may have been the last.
void Check(const TutorialStepModel& trigger, const Subject& subject) {
    const TutorialModel* tutorial = trigger.tutorialModel;
    if (!tutorial || trigger.type == TutorialStepType::WindowOpened) {
        return;
    }
    if (trigger.type == TutorialStepType::ConstructionTabClicked) {
        RequireWaitBeforeCards<TutActWaitForPlacing>(*tutorial, subject, "the piece chosen to be placed");
        RequireWaitBeforeCards<TutActWithdrawIfNothingToPlace>(*tutorial, subject,
                                                               "a piece in the bag to place");
    } else {
        RequireWaitBeforeCards<TutActWaitForCloseAll>(*tutorial, subject, "the windows to close");
    }
}

template <class Model> void CheckAll(const ModelList<Model>& list, Findings& findings) {
    for (const Model* model : list) {
        Check(*model, Subject(*model, findings));
    }
}

template <class Model> void CheckOrdersDiffer(const ModelList<Model>& list, Findings& findings) {
    std::set<int> taken;
    for (const Model* model : list) {
        Subject(*model, findings).Require(taken.insert(model->order).second, "another has the same order");
    }
}

/// An absent boolean reads as false, which turns a condition round. So a condition must say what it means.
void CheckConditionsAreExplicit(const std::string& className, Findings& findings) {
    const auto document =
        nlohmann::json::parse(Backend::GetDictionary(className).value_or(""), nullptr, false);
    if (!document.contains("list")) {
        return;
    }
    for (const nlohmann::json& condition : document["list"]) {
        if (condition.contains("bexelId") && !condition.contains("positive")) {
            findings.Add(fmt::format("{}.json, id {}", className, condition["bexelId"].dump()),
                         "without \"positive\" it is inverted");
        }
    }
}

} // namespace

std::vector<const ItemModel*> FindOneTimeItems(const ItemsLoot& table) {
    std::vector<const ItemModel*> items;
    for (const Loot& loot : table.loot) {
        if (ComesOnce(loot.item.Get()) && std::ranges::find(items, loot.item.Get()) == items.end()) {
            items.push_back(loot.item.Get());
        }
    }
    return items;
}

void CheckDataRules(Findings& findings) {
    if (const GameConfig* config = DataEditor::GetGameConfig()) {
        Check(*config, Subject(*config, findings));
    } else {
        findings.Add("GameConfig.json", "no configuration is selected");
    }
    CheckAll(DataEditor::GetItemModels(), findings);
    CheckAll(DataEditor::GetConstructionModels(), findings);
    CheckAll(DataEditor::GetRecipeModels(), findings);
    CheckAll(DataEditor::GetIslandModels(), findings);
    CheckAll(DataEditor::GetProductionConfigs(), findings);
    CheckAll(DataEditor::GetItemsLoots(), findings);
    CheckAll(DataEditor::GetChestWithItems(), findings);
    CheckAll(DataEditor::GetQuestModels(), findings);
    CheckAll(DataEditor::GetStoreItems(), findings);
    CheckAll(DataEditor::GetTutorialSteps(), findings);
    CheckAll(DataEditor::GetTutorialStepModels(), findings);

    for (const char* className : {"ConditionAnotherQuest", "ConditionMilestone", "ConditionPlayerLevel"}) {
        CheckConditionsAreExplicit(className, findings);
    }

    CheckOrdersDiffer(DataEditor::GetLocationConfigs(), findings);
    CheckOrdersDiffer(DataEditor::GetSortedListOfScenarioIslands(), findings);
    CheckOrdersDiffer(DataEditor::GetSortedListOfStoreCategories(), findings);
    CheckOrdersDiffer(DataEditor::GetSortedListOfCraftCategories(), findings);
}

} // namespace tide
