/*
 * Turns a set of JSON dictionaries into owned models that can be found by class or by id. The
 * constructor walks the model classes in a fixed order and parses the text that the source gives
 * for each: list elements become models, then the config picks the selected one. The steps share
 * one ReadingNotes, which gathers faults and the ids that models name. Those ids are checked once
 * the last dictionary is in, and the report is then moved into the library.
 */
#include "game/data/models/ModelLibrary.h"

#include "game/data/models/AnalyticsEventsRestrictions.h"
#include "game/data/models/FieldReader.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/hero/StatusChange.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/models/story/Conditions.h"
#include "game/data/models/story/DialogPhrase.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/VendingMachine.h"
#include "game/data/models/world/WeatherModel.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tide {

using namespace models;

/// A class that has a dictionary of its own.
struct ModelLibrary::ModelClass {
    // Serves both as the key into _dictionaries and as the origin of the name by which the source
    // is asked for the text.
    const std::type_info* type;
    std::unique_ptr<DesignModel> (*make)();

    [[nodiscard]] std::string GetName() const { return ShortNameOf(*type); }

    template <class T> static std::unique_ptr<DesignModel> Make() { return std::make_unique<T>(); }
    // Expands to one entry for each T in argument order, pairing its type with its factory, so a
    // class is added by naming it once in InParseOrder.
    template <class... T> static std::vector<ModelClass> List() { return {{&typeid(T), &Make<T>}...}; }

    /// The order decides which of two models keeps an id that they share.
    static std::vector<ModelClass> InParseOrder() {
        // For example, StoreOffer stands before StoreItem, so if both use the same id, Find
        // returns the offer and the item is noted as a duplicate.
        return List<
            EnemyConfig, ItemActionProtection, StoreOffer, ItemActionRecycling, IslandModel, ItemActionLimit,
            TutActMoveCamera, HeroConfig, ChestWithItems, ItemActionSpecial, ItemActionResearch,
            ItemActionStats, ItemModel, LocationConfig, TutActSetPlayerPosition, TutActSpawnLoot,
            TutActSetEnemiesActive, ItemActionWeapon, HarpoonUpgrade, AnalyticsEventLimit,
            AnalyticsEventsRestrictions, TutActSetFader, RecipeModel, ResearchModel, TutorialModel,
            TutActSetRain, TutActSetObjectHighlight, TutActSetObjectPointer, PlayerConfig, VendingMachine,
            ConditionMilestone, BaseCondition, GameConfig, QuestTask, QuestModel, TutActDelay,
            TutActSetGamePause, TutActSetFaderForStory, TutActOpenWindow, EnemyWithCondition, QuestTaskItem,
            TutActShowPopup, DamageInfo, ItemActionUpgradePurchase, ConditionPlayerLevel,
            TutActSetSharkPosition, QuestTaskConstruction, ItemActionInstantCraft, TutActSetCraftTimer,
            TutActPlayTimeline, StatusChangeRanged, ItemsLoot, HeroStatsConfig, DeathConfig, CraftSlotToAdd,
            ProductionConfig, ItemActionBag, ItemActionConsume, ItemActionProduction, ItemActionRainCatcher,
            TutActWaitForOpenWindow, LocationLoot, ConstructionModel, ItemActionBarrel, ItemActionBottle,
            ItemActionWearable, ItemActionFishing, TutorialStepModel, VendingSlot, StoreCategory, StoreItem,
            TutorialStep, ItemActionMining, ConditionAnotherQuest, ItemActionHook, ItemActionMap,
            QuestTaskKill, DialogPhrase, TutActWaitForChangeScene, OfferConditionInfo, TutActShowCutscene,
            QuestTaskVisitIsland, TutActWaitForItem, TutActSetHudVisible, TutActSetCraftFreeSkip,
            TutActSetResearchTimer, ItemActionHarpoon, TutActSetResearchFreeSkip, TutActChangeGameMode,
            WeatherModel, SharkWithCondition, QuestTaskSceneObject, TutActSetInteractable, ItemActionCost,
            EnergySettings, ItemActionCooldown, TutActCanSkipCurrentStep, TutActWaitSharkAttack,
            TutActWaitSharkStopAttack, ItemAction, TutActBase, TutActSharkAttackRaft, TutActHidePopup,
            ItemActionDurability, TutActWaitForCloseAll, TutActWaitForRepair, TutActWithdrawIfMoot,
            TutActWaitForWalk, TutActWaitForPlacing, TutActWaitForChosen, TutActWithdrawIfNothingToPlace>();
    }
};

ModelLibrary::ModelLibrary(const DictionarySource& source) {
    ReadingNotes notes;
    for (const ModelClass& modelClass : ModelClass::InParseOrder()) {
        // A class with missing or empty text is skipped without a note and gets no entry in
        // _dictionaries.
        if (const auto text = source(modelClass.GetName()); text && !text->empty()) {
            ParseDictionary(modelClass, *text, notes);
        }
    }
    // Has to follow the loop, because a model may name one of a class parsed later, and has to
    // precede the move below, because it adds findings to the same report.
    CheckReferences(notes);
    _report = std::move(notes.report);
}

// Returns null for an unknown id. Models without an id, and later ones whose id was already taken,
// are not in this map and are reached through GetDictionary.
const DesignModel* ModelLibrary::Find(std::string_view id) const {
    const auto found = _allModels.find(id);
    return found != _allModels.end() ? found->second : nullptr;
}

const ModelLibrary::Dictionary& ModelLibrary::GetDictionary(const std::type_info& modelClass) const {
    // Static because the method returns a reference, which must outlive the call. Using find
    // rather than operator[] keeps the lookup from adding entries.
    static const Dictionary empty;
    const auto found = _dictionaries.find(modelClass);
    return found != _dictionaries.end() ? found->second : empty;
}

void ModelLibrary::ParseDictionary(const ModelClass& modelClass, std::string_view text, ReadingNotes& notes) {
    nlohmann::json document;
    // The reader refers to the document while it is still null, so that even a parse failure can
    // be noted under the file's name. The parse below assigns into the same object, which is how
    // the reader comes to see the content.
    FieldReader root(document, {modelClass.GetName() + ".json", {}, {}}, notes);
    try {
        // Malformed text throws here. Catching it costs this class its models but lets the
        // constructor go on to the next one.
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return root.Note(DataFault::InvalidJson, {}, fmt::format("not valid JSON: {}", error.what()));
    }
    // Valid JSON need not be an object: [1] parses but has no keys to read.
    if (!document.is_object()) {
        return root.Note(DataFault::WrongType, {}, "expected an object");
    }
    // The list must be read before the config, since Select searches the models added here.
    root.ReadObjects("list", [&](FieldReader& fields) { AddModel(modelClass, fields); });
    root.ReadObject("config", [&](FieldReader& config) { Select(modelClass, config); });
    // Comes last, after "list" and "config" have been asked for, so that they do not count as
    // unread.
    root.NoteUnreadKeys();
}

void ModelLibrary::AddModel(const ModelClass& modelClass, FieldReader& fields) {
    // The model is stored before it is read, so the library owns it whatever faults follow. The
    // reference stays valid when the list grows, because only the unique_ptrs move.
    DesignModel& model = *_dictionaries[*modelClass.type].list.emplace_back(modelClass.make());
    // The qualified call bypasses the override and reads just the base fields, which gives the id
    // before anything else can be noted.
    model.DesignModel::ReadFields(fields);
    if (model.bexelId.empty()) {
        fields.Note(DataFault::MissingId, {}, "the model has no id");
        // The remaining fields are still read, so their faults are noted too, but the model stays
        // out of _allModels.
        return model.ReadFields(fields);
    }
    fields.Identify(model.bexelId);
    model.ReadFields(fields);
    // The key is a view of the model's own bexelId, so it is taken after the last read, which may
    // assign that string again, and the id must not change afterwards. When the id is taken,
    // emplace keeps the earlier model and returns false; the later one remains in its class's
    // list.
    if (!_allModels.emplace(model.bexelId, &model).second) {
        fields.Note(
            DataFault::DuplicateId, {},
            fmt::format("Model Duplicate id = {} current type ={}", model.bexelId, modelClass.GetName()));
    }
}

void ModelLibrary::Select(const ModelClass& modelClass, FieldReader& config) {
    std::string id;
    config.Read("selected", id);
    // No selection is a valid state: selected stays null and nothing is noted here.
    if (id.empty()) {
        return;
    }
    Dictionary& dictionary = _dictionaries[*modelClass.type];
    // Searches this class's own list rather than _allModels, so a model whose id was first taken
    // by another class can still be selected.
    const auto found = std::ranges::find(dictionary.list, id, &DesignModel::bexelId);
    if (found == dictionary.list.end()) {
        return config.Note(DataFault::DanglingReference, "selected",
                           fmt::format("the list has no id {}", id));
    }
    // A plain pointer into the list, which keeps ownership; it is valid as long as the model stays
    // there.
    dictionary.selected = found->get();
}

void ModelLibrary::CheckReferences(ReadingNotes& notes) const {
    for (const ReferenceUse& reference : notes.references) {
        // An unknown id and a model of the wrong class fail alike, since Find gives null for the
        // first and the dynamic_cast in accepts gives null for both. A model of a class derived
        // from the expected one passes.
        if (!reference.accepts(Find(reference.id))) {
            notes.report.findings.push_back(
                {DataFault::DanglingReference, reference.place,
                 fmt::format("no {} has the id {}", ShortNameOf(*reference.type), reference.id)});
        }
    }
}

} // namespace tide
